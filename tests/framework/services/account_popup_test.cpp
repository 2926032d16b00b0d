/*
 * Opens the account popup on the current scene and checks what it shows as the player signs up,
 * signs in and drops offline, and how its language list opens. The messages, the account screens
 * and the popup must be registered after the relaunch and before Open, since the popup is
 * instantiated by its path and its buttons lead to those screens.
 */
#include "engine/application.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "engine/ui/text.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;

class AccountPopup : public support::EngineTest {
 protected:
  void SetUp() override {
    Relaunch();
    scenes::RegisterMessages();
    scenes::RegisterAccountScreens();
    scenes::RegisterAccountPopup();
  }

  static ObKOVInfoPopup& Open() {
    auto& popup = Resources()
                      .Instantiate(ObKOVInfoPopup::path, Scenes().Current())
                      ->Find("popup")
                      ->Require<ObKOVInfoPopup>();
    popup.SettingPopupInfo();
    return popup;
  }

  // Needs an open popup in its signed-out state, where both buttons show. Signing up does not sign
  // in, so the same details are typed again. Each form must be hidden before the next button of
  // the popup is tapped.
  void SignUpAndIn() {
    Do(R"(tap btn_signup
          tap account-email
          type dad@example.com
          tap account-password
          type pencil-case
          tap account-repeat
          type pencil-case
          tap account-submit
          until hidden account-submit
          wait 0.1
          tap btn_login
          tap account-email
          type dad@example.com
          tap account-password
          type pencil-case
          tap account-submit
          until hidden account-submit
          wait 0.1)");
  }
};

TEST_F(AccountPopup, ItsGroupsFollowTheSignedInStateAndItsRefreshes) {
  int refreshes = 0;
  const auto in = ObKOVWrapper::LoginedUserEvent->Subscribe([&] { ++refreshes; });
  Open();
  Frames();
  EXPECT_TRUE(IsVisible("group_logout/btn_login"));
  EXPECT_FALSE(IsVisible("group_login"));
  EXPECT_TRUE(IsVisible("btn_terms"));
  EXPECT_FALSE(IsVisible("btn_logout"));

  SignUpAndIn();
  // Signing up and then in raises the event once in all, not once for each form.
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(IsVisible("group_login/btn_myinfo"));
  EXPECT_EQ(Visible("btn_myinfo/txt_id").Require<Text>().text, "dad@example.com");
  EXPECT_EQ(Visible("label_login").Require<Text>().text, Translate("my_account"));
  EXPECT_TRUE(IsVisible("btn_logout"));
  EXPECT_FALSE(IsVisible("btn_terms"));

  // Offline nobody counts as signed in.
  Do("offline");
  Application().SetPaused(true);
  Application().SetPaused(false);
  Frames();
  EXPECT_TRUE(IsVisible("group_logout"));
  EXPECT_FALSE(IsVisible("group_login"));
}

TEST_F(AccountPopup, TheLanguageArrowTurnsWhileTheListIsOpen) {
  Open();
  Frames();
  // The reference is kept across the tap, so the same arrow object must be flipped upside down,
  // from a scale of 1 to -1.
  const Object& arrow = Visible("language_dropdown/Arrow");
  EXPECT_EQ(arrow.transform.scale.y, 1);
  Do("tap language_dropdown");
  EXPECT_EQ(arrow.transform.scale.y, -1);
}

}  // namespace
}  // namespace framework
