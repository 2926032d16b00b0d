#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;
using framework::ColoringParameters;

// The whole app from its first launch, in either generation, on its way back to the main screen.
class FullScreenAds : public support::Journey {
 protected:
  // Through the terms to the main screen, whose first entry in a run shows no full-screen ad.
  void StartAt(std::string_view mainScene) {
    options.firstScene = ColoringParameters::IntroScene;
    Relaunch();
    AgreeToTheTerms();
    Do(fmt::format("until scene {}", mainScene));
    EXPECT_FALSE(IsVisible("ad-close"));
    // As if the child had come back before, so that the main screen's entry asks for an ad as well.
    Preferences().SetInt(ColoringParameters::IsFirstEndInterstitialADs, 1);
  }
};

// Leaving shows the ad loaded at the start; the next takes a while to load, so the main screen's entry that
// follows at once finds none and shows nothing.
TEST_F(FullScreenAds, AReturnFromAColoringScreenBringsOneAtMost) {
  struct Road {
    bool older;
    std::string_view mainScene;
    std::string_view toTheScreen;
  };
  for (const Road& road :
       {Road{false, "TestMainScene", "tap page-pomberry-balloons\nuntil scene ColoringTestScene"},
        Road{true, "MainScene", "tap interactiveToggleBtn\ntap mandalaBtn\nuntil scene MandalaScene"}}) {
    SCOPED_TRACE(road.mainScene);
    options.older = road.older;
    config.dataFolder = folder / road.mainScene;
    StartAt(road.mainScene);
    Do(fmt::format("{}\nwait 1\ntap homeButton\nuntil visible ad-close\ntap ad-close\nuntil scene {}\nwait 2",
                   road.toTheScreen, road.mainScene));
    EXPECT_FALSE(IsVisible("ad-close"));
  }
}

}  // namespace
