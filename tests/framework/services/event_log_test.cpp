/*
 * Sends event batches to a local server and checks what arrives, what is kept in the file of
 * failed events, and what goes out with a later launch. A batch that fails leaves its events in
 * that file, and the next batch that is taken carries them along and empties it. Relaunch stands
 * for the end of one run and the start of the next, so settings and calendar are changed before
 * it. The last tests follow the play time, which TimeChecker saves in one run and sends as a tts
 * event in the next.
 */
#include <nlohmann/json.hpp>

#include "device/facts.h"
#include "engine/application.h"
#include "engine/core/guard.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_fault.h"
#include "framework/services/app_folder.h"
#include "framework/services/log/ob_log_sender.h"
#include "framework/services/log/time_checker.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace framework {
namespace {

using namespace engine;
using namespace std::chrono;
using namespace testing;

class EventLog : public support::EngineTest {
 protected:
  void SetUp() override {
    UseSettings();
    config.locale = "ko_KR";
    // Ten o'clock UTC with an offset of nine hours gives the 19:00:00 and the timezone of 9 * 3600
    // = 32400 seconds that the tests expect.
    config.calendar = {sys_days(2024y / 3 / 5) + 10h, 9h};
    Relaunch();
  }

  // The extra text goes in just before the closing brace, so it must bring its own leading comma,
  // as in the muted build's settings. The doubled braces are how fmt writes single ones.
  void UseSettings(std::string_view more = "") {
    config.settings = fmt::format(R"({{"logUrl": "{}", "caFile": "{}", "requestTimeoutSeconds": 5 {}}})",
                                  server.Url("/q.php"), server.CertificateFile(), more);
  }

  static std::filesystem::path FailedFile() { return AppFolder() / ObLogSender::failedEventLogListFile; }
  // The file is written in the background.
  bool FileComesToBe(bool present) {
    return RunUntil([&] { return exists(FailedFile()) == present; });
  }

  // The events of each batch that reached the server, by name.
  std::vector<std::vector<std::string>> Delivered() {
    std::vector<std::vector<std::string>> batches;
    // Taking the requests also clears them, so each call gives only the batches since the last
    // one. Batches that the server answered with a failure are included.
    for (const auto& request : server.TakeRequests()) {
      auto& names = batches.emplace_back();
      // The JSON follows "data=" as plain text without percent-encoding, so cutting off this
      // prefix is enough to parse it.
      const auto batch = nlohmann::json::parse(request.body.substr(std::string_view("data=").size()));
      for (const auto& event : batch.at("log")) {
        names.push_back(event.at("event").get<std::string>() + " " + event.at("time").get<std::string>());
      }
    }
    return batches;
  }

  // Starts a batch for each event, all in one frame, and waits for their ends.
  void Send(const std::vector<std::string>& names) {
    // Each call makes its own object to run the routines on, and destroys it only after all of
    // them have ended.
    Runner& runner = Scenes().Persistent().AddChild("sender").Add<Runner>();
    std::vector<RoutineHandle> sends;
    for (const std::string& name : names) {
      sends.push_back(runner.StartRoutine(ObLogSender::SendEventLog(ObEventLog(name))));
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(sends, &RoutineHandle::IsRunning); }));
    runner.Owner().Destroy();
  }

  // Has nothing of its own; it is there because a routine needs a component to run on.
  struct Runner : Component {};

  support::TestServer server;
};

TEST_F(EventLog, ABatchHasTheHeaderThenTheEventsWithTheirDataInOrder) {
  server.Answer("/q.php", "");
  Complete(ObLogSender::SendEventLog(
      EventLogList{ObEventLog("patcher_event", EventData{{"event_id", "e7"}, {"button", "ok"}}),
                   ObEventLog("tts", EventData{{"stime", 140}})}));
  const auto requests = server.TakeRequests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/q.php");
  EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
  // The device's own values may hold characters that JSON escapes, so they are written by the same
  // library before they go into the expected text.
  const auto quoted = [](const std::string& text) { return nlohmann::json(text).dump(); };
  EXPECT_EQ(requests[0].body,
            fmt::format(R"(data={{
  "cms_id": "pomberry",
  "lang": "ko",
  "country": "kr",
  "timezone": 32400,
  "os": "android",
  "os_ver": {},
  "id": {},
  "device": {},
  "app_ver": "1.0.0",
  "app_id": "com.orbelune.pomberry.coloring",
  "variant": "gals",
  "log": [
    {{
      "event": "patcher_event",
      "time": "2024-03-05 19:00:00",
      "event_id": "e7",
      "button": "ok"
    }},
    {{
      "event": "tts",
      "time": "2024-03-05 19:00:00",
      "stime": 140
    }}
  ]
}})",
                        quoted(device::OsVersion()), quoted(device::UniqueId()), quoted(device::Model())));
  EXPECT_TRUE(FileComesToBe(false));
}

TEST_F(EventLog, UndeliveredEventsOfEveryFailedBatchGoWithTheNextLaunchOnce) {
  server.Fail("/q.php");
  // Two batches that fail together both stay.
  Send({"start_app", "ubid"});
  EXPECT_EQ(Delivered().size(), 2);
  EXPECT_TRUE(FileComesToBe(true));

  // The next day's date tells the new events from those that waited, as start_app occurs in both
  // runs.
  config.calendar = {sys_days(2024y / 3 / 6) + 10h, 9h};
  Relaunch();
  server.Answer("/q.php", "");
  // Two batches in flight at once do not both carry the waiting events.
  Send({"start_app", "tts"});
  // The two may reach the server in either order, and either may be the one that carries the waiting events.
  const auto batches = Delivered();
  ASSERT_EQ(batches.size(), 2);
  std::vector<std::string> events;
  // All events go into one list, because which batch carries the waiting ones is open. An event
  // sent twice would make the list too long and fail the match.
  for (const auto& batch : batches) events.insert(events.end(), batch.begin(), batch.end());
  EXPECT_THAT(events, UnorderedElementsAre("start_app 2024-03-06 19:00:00", "tts 2024-03-06 19:00:00",
                                           "start_app 2024-03-05 19:00:00", "ubid 2024-03-05 19:00:00"));
  EXPECT_TRUE(FileComesToBe(false));

  Relaunch();
  Send({"start_app"});
  // One batch with one event shows that the events delivered in the launch before are not sent
  // again.
  EXPECT_THAT(Delivered(), ElementsAre(SizeIs(1)));
}

TEST_F(EventLog, ABatchInFlightWhenTheAppEndsIsSentAgainUnlessItsReplyComesWithinASecond) {
  // Sends a single byte after the delay, which completes the reply.
  const auto replyingIn = [this](milliseconds delay) { server.Drip("/q.php", 1, delay, 1); };
  // Each row pairs a server's behaviour with the events expected in the next launch's batch, the
  // new one first. A stalled reply leaves ubid to be sent again, while one that comes after 300 ms
  // still counts, so ubid is not repeated.
  const struct {
    std::function<void()> serve;
    std::vector<Matcher<std::string>> next;
  } rows[] = {{[this] { server.Stall("/q.php"); }, {StartsWith("start_app"), StartsWith("ubid")}},
              {[&] { replyingIn(300ms); }, {StartsWith("start_app")}}};
  for (const auto& row : rows) {
    row.serve();
    Scenes().Persistent().AddChild("sender").Add<Runner>().StartRoutine(
        ObLogSender::SendEventLog(ObEventLog("ubid")));
    // The request has to be at the server before the relaunch, or the batch would not be in flight
    // when the app ends.
    ASSERT_TRUE(RunUntil([&] { return !server.TakePaths().empty(); }));
    Relaunch();

    server.Answer("/q.php", "");
    Send({"start_app"});
    EXPECT_THAT(Delivered(), ElementsAre(ElementsAreArray(row.next)));
  }
}

TEST_F(EventLog, AnUnreadableFileIsSetAsideAndAMutedBuildSendsNothing) {
  server.Answer("/q.php", "");
  // The name is a number where text is expected, so the file is valid JSON but no list of events.
  // It is moved aside byte for byte, and the new event goes out without it.
  WriteFile(FailedFile(), R"({"failed_event": [{"name": 3}]})");
  Relaunch();
  Send({"start_app"});
  EXPECT_THAT(Delivered(), ElementsAre(ElementsAre(StartsWith("start_app"))));
  EXPECT_EQ(ReadFile(FailedFile().string() + ".damaged"), R"({"failed_event": [{"name": 3}]})");

  server.Fail("/q.php");
  Send({"ubid"});
  EXPECT_THAT(Delivered(), SizeIs(1));
  ASSERT_TRUE(FileComesToBe(true));
  // Kept for comparison: a muted run must neither send the waiting events nor change their file.
  const auto waiting = ReadFile(FailedFile());
  ASSERT_TRUE(waiting);
  UseSettings(R"(, "MuteEventLog": true)");
  Relaunch();
  Send({"start_app"});
  EXPECT_THAT(Delivered(), IsEmpty());
  EXPECT_EQ(ReadFile(FailedFile()), waiting);
}

TEST_F(EventLog, AsItComesTheAppSendsItsLogToItsOwnBundledSite) {
  // Events that another server refused wait in the file, which only a batch that was taken empties.
  server.Fail("/q.php");
  Send({"ubid"});
  ASSERT_TRUE(FileComesToBe(true));
  config.settings = "";
  Relaunch();
  Send({"start_app"});
  EXPECT_TRUE(FileComesToBe(false));
  // The test server saw only the first batch. As the file was emptied too, the second launch's
  // batch was taken by another address.
  EXPECT_THAT(Delivered(), ElementsAre(ElementsAre(StartsWith("ubid"))));
}

TEST_F(EventLog, ThePlayTimeOfARunIsSentWithTheNextOnceItIsOverASecond) {
  server.Answer("/q.php", "");
  // The first call creates the checker, so each run whose time is to count needs one.
  TimeChecker::Instance();
  // Takes a moment on the engine's clock, not a span, so that time spent in earlier steps does not
  // add up.
  const auto focusAt = [this](double seconds, bool focused) {
    Wait(static_cast<float>(seconds - Time().UnscaledNow()));
    Application().SetFocused(focused);
  };
  focusAt(100, false);
  focusAt(160, true);
  focusAt(200, false);
  // Focus was held from 0 to 100 and from 160 to 200, so 100 + 40 = 140 seconds count and the 60
  // between them do not.
  EXPECT_NEAR(TimeChecker::savedTime(), 140, 0.1);

  Relaunch();
  TimeChecker::Instance();
  std::vector<support::ReceivedRequest> requests;
  // The predicate keeps what it takes, since a request that has been taken cannot be fetched a
  // second time.
  ASSERT_TRUE(RunUntil([&] { return !(requests = server.TakeRequests()).empty(); }));
  EXPECT_THAT(requests[0].body, HasSubstr(R"("event": "tts",)"));
  EXPECT_THAT(requests[0].body, HasSubstr(R"("stime": 140)"));
  EXPECT_EQ(TimeChecker::savedTime(), 0);

  // A run without the checker leaves the stored time alone.
  Relaunch();
  // At 0.8 the time is under a second, so the next checker sends nothing and leaves it stored.
  TimeChecker::SetSavedTime(0.8f);
  Relaunch();
  TimeChecker::Instance();
  Wait(1);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  EXPECT_FLOAT_EQ(TimeChecker::savedTime(), 0.8f);
}

// A full disk as the window loses the focus, or as the app quits, is logged there, and the play time is saved
// once the disk takes it again.
TEST_F(EventLog, APlayTimeThatTheDiskRefusesIsLoggedAndSavedLater) {
  TimeChecker::Instance();
  Wait(10);
  {
    // The fault lasts to the end of the block, so the disk takes writes again before the wait
    // below.
    const WriteFault full;
    Application().SetFocused(false);
  }
  EXPECT_THAT(TakeEscapes(), IsEmpty());
  EXPECT_THAT(LogText(), HasSubstr("The play time cannot be saved"));
  Wait(2);
  Relaunch();
  // The result is 10 and not 12, because the two seconds of waiting came after the focus was lost.
  EXPECT_NEAR(TimeChecker::savedTime(), 10, 0.1);

  TimeChecker::Instance();
  {
    const WriteFault full;
    // Quitting inside the block makes the last save fail as well, and this must not let an
    // exception escape either.
    Quit();
  }
  EXPECT_THAT(TakeEscapes(), IsEmpty());
}

}  // namespace
}  // namespace framework
