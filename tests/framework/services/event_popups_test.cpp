/*
 * Drives the event popups from a published version file to the press of a button, and checks what
 * is shown, logged, opened and remembered. A test publishes events as JSON, launches at a chosen
 * local time, and runs the patch step, which loads the events, before the scan that picks one to
 * show. Two tests leave that path out and put single events straight to the condition checker.
 * What outlasts a relaunch is event_history.json in the app folder, with a remaining count and a
 * next time per event, so one step can hold back an event in the next unless the file is removed.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <regex>

#include "device/accounts/account_store.h"
#include "device/desktop.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/app/ob_application.h"
#include "framework/services/app_folder.h"
#include "framework/services/events/ob_event_popup_action.h"
#include "framework/services/events/ob_event_popup_module.h"
#include "framework/services/patch/ob_patch_data_container.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "screens/main/tdd.h"
#include "support/patch_server_fixture.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono;
using nlohmann::ordered_json;

// Noon on 1 January 2024.
const LocalTime newYear = local_days{2024y / 1 / 1} + 12h;

// An event that may be shown at any time, with the given members added or replaced.
Json EventWith(const std::string& id, const std::string& members) {
  // The count of 9 is high enough that one press does not use it up: after the first press the
  // history reads 8, which several tests expect.
  Json event = {
      {"event_id", id},
      {"start_date", "20000101000000"},
      {"end_date", "20991231000000"},
      {"url", ""},
      {"expose", {{"type", "times"}, {"value", 9}}},
      {"dialog", {{"type", "alert"}, {"message", "Hello " + id}, {"ok_btn", "Yes"}, {"close_btn", "No"}}}};
  // The merge is shallow, so a nested member replaces its default as a whole. Passing {"dialog":
  // {"type": "alert", "message": "m", "close_btn": ""}} also drops ok_btn, and passing just a
  // message would drop the type.
  event.update(Json::parse(members));
  return event;
}

// SetUp launches at noon on New Year's Day. A test calls LaunchAt again when it needs another
// time, changed settings or a fresh run.
class EventPopups : public support::PatchServerTest {
 protected:
  void SetUp() override {
    // This list has no album_list, so the patch step ends when it reaches it. The events come from
    // the version file and are in place by then, which is all these tests need.
    server.Answer(listPath, R"({"data": {}})");
    LaunchAt(newYear);
  }

  // Launches on a calendar that shows this local time, long after the first launch.
  void LaunchAt(LocalTime time) {
    // The local reading is handed over unchanged as a UTC instant: noon here becomes 12:00 UTC.
    config.calendar = SetCalendar{.atLaunch = UtcTime(time.time_since_epoch())};
    // The preferences are written after the relaunch, so they replace whatever the launch stored
    // under these keys. A test that wants another first launch time must therefore set it after
    // calling LaunchAt.
    Relaunch();
    Preferences().SetInt("isFirstOpenApp", 1);
    Preferences().SetString(ObApplication::firstOpenTimeKey, "20230101000000");
  }

  // The events of the version file, as a JSON array.
  void Publish(const std::vector<Json>& events) { PublishVersion("1", 0, "", Json(events).dump()); }

  // The patch step and the scan, as the main screen's driver runs them.
  void ShowFirstEvent() {
    // The step has to be complete before the scan, which reads the event list that the step leaves
    // in ObPatchDataContainer.
    Complete(ObPatcherModule::ObPatchInit());
    // The test drops its pointer to the module as soon as the call returns, so an open popup
    // cannot count on the fixture to keep the module alive.
    std::make_shared<ObEventPopupModule>()->ShowPopup();
    Frames(2);
  }

  // The message of the alert that is shown, or "" when none is.
  static std::string ShownAlert() {
    // The visibility check comes first because "no alert" is a valid answer for a test, not a
    // failure to find one.
    return IsVisible("alert-message") ? Visible("alert-message").Require<Text>().text : "";
  }

  // Each entry as "ID COUNT yyyyMMddHH" of its next time.
  static std::vector<std::string> History() {
    // A file that does not exist counts as an empty history, so a test may ask before anything was
    // recorded.
    const auto text = ReadFile(AppFolder() / "event_history.json");
    std::vector<std::string> entries;
    // The two branches of the conditional have different value categories, so its result is a copy
    // of the array. That copy lives as long as the loop, while the parsed document it came from is
    // gone before the first entry is read.
    for (const Json& entry : text ? Json::parse(*text).at("event_history") : Json::array()) {
      // Cutting the time to ten digits drops minutes and seconds, so the frames that pass before a
      // press do not matter: 20240101130005 reads as 2024010113.
      entries.push_back(fmt::format("{} {} {}", entry.at("event_id").get<std::string>(),
                                    entry.at("expose_value").get<int>(),
                                    entry.at("next_time").get<std::string>().substr(0, 10)));
    }
    return entries;
  }

  // Replaces the whole stored history. Unlike the strings that History returns, these entries
  // carry next_time in full, as yyyyMMddHHmmss.
  static void WriteHistory(const Json& entries) {
    WriteFile(AppFolder() / "event_history.json", Json{{"event_history", entries}}.dump());
  }
};

// Builds the info and the user by hand and asks the checker directly, so no server, history or
// popup takes part and a row differs from the next just in what it names.
TEST_F(EventPopups, ConditionsDecideWhetherAnEventMayShow) {
  struct Row {
    const char* members;
    LocalTime now;
    const char* country;
    const char* language;
    bool showable;
  };
  // The start belongs to the span and the end does not: midnight of 1 January and 23:59:59 pass,
  // midnight of 2 January fails.
  constexpr auto dayOne = R"({"start_date": "20240101000000", "end_date": "20240102000000"})";
  const LocalTime midnight = local_days{2024y / 1 / 1};
  const LocalTime noon = newYear;
  // A start date that cannot be read does not hold an event back, but a missing end date does.
  // Language entries need not equal the user's code, as both "ko-KR" and "k" match "ko", while an
  // empty list matches nobody. The spelling "intalled" is the value that the checker knows. A
  // value such as "yes" sets no condition, so that row passes although nothing opens "none:".
  for (const Row& row : {
           Row{dayOne, midnight, "US", "en", true},
           Row{dayOne, midnight + 24h - 1s, "US", "en", true},
           Row{dayOne, midnight + 24h, "US", "en", false},
           Row{dayOne, midnight - 1s, "US", "en", false},
           Row{R"({"start_date": "not a date", "end_date": "20240102000000"})", noon, "US", "en", true},
           Row{R"({"end_date": null})", noon, "US", "en", false},
           Row{R"({"language": ["ko-KR", "en"]})", noon, "KR", "ko", true},
           Row{R"({"language": ["k"]})", noon, "KR", "ko", true},
           Row{R"({"language": []})", noon, "US", "en", false},
           Row{R"({"language": ["en"]})", noon, "KR", "ko", false},
           Row{R"({"condition": {"allowed_country": ["KR"]}})", noon, "US", "en", false},
           Row{R"({"condition": {"allowed_country": ["KR"]}})", noon, "KR", "en", true},
           Row{R"({"condition": {"restricted_country": ["KR"]}})", noon, "US", "en", true},
           Row{R"({"condition": {"paid": "paid"}})", noon, "US", "en", false},
           Row{R"({"condition": {"paid": "both"}})", noon, "US", "en", true},
           Row{R"({"condition": {"installed": "intalled", "check_scheme": "mailto:"}})", noon, "US", "en",
               true},
           Row{R"({"condition": {"installed": "not", "check_scheme": "mailto:"}})", noon, "US", "en", false},
           Row{R"({"condition": {"installed": "intalled", "check_scheme": "none:"}})", noon, "US", "en",
               false},
           Row{R"({"condition": {"installed": "yes", "check_scheme": "none:"}})", noon, "US", "en", true},
       }) {
    SCOPED_TRACE(row.members);
    Json event = EventWith("e", row.members);
    // The members given to EventWith can add or replace but not remove, so null marks an end date
    // that is to be absent. It is erased before the info is built from the event.
    if (event.at("end_date").is_null()) event.erase("end_date");
    const ObEventPopupInfo info(&event);
    ObEventPopupUserData user;
    user.presentDateTime = row.now;
    user.countryCode = row.country;
    user.languageCode = row.language;
    EXPECT_EQ(ObEventPopupConditionChecker(info, user).IsValidShow(), row.showable);
  }
}

// Both links carry the same action, so the scheme alone tells the app's own sign-up link from a
// web page. The web page stays showable after the sign-in.
TEST_F(EventPopups, AnInvitationToSignInHidesFromWhoeverIsSignedIn) {
  const Json invitation = EventWith("e", R"({"url": "pomberry://open?action=signuppopup"})");
  const Json news = EventWith("e", R"({"url": "https://pomberry.example/?action=signuppopup"})");
  const ObEventPopupInfo invitationInfo(&invitation);
  const ObEventPopupInfo newsInfo(&news);
  // The user data keeps its defaults and is shared by the three checks, so the sign-in between
  // them is the one thing that changes.
  const ObEventPopupUserData user;
  EXPECT_TRUE(ObEventPopupConditionChecker(invitationInfo, user).IsValidShow());

  ASSERT_EQ(Await(device::CreateAccount("parent@pomberry.example", "a long password")),
            device::AccountOutcome::Done);
  ASSERT_EQ(Await(device::SignIn("parent@pomberry.example", "a long password")),
            device::AccountOutcome::Done);
  EXPECT_FALSE(ObEventPopupConditionChecker(invitationInfo, user).IsValidShow());
  EXPECT_TRUE(ObEventPopupConditionChecker(newsInfo, user).IsValidShow());
}

TEST_F(EventPopups, NothingShowsForTwoHoursAfterTheFirstLaunchUnlessTesting) {
  Publish({EventWith("e", "{}")});
  // 11:00 is one hour before the launch at noon, inside the two hours of quiet.
  Preferences().SetString(ObApplication::firstOpenTimeKey, "20240101110000");
  ShowFirstEvent();
  EXPECT_EQ(ShownAlert(), "");

  SetSettings(R"("testMode": true)");
  // LaunchAt puts the first launch back to 2023, so the recent time is written once more below.
  // Without that the popup would show for its age, and test mode would not be tested.
  LaunchAt(newYear);
  Preferences().SetString(ObApplication::firstOpenTimeKey, "20240101110000");
  ShowFirstEvent();
  EXPECT_EQ(ShownAlert(), "Hello e");
}

TEST_F(EventPopups, ExposureRulesHoldThroughRelaunches) {
  // Each launch comes so many minutes after the last press of a button.
  struct Step {
    // Counted from the last press and not from the previous step, because a launch that shows
    // nothing leaves that moment as it is.
    int minutes;
    const char* shown;
    const char* press = "alert-cancel";
  };
  // The doubled braces are fmt's way to write single ones: ("times", 2) gives {"expose": {"type":
  // "times", "value": 2}}.
  const auto rule = [](const char* type, int value) {
    return EventWith("e", fmt::format(R"({{"expose": {{"type": "{}", "value": {}}}}})", type, value));
  };
  struct Scenario {
    Json event;
    std::vector<Step> steps;
  };
  // With times 2, the first press leaves one showing and an hour's pause: 30 minutes is too early,
  // 61 shows it again, and then the count is used up even after 600. The lowest int shows once and
  // then stays away, so counting down must not wrap round to a large number. With until_ok,
  // closing brings the event back after the hour and pressing ok ends it. With period 0, it is
  // still held after 120 minutes and free after 181.
  for (const auto& [event, steps] : {
           Scenario{rule("times", 2), {{0, "Hello e"}, {30, ""}, {61, "Hello e"}, {61, ""}, {600, ""}}},
           Scenario{rule("times", std::numeric_limits<int>::min()), {{0, "Hello e"}, {61, ""}}},
           Scenario{rule("until_ok", 1), {{0, "Hello e"}, {61, "Hello e", "alert-ok"}, {61, ""}, {600, ""}}},
           Scenario{rule("period", 0), {{0, "Hello e"}, {120, ""}, {181, "Hello e"}}},
       }) {
    SCOPED_TRACE(event.dump());
    // The scenarios share the id "e", so a history left by the one before would hold back the
    // first showing.
    std::filesystem::remove(AppFolder() / "event_history.json");
    Publish({event});
    LocalTime pressedAt = newYear;
    for (const auto& [minutes, shown, press] : steps) {
      SCOPED_TRACE(minutes);
      LaunchAt(pressedAt + std::chrono::minutes(minutes));
      ShowFirstEvent();
      EXPECT_EQ(ShownAlert(), shown);
      // With no alert there is nothing to press, and pressedAt must keep the time of the last real
      // press.
      if (!*shown) continue;
      // Read from the running clock just before the tap, since frames have passed since the
      // launch. The extra minute in 61 and 181 covers what little time the tap itself takes.
      pressedAt = Time().LocalNow();
      Do(fmt::format("tap {}", press));
    }
  }
}

TEST_F(EventPopups, TheFirstShowableEventShowsAndOthersKeepTheirHistory) {
  // "past" is over but still published, "third" is free to show but comes after the one that does,
  // and "gone" is not published at all.
  WriteHistory({{{"event_id", "past"}, {"next_time", "20240101000000"}, {"expose_value", 3}},
                {{"event_id", "third"}, {"next_time", "20240101000000"}, {"expose_value", 4}},
                {{"event_id", "gone"}, {"next_time", "20240101000000"}, {"expose_value", 5}}});
  Publish({EventWith("past", R"({"end_date": "20231231000000"})"), EventWith("second", "{}"),
           EventWith("third", "{}")});
  ShowFirstEvent();
  EXPECT_EQ(ShownAlert(), "Hello second");
  // The press writes the entry for "second": its count goes from 9 to 8 and its next time from
  // noon to 13:00.
  Do("tap alert-ok");
  TakeEvents();

  // An event that is no longer published loses its entry; one that is still there keeps it.
  EXPECT_THAT(History(),
              UnorderedElementsAre("past 3 2024010100", "second 8 2024010113", "third 4 2024010100"));
}

TEST_F(EventPopups, AScanReadsTheHistoryOnceHoweverManyEventsItChecks) {
  WriteHistory({{{"event_id", "past"}, {"next_time", "20240101000000"}, {"expose_value", 3}}});
  std::vector<Json> events;
  // The events have all ended, so the scan goes through the fifty without finding one to show, and
  // a read per event would count as fifty openings.
  for (int i = 0; i < 50; ++i)
    events.push_back(EventWith(fmt::format("past{}", i), R"({"end_date": "20231231000000"})"));
  Publish(events);
  // Done before the watch is set up, so that whatever the patch step opens is not counted.
  Complete(ObPatcherModule::ObPatchInit());

  // Each opening of the file is an event of the system's file watch. Its closing is watched as well, since
  // the watch folds events that repeat one another.
  const int watch = inotify_init1(IN_NONBLOCK);
  // The watch needs an existing file, which WriteHistory has provided above.
  ASSERT_GE(watch, 0);
  ASSERT_GE(
      inotify_add_watch(watch, (AppFolder() / "event_history.json").c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
  // No frames run between this call and the reading of the watch, so the history has to be read
  // within ShowPopup for the count to be 1.
  std::make_shared<ObEventPopupModule>()->ShowPopup();
  int opened = 0;
  std::array<char, 4096> buffer{};
  // The watch does not block, so read returns -1 once the queue is empty and the loop ends instead
  // of hanging.
  for (ssize_t size = 0; (size = read(watch, buffer.data(), buffer.size())) > 0;) {
    for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
      inotify_event event{};
      // Records lie back to back in a plain byte buffer, so each header is copied out rather than
      // read in place. A record takes its header plus event.len bytes of name, which is why the
      // step forward uses both.
      std::memcpy(&event, &buffer.at(at), sizeof event);
      at += sizeof event + event.len;
      opened += (event.mask & IN_OPEN) != 0 ? 1 : 0;
    }
  }
  close(watch);
  EXPECT_EQ(opened, 1);
}

TEST_F(EventPopups, APopupOutlivesTheVersionFileItCameFrom) {
  Publish({EventWith("e", "{}")});
  ShowFirstEvent();
  ASSERT_EQ(ShownAlert(), "Hello e");
  // The next entry of the main screen reads a newer file while the popup still shows.
  Publish({EventWith("f", R"({"dialog": {"type": "alert", "message": "other"}})")});
  Complete(ObPatcherModule::ObPatchInit());
  // Makes sure that the list really was replaced. Otherwise the tap below would prove nothing
  // about the popup holding on to its own event.
  ASSERT_EQ((*ObPatchDataContainer::joEventListData)->at(0).at("event_id"), "f");
  Do("tap alert-ok");
  EXPECT_THAT(History(), ElementsAre("e 8 2024010113"));
}

// The event without an id lies behind one that can show. The error is logged although "first" is
// shown, so the scan does read on past an event that it will show.
TEST_F(EventPopups, AFaultyEventEndsTheScanAfterWhatCameBefore) {
  Json nameless = EventWith("x", "{}");
  nameless.erase("event_id");
  Publish({EventWith("first", "{}"), nameless, EventWith("third", "{}")});
  ShowFirstEvent();
  EXPECT_EQ(ShownAlert(), "Hello first");
  EXPECT_THAT(LogText(), HasSubstr("Parsing json error : "));

  // A damaged history stops every event.
  WriteHistory({{{"event_id", "first"}}});
  // The relaunch also clears away the alert from before, which would otherwise still be visible
  // and hide the result.
  LaunchAt(newYear);
  ShowFirstEvent();
  EXPECT_EQ(ShownAlert(), "");
}

TEST_F(EventPopups, AlertButtonsLogAndFollowTheLink) {
  device::Desktop().simulatedSchemes.insert("pomberry");
  // Collects across all rows and is checked once after the loop, which also proves that the four
  // rows before the last did not reach the app's own handler.
  std::vector<std::string> ownLinks;
  int row = 0;
  struct Row {
    const char* members;
    const char* press;
    std::vector<std::string> events;
    const char* opened;
  };
  // Closing logs the button and leaves the link alone. With ok, a web link opens and logs
  // type=url, but when run_installed_app is set and the desktop can open check_scheme, that scheme
  // opens in its place and logs type=scheme. A link with the app's own scheme goes to
  // selfURLSchemeAction, with no second event and nothing opened outside.
  for (const auto& [members, press, events, opened] : {
           Row{R"({"dialog": {"type": "alert", "message": "m", "close_btn": ""}})",
               "alert-ok",
               {"patcher_event event_id=e button=ok"},
               ""},
           Row{R"({"url": "https://pomberry.example/news"})",
               "alert-cancel",
               {"patcher_event event_id=e button=close"},
               ""},
           Row{R"({"url": "https://pomberry.example/news"})",
               "alert-ok",
               {"patcher_event event_id=e button=ok", "patcher_event_ok event_id=e type=url"},
               "link https://pomberry.example/news"},
           Row{R"({"url": "https://pomberry.example/app",
                   "condition": {"run_installed_app": 1, "check_scheme": "mailto:"}})",
               "alert-ok",
               {"patcher_event event_id=e button=ok", "patcher_event_ok event_id=e type=scheme"},
               "link mailto:"},
           Row{R"({"url": "pomberry://open?action=loginpopup"})",
               "alert-ok",
               {"patcher_event event_id=e button=ok"},
               ""},
       }) {
    SCOPED_TRACE(members);
    // A batch still in flight when the app quits goes again with the next launch, so each row has an event
    // of its own.
    const std::string id = fmt::format("e{}", ++row);
    std::vector<std::string> expected;
    for (const std::string& event : events) {
      // The rows write the id as plain "e" because the real one is not known there. In the first
      // row "event_id=e button=ok" becomes "event_id=e1 button=ok".
      expected.push_back(std::regex_replace(event, std::regex("event_id=e\\b"), "event_id=" + id));
    }
    std::filesystem::remove(AppFolder() / "event_history.json");
    Publish({EventWith(id, members)});
    LaunchAt(newYear);
    *ObEventPopupAction::selfURLSchemeAction = [&ownLinks](const std::string& url) {
      ownLinks.push_back(url);
    };
    ShowFirstEvent();
    // The close button is there unless a row sets close_btn itself, since the other rows keep the
    // default "No".
    EXPECT_EQ(IsVisible("alert-cancel"),
              std::string(press) == "alert-cancel" || !strstr(members, "close_btn"));
    const std::string printed = Do(fmt::format("tap {}", press));
    if (*opened) {
      EXPECT_THAT(printed, HasSubstr(opened));
    } else {
      EXPECT_THAT(printed, Not(HasSubstr("link ")));
    }
    // Each event goes in a batch of its own, and the batches may overtake one another.
    EXPECT_THAT(TakeEvents("patcher_event", expected.size(), "event_id=" + id + " "),
                UnorderedElementsAreArray(expected));
    Settle();
  }
  EXPECT_THAT(ownLinks, ElementsAre("pomberry://open?action=loginpopup"));
}

TEST_F(EventPopups, AnEmptyOwnSchemeMatchesNoLink) {
  SetSettings(R"("AppURLScheme": "")");
  Publish({EventWith("e", R"({"url": "https://pomberry.example/news"})")});
  LaunchAt(newYear);
  ShowFirstEvent();
  EXPECT_THAT(Do("tap alert-ok"), HasSubstr("link https://pomberry.example/news"));
}

TEST_F(EventPopups, APictureShowsWithItsAreasAndButtons) {
  server.Answer("/popup.png",
                EncodePng(Texture({400, 300}, std::vector<Rgba>(400 * 300, Rgba{240, 69, 122, 255}))));
  const Json event = EventWith("pic", fmt::format(R"({{"url": "https://pomberry.example/sale",
      "dialog": {{"type": "image", "image": {{"url": "{}"}}, "ok_rect": [10, 20, 100, 50],
                  "close_rect": [300, 0, 100, 60]}}}})",
                                                  server.Url("/popup.png")));
  // A rect holds x, y, width and height in the picture's own units, with y measured down from the
  // top edge.
  Publish({event});
  // Tall and wide screens scale by different rules. On the tall one the factor is about 0.649, so
  // the ok area of 100 by 50 covers about 64.9 by 32.5 on screen; on the wide one it is 1.40625,
  // giving about 140.6 by 70.3.
  for (const auto& [screen, scale] :
       {std::pair{IVec2{1080, 1920}, 1080 / 1663.0f}, {IVec2{1920, 1080}, 1080 / 768.0f}}) {
    SCOPED_TRACE(screen.x);
    config.screenSize = screen;
    // The same event shows again in the second round at the same time of day and with the history
    // untouched, so showing a popup without a press must not count as an exposure.
    LaunchAt(newYear);
    ShowFirstEvent();
    // The picture has to arrive from the server first, so a fixed number of frames would not do.
    ASSERT_TRUE(RunUntil([] { return IsVisible("PopupCanvas/popup/ok"); }));
    EXPECT_FLOAT_EQ(Visible("PopupCanvas").Require<Canvas>().ScaleFactor(), scale);
    const Rect picture = Visible("PopupCanvas/popup").WorldRect();
    const Rect ok = Visible("PopupCanvas/popup/ok").WorldRect();
    EXPECT_NEAR(ok.Size().x, 100 * scale, 0.01f);
    EXPECT_NEAR(ok.Size().y, 50 * scale, 0.01f);
    EXPECT_NEAR(ok.min.x - picture.min.x, 10 * scale, 0.01f);
    // World y grows upwards while the rect's y grows downwards, so the distance is taken between
    // the two upper edges.
    EXPECT_NEAR(picture.max.y - ok.max.y, 20 * scale, 0.01f);
  }
  EXPECT_THAT(Do("tap PopupCanvas/popup/ok"), HasSubstr("link https://pomberry.example/sale"));
  Frames(2);
  EXPECT_FALSE(IsVisible("PopupCanvas"));
  EXPECT_THAT(TakeEvents("patcher_event", 2), UnorderedElementsAre("patcher_event event_id=pic button=ok",
                                                                   "patcher_event_ok event_id=pic type=url"));
  EXPECT_EQ(History().size(), 1);

  // A picture that does not come shows nothing and records nothing.
  server.Fail("/popup.png");
  // Without its history the event is free to show again, so the missing picture is the one thing
  // that keeps it away.
  std::filesystem::remove(AppFolder() / "event_history.json");
  LaunchAt(newYear);
  ShowFirstEvent();
  Wait(1);
  EXPECT_FALSE(IsVisible("PopupCanvas"));
}

TEST_F(EventPopups, TheMainScreensDriverShowsOnEachLoadWhatTheRulesAllow) {
  // A second event that may always come back shows in the first one's place when its rule holds it back.
  for (const auto& [type, shownAgain] : {std::pair{"times", "Hello later"}, {"always", "Hello e"}}) {
    SCOPED_TRACE(type);
    std::filesystem::remove(AppFolder() / "event_history.json");
    Publish({EventWith("e", fmt::format(R"({{"expose": {{"type": "{}", "value": 9}}}})", type)),
             EventWith("later", R"({"expose": {"type": "always", "value": 9}})")});
    // One launch serves both loads, so the second comes moments after the first press and well
    // within the hour.
    LaunchAt(newYear);
    for (const char* shown : {"Hello e", shownAgain}) {
      // Adding the component stands for one load of the main screen. It runs the patch step and
      // the scan by itself, hence the wait for an alert instead of a call to ShowFirstEvent.
      Spawn([](Object& object) { object.Add<screens::TDD>(); }, "TDD");
      ASSERT_TRUE(RunUntil([] { return !ShownAlert().empty(); }));
      EXPECT_EQ(ShownAlert(), shown);
      Do("tap alert-cancel");
      Frames(2);
    }
  }
}

}  // namespace
}  // namespace framework
