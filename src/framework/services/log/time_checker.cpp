#include "framework/services/log/time_checker.h"

#include <numeric>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/services/log/ob_log_sender.h"

namespace framework {

using namespace engine;

TimeChecker& TimeChecker::Instance() {
  if (!instance) {
    instance = Scenes().Persistent().AddChild("TimeChecker").Add<TimeChecker>();
    instance->SendPreviousLog();
  }
  return *instance;
}

float TimeChecker::savedTime() { return Preferences().GetFloat(timeKey); }

void TimeChecker::SetSavedTime(float seconds) {
  Preferences().SetFloat(timeKey, seconds);
  // A full disk keeps the value, and a later commit tries it again.
  try {
    Preferences().Save();
  } catch (const std::runtime_error& error) {
    LogError("The play time cannot be saved now: {}", error.what());
  }
}

void TimeChecker::SendPreviousLog() {
  const float seconds = savedTime();
  LogInfo("last tts : {}", seconds);
  if (seconds > 1) {
    StartRoutine(ObLogSender::SendEventLog("tts", EventData{{"stime", static_cast<std::int64_t>(seconds)}}));
    // The intro is playing now, so this goes with the frame's own commit and does not wait for the disk.
    Preferences().SetFloat(timeKey, 0);
  }
}

void TimeChecker::OnApplicationFocus(bool focused) {
  const auto now = static_cast<float>(Time().UnscaledNow());
  if (!focused) {
    lastPausedTime = now;
    SetSavedTime(now - std::reduce(pausedTimes.begin(), pausedTimes.end()));
  } else if (lastPausedTime > 0) {
    pausedTimes.push_back(now - lastPausedTime);
  }
}

// A window that is closed never hears that it lost the focus.
void TimeChecker::OnApplicationQuit() {
  if (Application().IsFocused()) OnApplicationFocus(false);
}

}  // namespace framework
