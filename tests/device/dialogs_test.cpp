/*
 * Drives alerts, toasts, permission questions, links and sharing through a running app, by tapping
 * named scene objects and reading back what they show. Each test starts from an empty scene A.
 * Screen size, locale and calendar are written to config first and take effect at the next launch,
 * so a test that changes them launches again. What would leave the app, such as an opened link or
 * a shared file, is read back as text from the simulated desktop, while preferences and the log
 * show what was remembered.
 */
#include <optional>
#include <set>
#include <tuple>

#include "device/alerts.h"
#include "device/desktop.h"
#include "device/links.h"
#include "device/permissions.h"
#include "device/share.h"
#include "device/toasts.h"
#include "engine/application.h"
#include "engine/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/storage/translations.h"
#include "engine/ui/text.h"
#include "framework/app/ob_application.h"
#include "framework/app/permissions.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "framework/ui/push_agree_dialog.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace device {
namespace {

using namespace engine;
using namespace testing;
using framework::ObNativePopupController;

class Dialogs : public support::EngineTest {
 protected:
  void SetUp() override { Launch(); }

  // Registers the messages and the two empty scenes again after each restart, before Load asks for
  // scene A by name. The frames that follow let the scene come up before a test looks for objects.
  void Launch() {
    Relaunch();
    scenes::RegisterMessages();
    for (const char* name : {"A", "B"}) Scenes().Register(name, [](Object&) {});
    Scenes().Load("A");
    Frames();
  }

  // The caption sits on a child called label, unlike the texts that Shown reads from the named
  // object itself.
  static std::string Caption(std::string_view button) {
    return Visible(button).Find("label")->Require<Text>().text;
  }
  static std::string Shown(std::string_view text) { return Visible(text).Require<Text>().text; }
};

// Both popups are requested at once, but the second may appear only after the first is answered.
// An empty title and a missing cancel action must leave out their objects altogether.
TEST_F(Dialogs, AlertsWaitTheirTurnAboveEveryScene) {
  std::vector<std::string> pressed;
  ObNativePopupController::ShowPopupNormal("", "network_not_connected", [&] { pressed.push_back("ok"); });
  ObNativePopupController::ShowPopupNormal("", "share_failed", {}, [&] { pressed.push_back("cancel"); });
  EXPECT_EQ(Caption("alert-ok"), Translate("alert_button_ok"));
  EXPECT_FALSE(IsVisible("alert-cancel"));
  EXPECT_FALSE(IsVisible("alert-title"));

  // The app goes on behind it, and a new scene does not take it away.
  const double before = Time().Now();
  // Loading B while the first alert is open checks two things: the clock still moves, and the
  // alert outlives the scene it was opened over.
  Scenes().Load("B");
  Wait(1);
  EXPECT_GT(Time().Now(), before + 0.9);
  EXPECT_EQ(Scenes().CurrentName(), "B");
  // Back must not close the alert. If it did, the tap would reach the second alert, whose first
  // button adds nothing, and pressed would stay empty.
  Do("back\ntap alert-ok");
  EXPECT_THAT(pressed, ElementsAre("ok"));

  // Only a cancel action: the first button has no caption and only logs.
  EXPECT_EQ(Shown("alert-message"), Translate("share_failed"));
  EXPECT_EQ(Caption("alert-ok"), "");
  EXPECT_EQ(Caption("alert-cancel"), Translate("alert_button_cancel"));
  Do("tap alert-ok");
  // Still one entry: closing the second alert by its first button must not run the cancel action.
  EXPECT_THAT(pressed, ElementsAre("ok"));
  EXPECT_FALSE(IsVisible("alert-message"));
  EXPECT_THAT(LogText(), HasSubstr("OK"));
}

// Whether the whole of the object lies on the screen.
bool IsOnScreen(const Object& object) {
  // Edges count as inside, so on a screen 1080 wide a rectangle may reach from 0 to exactly 1080.
  const Rect rect = object.WorldRect();
  return glm::all(glm::greaterThanEqual(rect.min, Vec2(0))) &&
         glm::all(glm::lessThanEqual(rect.max, Vec2(Screen().Size())));
}

TEST_F(Dialogs, AnAlertOfAnyLengthKeepsItsButtonsOnTheScreen) {
  // Repeats a word with its trailing space, so lines can break between words. With "spring " the
  // title has 400 * 7 = 2800 characters and the message 14000, far more than a screen holds.
  const auto words = [](const char* word, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += word;
    return text;
  };
  for (const IVec2 screen : {IVec2{1080, 1920}, IVec2{1536, 2048}, IVec2{1920, 1080}}) {
    for (const auto& [locale, word] : {std::pair{"en_US", "spring "}, {"ko_KR", "봄 그림 "}}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, locale));
      config.screenSize = screen;
      config.locale = locale;
      Launch();
      // Counted afresh for each of the six launches, three screens by two locales, so one tap must
      // give exactly 1.
      int pressed = 0;
      ShowAlert({.title = words(word, 400),
                 .message = words(word, 2000),
                 .ok = {"OK", [&pressed] { ++pressed; }},
                 .cancel = AlertButton{"Later", {}}});
      Wait(1);
      EXPECT_TRUE(IsOnScreen(Visible("alert-ok")));
      EXPECT_TRUE(IsOnScreen(Visible("alert-cancel")));
      Do("tap alert-ok");
      EXPECT_EQ(pressed, 1);
    }
  }
}

TEST_F(Dialogs, AToastShowsForAMomentAndTheSameWordsWaitOnlyOnce) {
  ShowToast("one");
  ShowToast("two", ToastLength::Long);
  ShowToast("two", ToastLength::Long);
  EXPECT_EQ(Shown("toast-text"), "one");
  Wait(2.1f);
  EXPECT_EQ(Shown("toast-text"), "two");
  Wait(3);
  EXPECT_TRUE(IsVisible("toast-text"));
  Wait(0.6f);
  EXPECT_FALSE(IsVisible("toast-text"));
}

TEST_F(Dialogs, APermissionIsAskedOnceAndRemembered) {
  framework::ObAndroidPermission permission;
  EXPECT_EQ(permission.CheckPermission(framework::PermissionType::Camera),
            framework::PermissionState::ShouldAsk);
  auto& bridge = *framework::ObApplication::Instance().application;
  std::vector<bool> answers;
  bridge.PermissionCheck(framework::ObPermissionDefine::Notification,
                         [&](bool granted) { answers.push_back(granted); });
  bridge.PermissionCheck(framework::ObPermissionDefine::Network,
                         [&](bool granted) { answers.push_back(granted); });
  // Just one of the two callbacks has run, with false, and it ran during the call, since no frame
  // or tap came between.
  EXPECT_THAT(answers, ElementsAre(false));

  // A routine needs a component to run on, so an empty one is added to the persistent root. The
  // half second after the tap gives the routine frames in which to act on the refusal.
  struct Runner : Component {};
  Object& runner = Scenes().Persistent().AddChild("runner");
  runner.Add<Runner>().StartRoutine(permission.corRequestPermission(framework::PermissionType::Camera));
  Do("tap alert-cancel\nwait 0.5");
  EXPECT_EQ(permission.CheckPermission(framework::PermissionType::Camera),
            framework::PermissionState::Denied);
  EXPECT_EQ(Preferences().GetInt("Camera"), 0);

  // The camera first says why it is wanted.
  bridge.PermissionCheck(framework::ObPermissionDefine::Camera,
                         [&](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(Shown("alert-title"), "Message");
  // The first tap accepts the explanation, the second the permission question itself. The earlier
  // refusal does not stop the camera from being asked for again.
  Do("tap alert-ok\ntap alert-ok");
  EXPECT_THAT(answers, ElementsAre(false, true));
  Relaunch();
  EXPECT_TRUE(IsGranted(permissions::camera));
  // The bridge is fetched anew, as the earlier reference was taken before the restart. The answer
  // now comes without a tap, from the stored grant.
  framework::ObApplication::Instance().application->PermissionCheck(
      framework::ObPermissionDefine::Camera, [&](bool granted) { answers.push_back(granted); });
  EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(Dialogs, LinksOpenOnlyAbsoluteAddressesAndTheSitesPagesInTheWindow) {
  EXPECT_TRUE(OpenLink("https://example.org/a?b=c d"));
  EXPECT_FALSE(OpenLink("file:///etc/hostname"));
  EXPECT_FALSE(OpenLink("/etc/hostname"));
  EXPECT_FALSE(OpenLink("gopher://example.org"));
  EXPECT_FALSE(CanOpenLink("file:///etc/hostname"));
  // The address is passed on as given, space included, and the refused ones leave no request
  // behind.
  EXPECT_THAT(Desktop().TakeRequests(), ElementsAre("link https://example.org/a?b=c d"));
  EXPECT_EQ(Shown("toast-text"), Translate("link_not_opened"));

  config.locale = "ko_KR";
  Launch();
  // The privacy page opens as a document inside the app, so the desktop must see no request for
  // it.
  EXPECT_TRUE(OpenLink(Settings().Text("privacyUrl")));
  Frames();
  EXPECT_EQ(Visible("document/header/title").Require<Text>().text, "개인정보 처리방침");
  EXPECT_THAT(Desktop().TakeRequests(), IsEmpty());
  Do("tap document-close");
  EXPECT_FALSE(IsVisible("document"));
}

// Without a mail composer the picture's folder is shown, and the toast names no path, which a child could not
// read.
TEST_F(Dialogs, ASharedFileGoesToTheComposerOrItsFolderIsShown) {
  const auto file = folder / "shared img.png";
  WriteFile(file, "png");
  const std::string shared = "share " + file.string() + " | A cat | Look https://pomberry.example/c1";
  const std::string folderShown = "link file://" + folder.Path().string();
  // Each row names the address schemes the desktop can open and what follows: with mailto the file
  // is shared, with file alone its folder is opened, and with neither there is only a toast.
  for (const auto& [schemes, result, request, toast] :
       {std::tuple{std::set<std::string>{"mailto", "file"}, ShareResult::Shared, shared, ""},
        std::tuple{std::set<std::string>{"file"}, ShareResult::NotShared, folderShown, "share_folder_opened"},
        std::tuple{std::set<std::string>{}, ShareResult::NotShared, std::string(), "share_no_mail"}}) {
    SCOPED_TRACE(toast);
    Launch();
    Desktop().simulatedSchemes = schemes;
    std::optional<ShareResult> answer;
    Share({file, "A cat", "Look", "https://pomberry.example/c1"},
          [&](ShareResult outcome, const std::string&) { answer = outcome; });
    // Waits for the callback, since the outcome may come some frames after the call. The assertion
    // ends the test if it never does.
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, result);
    const auto requests = Desktop().TakeRequests();
    EXPECT_EQ(requests.empty() ? "" : requests.front(), request);
    if (*toast == '\0') continue;
    EXPECT_EQ(Shown("toast-text"), Translate(toast));
    EXPECT_THAT(Shown("toast-text"), Not(HasSubstr("/")));
  }
}

// Outside the Korean locale nothing is asked and no key is stored, so a later start in Korean can
// still ask.
TEST_F(Dialogs, PushConsentIsAskedOnlyInKoreaAndOnlyOnce) {
  using framework::PushAgreeDialog;
  PushAgreeDialog::ShowPushAgreeDialog();
  EXPECT_FALSE(IsVisible("alert-message"));
  EXPECT_FALSE(Preferences().HasKey(PushAgreeDialog::pushAgreeKey));

  config.locale = "ko_KR";
  // A fixed date makes the first line of the toast predictable.
  config.calendar = {std::chrono::sys_days(std::chrono::year(2025) / 5 / 4), std::chrono::hours(9)};
  Launch();
  PushAgreeDialog::ShowPushAgreeDialog();
  EXPECT_EQ(Caption("alert-cancel"), "동의안함");
  Do("tap alert-cancel");
  // The fallback is 1, so a missing key fails here and only a stored 0 passes.
  EXPECT_EQ(Preferences().GetInt(PushAgreeDialog::pushAgreeKey, 1), 0);
  EXPECT_THAT(Shown("toast-text"), AllOf(StartsWith("2025.05.04\n"), HasSubstr("거부하셨습니다")));

  // A refusal counts as an answer too: the second call shows no alert and only logs.
  PushAgreeDialog::ShowPushAgreeDialog();
  EXPECT_FALSE(IsVisible("alert-message"));
  EXPECT_THAT(LogText(), HasSubstr("push is agree init : True"));
}

}  // namespace
}  // namespace device
