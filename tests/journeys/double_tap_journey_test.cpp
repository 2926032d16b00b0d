#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "framework/app/coloring_parameters.h"
#include "support/older_coloring_fixture.h"

namespace {

using namespace engine;
using framework::ColoringParameters;

constexpr auto page = "pomberry-balloons";
constexpr auto painting = "tap tool-bucket\ndot 0.5 0.5\nwait 0.5\n";

class DoubleTap : public support::OlderColoringJourney {
 protected:
  // Two quick taps on one spot, the second a few frames after the first, as a child's double tap lands.
  void DoubleTapOn(std::string_view button) {
    const Vec2 spot = Visible(button).WorldRect().Centre();
    for (int tap = 0; tap < 2; ++tap) {
      Input().Press(0, spot);
      Frames(3);
      Input().Release(0);
      Frames(4);
    }
  }

  // The check screen's main button sits where the check mark was.
  void ExpectADoubleTapOnTheCheckMarkToStayOnTheCheckScreen() {
    Do(painting);
    DoubleTapOn("saveButton");
    Wait(1);
    EXPECT_EQ(CurrentScene(), ColoringParameters::ColoringCheckScene);
    EXPECT_TRUE(IsVisible("goGalleryBtn"));
    EXPECT_TRUE(IsVisible("shareBtn"));
    // A tap of its own, in the same place, is the main button's.
    Do("tap goMainBtn");
    EXPECT_TRUE(RunUntil([] { return CurrentScene() != ColoringParameters::ColoringCheckScene; }));
  }
};

TEST_F(DoubleTap, OnTheCheckMarkOfTheColoringScreenLeavesTheCheckScreenUp) {
  options.older = false;
  Launch();
  OpenPage(page);
  ExpectADoubleTapOnTheCheckMarkToStayOnTheCheckScreen();
}

TEST_F(DoubleTap, OnTheCheckMarkOfTheOlderColoringScreenLeavesTheCheckScreenUp) {
  LaunchOlder();
  OpenOlderPage(page);
  ExpectADoubleTapOnTheCheckMarkToStayOnTheCheckScreen();
}

}  // namespace
