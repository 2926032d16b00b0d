/*
 * Sets the screen's orientation, at once or as a routine that waits and then calls back, and logs
 * whether test mode is on. Both ways of turning share one conversion between the two enumerations.
 */
#include "framework/app/coloring_utility.h"

#include "framework/app/ob_application.h"

namespace framework {

using namespace engine;

namespace {

// In the order of DesiredOrientation, which is that of ScreenOrientation less one.
constexpr std::array orientationNames{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};

}  // namespace

void ColoringUtility::SetOrientation(DesiredOrientation desiredOrientation) {
  Screen().orientation = ConvertToScreenOrientation(desiredOrientation);
}

ScreenOrientation ColoringUtility::ConvertToScreenOrientation(DesiredOrientation desiredOrientation) {
  const int value = static_cast<int>(desiredOrientation);
  const bool isKnown = value >= 0 && value < std::ssize(orientationNames);
  // ScreenOrientation's matching values start one higher: LandscapeLeft is 2 here and becomes 3.
  return isKnown ? static_cast<ScreenOrientation>(value + 1) : Screen().orientation;
}

Routine ColoringUtility::ChangeOrientationAsync(DesiredOrientation desiredOrientation,
                                                std::function<void()> complete,
                                                bool needWaitForDeivceRotated) {
  SetOrientation(desiredOrientation);
  if (needWaitForDeivceRotated) {
    // The reference capture holds because the parameter lives in the coroutine's frame during the
    // wait.
    co_await Until([&] { return Screen().orientation == ConvertToScreenOrientation(desiredOrientation); });
  } else {
    co_await Seconds(0.3f);
  }
  // Takes one off again to index the names; at() throws for an orientation outside the four,
  // before the callback runs.
  LogInfo("Orientation has been changed to: {}",
          orientationNames.at(static_cast<int>(Screen().orientation) - 1));
  // An empty callback is allowed.
  if (complete) complete();
}

void ObTestModule::SetupObTest() {
  const bool isTestMode = ObApplication::Instance().application->IsTestMode();
  WriteLog(LogLevel::Info, isTestMode ? "ObTest Mode Activated " : "ObTest Mode is not Activated ");
}

}  // namespace framework
