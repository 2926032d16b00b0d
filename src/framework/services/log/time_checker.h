#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace framework {

// Measures how long the app is in the foreground, and reports it in the next run.
class TimeChecker : public engine::Component {
 public:
  static constexpr auto timeKey = "timechecker_time";

  // Made on first use, which reports the previous run.
  static TimeChecker& Instance();

  // In seconds.
  [[nodiscard]] static float savedTime();
  static void SetSavedTime(float seconds);

  void SendPreviousLog();

  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  static inline engine::Handle<TimeChecker> instance;

  std::vector<float> pausedTimes;
  float lastPausedTime = 0;
};

}  // namespace framework
