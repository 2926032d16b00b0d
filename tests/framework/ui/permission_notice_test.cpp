/*
 * Checks when the permission notice appears, what it lists and how it is remembered. Open writes
 * the flags into the app's settings, relaunches as a Korean device and asks for the notice. The
 * notice stops time while it is up; confirming it sets time going again and stores confirmedKey,
 * which keeps it from coming back.
 */
#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "framework/ui/ob_permission_notice.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

class PermissionNotice : public support::EngineTest {
 protected:
  // Shows the notice in Korea with these settings of the permission flags.
  void Open(std::string_view flags, IVec2 screen = {1080, 1920}) {
    config.locale = "ko_KR";
    config.screenSize = screen;
    // Doubled braces print as single ones, so the flags end up inside one JSON object: "A": true
    // becomes {"A": true}.
    config.settings = fmt::format("{{{}}}", flags);
    Relaunch();
    scenes::RegisterPermissionNotice();
    ObNativePopupController::ShowPermissionNotice();
    Frames();
  }
};

TEST_F(PermissionNotice, ListsEachFlaggedPermissionAndStopsTimeUntilConfirmed) {
  Open(
      R"("RequireInternet": false, "RequireNetworkState": false, "RequireCamera": true, "OptionalRecord": true)");
  EXPECT_EQ(Time().timeScale, 0);
  const auto& notice = *Scenes().FindComponent<ObPermissionNotice>();
  EXPECT_EQ(notice.requiredList->Children().size(), 1);
  EXPECT_EQ(notice.requiredList->Children().front().name, "obpermission_camera");
  EXPECT_EQ(notice.optionalList->Children().front().name, "obpermission_record");
  EXPECT_EQ(notice.requiredList->transform.sizeDelta.y, 251);
  EXPECT_EQ(notice.optionalList->transform.sizeDelta.y, 251);

  Do("tap " + notice.button->Owner().name);
  EXPECT_EQ(Time().timeScale, 1);
  EXPECT_EQ(Preferences().GetInt(ObPermissionNotice::confirmedKey), 1);
  EXPECT_EQ(Scenes().FindComponent<ObPermissionNotice>(), nullptr);
  ObNativePopupController::ShowPermissionNotice();
  Frames();
  EXPECT_EQ(Scenes().FindComponent<ObPermissionNotice>(), nullptr);
}

TEST_F(PermissionNotice, WithNothingToListItCountsAsConfirmedAndOutsideKoreaItIsNotShown) {
  // With both flags off nothing is left to list, so the key is set without a tap and time keeps
  // running.
  Open(R"("RequireInternet": false, "RequireNetworkState": false)");
  EXPECT_EQ(Scenes().FindComponent<ObPermissionNotice>(), nullptr);
  EXPECT_EQ(Preferences().GetInt(ObPermissionNotice::confirmedKey), 1);
  EXPECT_EQ(Time().timeScale, 1);

  config.locale = "en_US";
  config.settings = "";
  // A new data folder leaves behind the confirmation stored above, which would hide the notice
  // whatever the locale and would make the last check read 1.
  config.dataFolder = folder / "elsewhere";
  Relaunch();
  scenes::RegisterPermissionNotice();
  ObNativePopupController::ShowPermissionNotice();
  Frames();
  EXPECT_EQ(Scenes().FindComponent<ObPermissionNotice>(), nullptr);
  EXPECT_EQ(Preferences().GetInt(ObPermissionNotice::confirmedKey), 0);
}

}  // namespace
}  // namespace framework
