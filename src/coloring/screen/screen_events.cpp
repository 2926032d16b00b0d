/*
 * Gives the screens one way to report an event, to leave for the main screen behind an ad, and to
 * ask for the content language. An event is sent whether or not its debug line is written. Leaving
 * is a routine that stays suspended until the ad's flag is set, and only then starts loading.
 */
#include "coloring/screen/screen_events.h"

#include <fmt/format.h>

#include "device/analytics.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/ad_manager.h"

namespace coloring {

using namespace engine;
using framework::ColoringParameters;

void SendScreenEvent(std::string_view event, std::string_view parameter, const EventValue& value,
                     bool lined) {
  if (lined) {
    // The value is either a string or an integer, and the visit prints whichever it holds.
    const std::string shown = std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
    LogInfo("[FB] Event: {}, parameter: {}, value: {}", event, parameter, shown);
  }
  device::Analytics().LogEvent(event, {{std::string(parameter), value}});
}

// The ad takes a moment to open, so its flag means nothing until then.
Routine BackToMainSceneWithADs() {
  framework::AdManager::Instance().ShowInterstitialAds();
  co_await Seconds(0.5f);
  co_await Until([] { return framework::ObAdMob::IsInterstitialADClosed.load(); });
  Scenes().LoadAsync(ColoringParameters::MainScene);
}

bool IsKoreanContent() {
  return Preferences().GetString(ColoringParameters::Language) == ColoringParameters::KO;
}

}  // namespace coloring
