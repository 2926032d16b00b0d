/*
 * Plays whole visits to the main screen against a local server whose version file holds popup
 * events, and follows an event from that file to the dialog, the link, the event log and the
 * stored history. A test publishes a version file, enters at a chosen calendar time and then looks
 * at the screen. The first entry in a data folder starts a two-hour wait before events may show,
 * so tests enter at newYear and again three hours later; both entries share the folder, and with
 * it the history.
 */
#include <nlohmann/json.hpp>

#include <optional>

#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/app_folder.h"
#include "support/patch_server_fixture.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono;
using Json = nlohmann::json;

// Noon on the first of January 2024 lies inside the event's dates, from the first of January to
// the first of February, and so do the entries three and six hours later.
const LocalTime newYear = local_days{2024y / 1 / 1} + 12h;

// The app at its main screen, with a loopback server's version file and log.
class EventPopupJourney : public support::Journey {
 protected:
  void SetUp() override {
    server.Answer("/q.php", "");
    server.Answer("/list_data.json", R"({"data": {}})");
    server.Answer("/popup.png",
                  EncodePng(Texture({500, 400}, std::vector<Rgba>(500 * 400, Rgba{255, 200, 61, 255}))));
    // The answers and settings must be in place before the first launch, which is left to EnterAt
    // so that a test can publish its events beforehand.
    config.settings = support::PatchServerSettings(server);
    options.firstScene = framework::ColoringParameters::MainScene;
  }

  // The event runs through January and may show once: type times with value 1 leaves 0 after one
  // showing. The caller brings only the dialog.
  Json Spring(const Json& dialog) const {
    return {{"event_id", "spring"},
            {"start_date", "20240101000000"},
            {"end_date", "20240201000000"},
            {"url", "https://pomberry.example/spring"},
            {"expose", {{"type", "times"}, {"value", 1}}},
            {"dialog", dialog}};
  }

  // A version file with these events, whose update information asks for nothing unless it says otherwise.
  void Publish(const Json& events, const Json& appInfo = {{"version", "1"}, {"force_update", 0}}) {
    const Json file = {{"app_info", appInfo},
                       {"listdata", {{"url", server.Url("/list_data.json")}}},
                       {"event", events},
                       {"notice", ""},
                       {"version", 1}};
    // The phone and the tablet have a version file each, so both get the same content and the
    // screen's width does not matter.
    for (const char* device : {"phone", "tablet"})
      server.Answer(fmt::format("/version/pomberry_{}", device), file.dump());
  }

  void EnterAt(LocalTime time) {
    // The local time's count is taken over unchanged as UTC, so local noon becomes noon UTC on the
    // app's calendar. It is set before the relaunch because it applies at launch.
    config.calendar = SetCalendar{.atLaunch = UtcTime(time.time_since_epoch())};
    Relaunch();
    Do("until scene TestMainScene");
  }

  // Waits a little for the log server to hear as many events of the name.
  std::vector<std::string> Logged(const std::string& prefix, std::size_t count) {
    std::vector<std::string> events;
    // The deadline runs on the real clock, since the server answers in real time and not in
    // frames. When it passes, the events heard so far are returned and the caller's matcher shows
    // what is absent.
    const auto deadline = steady_clock::now() + seconds(5);
    while (events.size() < count && steady_clock::now() < deadline) {
      for (auto& event : support::LoggedEvents(server)) {
        if (event.starts_with(prefix)) events.push_back(std::move(event));
      }
      Frames();
    }
    return events;
  }

  static std::string History() {
    return ReadFile(framework::AppFolder() / "event_history.json").value_or("");
  }

  // What the log has gained since the given length of it, once it holds the words.
  std::string LogGains(std::size_t since, const std::string& words) {
    std::string gained;
    const bool heard = RunUntil([&] {
      // Cutting off the first part keeps words logged by earlier entries from ending the wait.
      gained = LogText().substr(since);
      return gained.find(words) != gained.npos;
    });
    EXPECT_TRUE(heard) << "The log does not say \"" << words << "\"";
    return gained;
  }

  support::TestServer server;
};

TEST_F(EventPopupJourney, APopupShowsOnTheMainScreenOnceItsRuleAllowsAndLeavesItsTraces) {
  struct Row {
    const char* kind;
    Json dialog;
    const char* press;
  };
  for (const auto& [kind, dialog, press] : {
           Row{"alert",
               {{"type", "alert"},
                {"title", "Spring"},
                {"message", "New pages!"},
                {"ok_btn", "Show me"},
                {"close_btn", "Later"}},
               "alert-ok"},
           Row{"image",
               {{"type", "image"},
                {"image", {{"url", server.Url("/popup.png")}}},
                {"ok_rect", {50, 250, 400, 100}},
                {"close_rect", {440, 0, 60, 60}}},
               "PopupCanvas/popup/ok"},
       }) {
    SCOPED_TRACE(kind);
    // Each kind of dialog gets its own data folder, so the second starts with no history and a
    // fresh first launch.
    config.dataFolder = folder / kind;
    Publish(Json::array({Spring(dialog)}));

    // Within two hours of the first launch, nothing shows.
    EnterAt(newYear);
    Wait(3);
    EXPECT_FALSE(IsVisible("alert-ok") || IsVisible("PopupCanvas"));

    EnterAt(newYear + 3h);
    const std::string shown = std::string(kind) == "alert" ? "alert-ok" : "PopupCanvas/popup/ok";
    ASSERT_TRUE(RunUntil([&] { return IsVisible(shown); }));
    EXPECT_THAT(Do(fmt::format("tap {}", press)), HasSubstr("link https://pomberry.example/spring"));
    EXPECT_THAT(Logged("patcher_event", 2),
                UnorderedElementsAre("patcher_event event_id=spring button=ok",
                                     "patcher_event_ok event_id=spring type=url"));
    // The one showing allowed has been used up: the stored value went from 1 to 0.
    EXPECT_THAT(History(), HasSubstr(R"("expose_value": 0)"));

    // Shown once, as its rule says.
    EnterAt(newYear + 6h);
    Wait(3);
    EXPECT_FALSE(IsVisible("alert-ok") || IsVisible("PopupCanvas"));
  }
}

TEST_F(EventPopupJourney, APictureEventCanAlwaysBeClosedByAFinger) {
  // Larger than any screen, with one area at its far corner and the other hanging over its edge.
  server.Answer("/poster.png",
                EncodePng(Texture({2000, 3200}, std::vector<Rgba>(2000 * 3200, Rgba{255, 200, 61, 255}))));
  // The ok area ends exactly at the bottom edge of the 2000 by 3200 picture. The close area spans
  // 1850 to 2150 across and -100 to 150 down, so it hangs 150 over the right edge and 100 over the
  // top.
  const Json poster = {{"type", "image"},
                       {"image", {{"url", server.Url("/poster.png")}}},
                       {"ok_rect", {0, 3000, 600, 200}},
                       {"close_rect", {1850, -100, 300, 250}}};
  for (const IVec2 screen : {IVec2{1080, 1920}, IVec2{1536, 2048}, IVec2{1920, 1080}}) {
    for (const char* button : {"ok", "close"}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, button));
      config.screenSize = screen;
      config.dataFolder = folder / fmt::format("{}x{}-{}", screen.x, screen.y, button);
      Publish(Json::array({Spring(poster)}));
      EnterAt(newYear);
      EnterAt(newYear + 3h);
      ASSERT_TRUE(RunUntil([] { return IsVisible("PopupCanvas/popup/ok"); }));
      for (const char* area : {"PopupCanvas/popup/ok", "PopupCanvas/popup/close"}) {
        // The buttons must lie wholly on the screen after the picture has been fitted to it, or a
        // finger could not reach all of them.
        const Rect rect = Visible(area).WorldRect();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.min, Vec2(0))) &&
                    glm::all(glm::lessThanEqual(rect.max, Vec2(screen))))
            << area;
      }
      Do(fmt::format("tap PopupCanvas/popup/{}", button));
      // The space after the name keeps patcher_event_ok out, so the list holds just the press
      // itself.
      EXPECT_THAT(Logged("patcher_event ", 1),
                  ElementsAre(fmt::format("patcher_event event_id=spring button={}", button)));
      EXPECT_THAT(History(), HasSubstr(R"("event_id": "spring")"));
      Wait(1);
      EXPECT_FALSE(IsVisible("PopupCanvas"));
    }
  }
}

TEST_F(EventPopupJourney, ADialogThatCannotBeDrawnDrawsNothingAndLeavesTheMainScreenFree) {
  const Json picture = {{"url", server.Url("/popup.png")}};
  const Json ok = {50, 250, 400, 100};
  const Json close = {440, 0, 60, 60};
  struct Row {
    const char* fault;
    Json dialog;
    const char* why;
  };
  // Each row spoils one thing and names the member that the log must put in quotes. Against the
  // 500 by 400 picture, an area from 600 starts 100 beyond the right edge, and one from -200 with
  // a height of 100 ends at -100, still above the top.
  const std::vector<Row> rows{
      {"an area of three numbers",
       {{"type", "image"}, {"image", picture}, {"ok_rect", {50, 250, 400}}, {"close_rect", close}},
       "ok_rect"},
      {"an area of words",
       {{"type", "image"}, {"image", picture}, {"ok_rect", ok}, {"close_rect", {"top", "right", "x", "y"}}},
       "close_rect"},
      {"an area that is no list",
       {{"type", "image"}, {"image", picture}, {"ok_rect", ok}, {"close_rect", "440,0,60,60"}},
       "close_rect"},
      {"an area that cannot be touched",
       {{"type", "image"}, {"image", picture}, {"ok_rect", ok}, {"close_rect", {440, 0, 0, 60}}},
       "close_rect"},
      {"an area beside the picture",
       {{"type", "image"}, {"image", picture}, {"ok_rect", ok}, {"close_rect", {600, 0, 60, 60}}},
       "close_rect"},
      {"an area above the picture",
       {{"type", "image"}, {"image", picture}, {"ok_rect", {50, -200, 400, 100}}, {"close_rect", close}},
       "ok_rect"},
      {"a picture without its address",
       {{"type", "image"}, {"image", {{"path", "/popup.png"}}}, {"ok_rect", ok}, {"close_rect", close}},
       "url"},
      {"a picture dialog without its picture",
       {{"type", "image"}, {"ok_rect", ok}, {"close_rect", close}},
       "image"},
      {"an alert without its message", {{"type", "alert"}, {"ok_btn", "Yes"}}, "message"},
  };
  // An entry without events starts the two-hour wait once for all rows, which share this data
  // folder.
  Publish(Json::array());
  EnterAt(newYear);
  for (const auto& [fault, dialog, why] : rows) {
    SCOPED_TRACE(fault);
    Publish(Json::array({Spring(dialog)}));
    const std::size_t logged = LogText().size();
    EnterAt(newYear + 3h);
    EXPECT_THAT(LogGains(logged, "cannot be drawn"), HasSubstr(fmt::format("\"{}\"", why)));
    Wait(1);
    EXPECT_FALSE(IsVisible("PopupCanvas") || IsVisible("alert-ok"));
    // The child goes on as if there were no event, and it is not recorded as seen.
    Do("tap galleryToggleBtn\ntap homeToggleBtn");
    EXPECT_EQ(History(), "");
  }
}

TEST_F(EventPopupJourney, AnEventIsShownOnlyIfItsShowingCanBeRecorded) {
  // Each row replaces one member of the event that a press of its buttons reads, or takes it away.
  struct Row {
    const char* member;
    std::optional<Json> value;
    const char* recordedAs;  // none: the event must not show
  };
  // What a showing is counted by must be usable: without a type or a value there is no count, and
  // 1e12 is more than a 32-bit integer holds. A number written as text, or a number where text is
  // usual, is still accepted, so the id 7 is recorded as "7".
  const std::vector<Row> rows{
      {"/expose", "times", nullptr},
      {"/expose", std::nullopt, nullptr},
      {"/expose/type", std::nullopt, nullptr},
      {"/expose/value", "one", nullptr},
      {"/expose/value", 1e12, nullptr},
      {"/expose/value", std::nullopt, nullptr},
      {"/expose/value", "1", "spring"},
      {"/expose/type", 7, "spring"},
      {"/event_id", 7, "7"},
      {"/start_date", 20240101000000, "spring"},
      {"/end_date", 20240201000000, "spring"},
      {"/url", 7, "spring"},
      {"/condition", "KR", "spring"},
  };
  const Json alert = {{"type", "alert"}, {"message", "Spring is here"}, {"ok_btn", "OK"}};
  Publish(Json::array());
  EnterAt(newYear);
  for (const auto& [member, value, recordedAs] : rows) {
    SCOPED_TRACE(fmt::format("{} {}", member, value ? value->dump() : "missing"));
    Json event = Spring(alert);
    const Json::json_pointer pointer(member);
    if (value) {
      event[pointer] = *value;
    } else {
      // A missing member is erased from its parent: /expose/type is cut from /expose, and /expose
      // from the event itself.
      event[pointer.parent_pointer()].erase(pointer.back());
    }
    Publish(Json::array({event}));
    // Without this, the showing recorded by an earlier row would use up the one that the event is
    // allowed.
    std::filesystem::remove(framework::AppFolder() / "event_history.json");
    const std::size_t logged = LogText().size();
    EnterAt(newYear + 3h);
    if (recordedAs) {
      ASSERT_TRUE(RunUntil([&] { return IsVisible("alert-ok"); }));
      Do("tap alert-ok");
      EXPECT_THAT(History(), HasSubstr(fmt::format(R"("event_id": "{}")", recordedAs)));
    } else {
      EXPECT_THAT(LogGains(logged, "Parsing json error"), HasSubstr("cannot be recorded"));
      Wait(1);
      EXPECT_FALSE(IsVisible("alert-ok"));
      Do("tap galleryToggleBtn\ntap homeToggleBtn");
      EXPECT_EQ(History(), "");
    }
  }
}

TEST_F(EventPopupJourney, AnEventThatIsNoObjectIsSkippedAndTheRestOfTheFileIsUsed) {
  const Json alert = {{"type", "alert"}, {"message", "Spring is here"}, {"close_btn", "Later"}};
  const Json update = {{"version", "9"}, {"force_update", 0}, {"notice", "A new version is out"}};
  // Each entry meets elements of another kind beside the good event: a number and a text now, an
  // empty array at the second entry.
  Publish(Json::array({42, "spring", Spring(alert)}), update);
  EnterAt(newYear);
  Publish(Json::array({Json::array(), Spring(alert)}), update);
  const std::size_t logged = LogText().size();
  EnterAt(newYear + 3h);
  // The two dialogs come one after the other under the same object names, so the text tells them
  // apart: first the update notice, then the event.
  for (const char* message : {"A new version is out", "Spring is here"}) {
    ASSERT_TRUE(RunUntil([&] { return IsVisible("alert-message"); }));
    EXPECT_EQ(Visible("alert-message").Require<Text>().text, message);
    Do("tap alert-cancel");
  }
  EXPECT_THAT(LogGains(logged, "is no object"), HasSubstr("array"));
  EXPECT_THAT(History(), HasSubstr(R"("event_id": "spring")"));
}

TEST_F(EventPopupJourney, TheUpdateNoticeStaysWithinReachOverAPictureEvent) {
  const Json picture = {{"type", "image"},
                        {"image", {{"url", server.Url("/popup.png")}}},
                        {"ok_rect", {50, 250, 400, 100}},
                        {"close_rect", {440, 0, 60, 60}}};
  Publish(Json::array({Spring(picture)}),
          {{"version", "9"}, {"force_update", 0}, {"notice", "A new version is out"}});
  EnterAt(newYear);
  // At the first entry the notice stands alone, for the event is still held back by the two-hour
  // wait.
  ASSERT_TRUE(RunUntil([] { return IsVisible("alert-cancel"); }));
  Do("tap alert-cancel");
  EnterAt(newYear + 3h);
  ASSERT_TRUE(RunUntil([] { return IsVisible("alert-cancel") && IsVisible("PopupCanvas/popup/close"); }));
  // The notice is the phone's own dialog, over anything the app draws: it is answered first, then the
  // picture.
  EXPECT_NO_THROW(Do("tap alert-cancel"));
  EXPECT_FALSE(IsVisible("alert-cancel"));
  Do("tap PopupCanvas/popup/close");
  Wait(1);
  EXPECT_FALSE(IsVisible("PopupCanvas"));
}

}  // namespace
}  // namespace screens
