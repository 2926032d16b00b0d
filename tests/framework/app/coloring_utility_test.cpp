/*
 * Checks how the utility turns the screen and that the test hook logs whether test mode is on,
 * reading the outcome from Screen() and the log.
 */
#include "framework/app/coloring_utility.h"

#include "engine/screen.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;
using Orientation = ColoringUtility::DesiredOrientation;

class ColoringUtilities : public support::EngineTest {};

TEST_F(ColoringUtilities, AnOrientationTurnsAfterAMomentAndAnUnknownOneKeepsTheScreen) {
  bool done = false;
  // The routine is run to its end here, and only then may the callback have been called and the
  // screen have turned.
  Complete(ColoringUtility::ChangeOrientationAsync(
      Orientation::LandscapeRight, [&] { done = true; }, false));
  EXPECT_TRUE(done);
  EXPECT_EQ(Screen().orientation, ScreenOrientation::LandscapeRight);
  EXPECT_THAT(LogText(), testing::HasSubstr("Orientation has been changed to: LandscapeRight"));

  // No orientation is known for 7, so the screen must stay as the routine left it.
  ColoringUtility::SetOrientation(static_cast<Orientation>(7));
  EXPECT_EQ(Screen().orientation, ScreenOrientation::LandscapeRight);
  EXPECT_EQ(ColoringUtility::ConvertToScreenOrientation(Orientation::Portrait), ScreenOrientation::Portrait);
}

TEST_F(ColoringUtilities, TheTestHookSaysWhetherTheDeviceIsInTestMode) {
  ObTestModule::SetupObTest();
  EXPECT_THAT(LogText(), testing::HasSubstr("ObTest Mode is not Activated"));
  config.settings = R"({"testMode": true})";
  // The new settings count only after a relaunch.
  Relaunch();
  ObTestModule::SetupObTest();
  EXPECT_THAT(LogText(), testing::HasSubstr("ObTest Mode Activated"));
}

}  // namespace
}  // namespace framework
