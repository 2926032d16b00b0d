/*
 * Runs the app through whole launches on a scene of device screens and checks what each leaves
 * behind: preferences, pending reminders, events at a local test server, the log and the data
 * folder. Tests change config or options and then call Relaunch, which takes the new values up;
 * stored data stays from one launch to the next within a test, so a second launch counts as a
 * later one. Events drains the server's requests, so each call tells only of what came since the
 * one before.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/options.h"
#include "device/accounts/account_store.h"
#include "device/desktop.h"
#include "device/reminders.h"
#include "engine/core/guard.h"
#include "engine/core/startup_error.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/ob_application.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace app {
namespace {

using namespace engine;
using namespace std::chrono;
using namespace testing;

// The app on the scene that opens the device's screens, with its event log going to a test server.
class DeviceJourney : public support::Journey {
 protected:
  DeviceJourney() {
    server.Answer("/q.php", "");
    config.settings =
        fmt::format(R"({{"logUrl": "{}", "caFile": "{}"}})", server.Url("/q.php"), server.CertificateFile());
    options.firstScene = "DeviceDialogs";
  }

  // The names of the events that reached the server, in order.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& request : server.TakeRequests()) {
      // The JSON follows the five characters of "data=" in the body, and one batch can hold
      // several events, so a request may add more than one name.
      const auto batch = nlohmann::json::parse(request.body.substr(std::string_view("data=").size()));
      for (const auto& event : batch.at("log")) names.push_back(event.at("event"));
    }
    return names;
  }

  // Every byte that the app keeps in its data folder.
  std::string KeptData() const {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config.dataFolder)) {
      if (!entry.is_regular_file()) continue;
      // Binary mode leaves the bytes as they are, so a search finds a word wherever it was written
      // in plain text.
      std::ifstream file(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(file), {});
    }
    return all;
  }

  support::TestServer server;
};

std::vector<std::string> Scheduled() {
  std::vector<std::string> reminders;
  for (const auto& [notification, fireTime] : device::PendingReminders()) {
    reminders.push_back(FormatTime(fireTime, "%Y-%m-%d %H:%M ") + notification.text);
  }
  return reminders;
}

TEST_F(DeviceJourney, TheFirstLaunchSchedulesRemindersAndALaterOneOnlyReports) {
  // The clock is 14:30 in UTC with an offset of nine hours, so 23:30 local time on 31 January. The
  // first reminder is due on the next calendar day at 09:00, though that is only nine and a half
  // hours away; the others follow 3, 7 and 14 days after the 31st.
  config.calendar = {sys_days(2025y / 1 / 31) + 14h + 30min, 9h};
  Relaunch();
  ASSERT_TRUE(RunUntil([&] { return !Preferences().GetString("isFirstOpenAppTime").empty(); }));
  Wait(2);
  EXPECT_THAT(Events(), UnorderedElementsAre("start_app", "ubid"));
  EXPECT_EQ(Preferences().GetString("isFirstOpenAppTime"), "20250131233000");
  EXPECT_EQ(Preferences().GetInt("isFirstOpenApp"), 1);
  EXPECT_THAT(Scheduled(), ElementsAre("2025-02-01 09:00 " + Translate("local_noti_day1"),
                                       "2025-02-03 09:00 " + Translate("local_noti_day3"),
                                       "2025-02-07 09:00 " + Translate("local_noti_day7"),
                                       "2025-02-14 09:00 " + Translate("local_noti_day14")));

  // The next morning the first reminder is due, and is shown as the app starts.
  config.calendar = {sys_days(2025y / 2 / 1) + 1h, 9h};
  // 01:00 in UTC is 10:00 local, an hour past the first reminder's time, so that one is shown and
  // three stay pending.
  Relaunch();
  Wait(2);
  EXPECT_THAT(Events(), UnorderedElementsAre("start_app", "tts"));
  EXPECT_EQ(Preferences().GetString("isFirstOpenAppTime"), "20250131233000");
  EXPECT_THAT(Scheduled(), SizeIs(3));
  EXPECT_THAT(device::Desktop().TakeRequests(),
              ElementsAre("reminder " + Translations().AppName() + " | " + Translate("local_noti_day1")));
}

TEST_F(DeviceJourney, ALinkAsTheLastArgumentIsTheDeepLink) {
  const char* const arguments[] = {"coloring", "--scene", "DeviceDialogs",
                                   "pomberry://open?action=loginpopup"};
  options = ParseOptions(4, arguments).value();
  Relaunch();
  Frames(2);
  EXPECT_EQ(framework::ObApplication::Instance().application->GetDeeplinkURL(),
            "pomberry://open?action=loginpopup");

  options.deepLink.clear();
  Relaunch();
  Frames(2);
  EXPECT_EQ(framework::ObApplication::Instance().application->GetDeeplinkURL(), std::nullopt);
  // This word is neither an option nor a link, so parsing has to fail rather than ignore it.
  const char* const word[] = {"coloring", "hello"};
  EXPECT_THROW(ParseOptions(2, word), StartupError);
}

// A bridge whose reminders fail after the first.
class FullCalendar final : public framework::IObApplication {
 public:
  [[nodiscard]] std::string GetDataPath() const override { return ""; }
  void PermissionCheck(framework::ObPermissionDefine, PermissionCallback) override {}
  [[nodiscard]] bool IsPermission(framework::ObPermissionDefine) const override { return false; }
  void AddLocalPush(int id, const std::string&, const std::string&) override {
    // Throws before counting, so scheduled holds only the reminders that were accepted.
    if (id > 1) throw std::runtime_error("no room");
    ++scheduled;
  }
  [[nodiscard]] bool IsTestMode() const override { return false; }
  [[nodiscard]] bool IsTestModeNonMessage() const override { return false; }
  [[nodiscard]] std::optional<std::string> GetDeeplinkURL() const override { return {}; }
  [[nodiscard]] bool CheckAvailableStorageSpace(std::int64_t) const override { return true; }
  bool IsPushEnabled(bool) override { return true; }

  int scheduled = 0;
};

TEST_F(DeviceJourney, RemindersThatCannotBeScheduledDoNotStopTheFirstLaunch) {
  Relaunch();
  Wait(0.5);
  // Relaunch has already done a first launch, so its two marks are removed for AppFirstOpen to run
  // as one again.
  Preferences().DeleteKey("isFirstOpenApp");
  Preferences().DeleteKey("isFirstOpenAppTime");
  FullCalendar bridge;
  auto& app = framework::ObApplication::Instance();
  app.application = &bridge;
  app.AppFirstOpen();
  Frames(2);
  EXPECT_EQ(bridge.scheduled, 1);
  EXPECT_THAT(TakeEscapes(), ElementsAre("Faild register local notification"));
  EXPECT_EQ(Preferences().GetInt("isFirstOpenApp"), 1);
  EXPECT_FALSE(Preferences().GetString("isFirstOpenAppTime").empty());
  // The bridge is a local, so the shared application must stop pointing to it before the test
  // returns. The checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
  app.application = &framework::ObAndroidApplication::Instance();
}

TEST_F(DeviceJourney, SigningUpInAndOutLeavesNoAccountDataInTheLogOrInTheClear) {
  using framework::MembershipManager;
  using framework::ObKOVWrapper;
  Relaunch();
  int signedIn = 0;
  int signedOut = 0;
  const auto in = ObKOVWrapper::LoginedUserEvent->Subscribe([&] { ++signedIn; });
  const auto out = ObKOVWrapper::NotLoginedUserEvent->Subscribe([&] { ++signedOut; });

  Do(R"(tap open-sign-up
        tap account-email
        type Mum@Example.com
        tap account-password
        type Zq7-wobble-Kp
        tap account-repeat
        type Zq7-wobble-Kp
        tap account-submit
        until hidden account-submit
        wait 0.1)");
  // Signing up alone does not sign in; it leads to one not-signed-in event, which the later count
  // of 2 includes.
  EXPECT_FALSE(MembershipManager::IsAuthorized());
  EXPECT_EQ(signedOut, 1);

  // The first password is one letter short and is refused; the field keeps its text, so typing the
  // last letter completes it. The address is in lower case here although it was signed up with
  // capitals, so the match must not depend on case.
  Do(R"(tap open-sign-in
        tap account-email
        type mum@example.com
        tap account-password
        type Zq7-wobble-K
        tap account-submit
        until visible account-problem
        tap account-password
        type p
        tap account-submit
        until hidden account-submit
        wait 0.1)");
  ASSERT_TRUE(MembershipManager::IsAuthorized());
  EXPECT_EQ(signedIn, 1);
  EXPECT_EQ(MembershipManager::UserEmail(), "mum@example.com");
  const std::string id = std::to_string(MembershipManager::UserId());
  const std::string token = MembershipManager::RefreshToken();

  Do(R"(tap open-profile
        until visible account-email
        tap account-close
        tap open-sign-out
        tap alert-ok
        wait 0.5)");
  EXPECT_FALSE(MembershipManager::IsAuthorized());
  EXPECT_EQ(signedOut, 2);
  EXPECT_TRUE(device::SignedInAccount() == std::nullopt);

  const std::string log = LogText();
  // Proves that the log has content; on an empty one the searches below would pass for nothing.
  EXPECT_THAT(log, HasSubstr("SetupSDK"));
  // A part that both the right and the wrong password share is enough to catch either.
  for (const std::string& secret : {std::string("mum@"), std::string("wobble"), id, token}) {
    EXPECT_EQ(log.find(secret), log.npos) << secret;
  }
  EXPECT_EQ(KeptData().find("wobble"), std::string::npos);
}

}  // namespace
}  // namespace app
