/*
 * Runs the patch step against a test server and checks the alerts it raises, the data it leaves in
 * ObPatchDataContainer, the stored copy of the version file and the events it logs. The step reads
 * the version file first and then the content list that this file points to, so a failure in the
 * list leaves the parts of the version file in place. Tests publish both, relaunch where settings
 * or a fresh run matter, and run the step to its end. The stored copy outlasts a relaunch and
 * decides whether being offline is reported to the user.
 */
#include "engine/application.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "engine/web/web.h"
#include "framework/services/app_folder.h"
#include "framework/services/patch/ob_patch_data_container.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "support/patch_server_fixture.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;

constexpr auto listText = R"({"data": {"album_list": [
    {"album_item_id": 12, "lang": "EN", "data": {"size": 300, "checksum": "3fa9", "url": "https://x/a.mp4"}},
    {"album_item_id": 13, "lang": "KO", "data": {"size": 400, "checksum": "77", "url": "https://x/b.png"}}]}})";

class PatchStep : public support::PatchServerTest {
 protected:
  void SetUp() override {
    server.Answer(listPath, listText);
    PublishVersion("1.0", 0, "");
    Relaunch();
  }

  void RunPatchStep() { Complete(ObPatcherModule::ObPatchInit()); }

  static std::string AlertMessage() { return Visible("alert-message").Require<Text>().text; }
  static std::filesystem::path StoredVersion() { return AppFolder() / "version_data.json"; }
};

// Just the numbers before the first separator count, and a comma separates as well as a dot:
// "10,2" is 10, newer than 1.2.3 and level with 10.0.0. Force has no effect unless the server's
// number is higher, as the first row shows. Without force, an empty notice means no alert.
TEST_F(PatchStep, AlertsFollowTheMajorVersions) {
  enum class Shown { nothing, forced, notice };
  struct Row {
    const char* appVersion;
    const char* serverVersion;
    int force;
    const char* notice;
    Shown shown;
  };
  for (const Row row :
       {Row{"3.1", "3.0.5", 1, "Update!", Shown::nothing}, Row{"3.1", "4", 1, "Update!", Shown::forced},
        Row{"3.1", "4", 0, "Update!", Shown::notice}, Row{"3.1", "4", 0, "", Shown::nothing},
        Row{"1.2.3", "10,2", 0, "Update!", Shown::notice},
        Row{"10.0.0", "10,2", 1, "Update!", Shown::nothing}}) {
    SCOPED_TRACE(fmt::format("{} against {}", row.appVersion, row.serverVersion));
    SetSettings(fmt::format(R"("appVersion": "{}")", row.appVersion));
    PublishVersion(row.serverVersion, row.force, row.notice);
    Relaunch();
    RunPatchStep();
    Frames(2);
    EXPECT_EQ(IsVisible("alert-ok"), row.shown != Shown::nothing);
    // A forced alert has a single button, so the close button tells a notice from a forced update.
    EXPECT_EQ(IsVisible("alert-cancel"), row.shown == Shown::notice);
    EXPECT_THAT(LogText(), Not(HasSubstr("cannot be read")));
  }
}

TEST_F(PatchStep, NoticeButtonsAreLoggedAndTheForcedOneLeadsToTheNewerVersion) {
  // The text sent holds a backslash and an n, and the alert has to show a real line break.
  PublishVersion("9", 0, "New pages!\\nUpdate now.");
  Relaunch();
  RunPatchStep();
  Frames(2);
  EXPECT_EQ(AlertMessage(), "New pages!\nUpdate now.");
  EXPECT_EQ(Visible("alert-title").Require<Text>().text, "Notice");
  Do("tap alert-cancel\nwait 1");
  EXPECT_THAT(TakeEvents("patcher"), ElementsAre("patcher_update button=close"));
  // Closing a plain notice lets the user go on, unlike the forced alert below, whose button opens
  // the link and quits.
  EXPECT_FALSE(Application().IsQuitting());

  PublishVersion("9", 1, "You need the new version.");
  SetSettings(R"("updateUrl": "https://coloring.example.org/update/")");
  Relaunch();
  RunPatchStep();
  Frames(2);
  EXPECT_FALSE(IsVisible("alert-cancel"));
  // The driver prints the links that the app opens. A desktop has no phone store.
  EXPECT_THAT(Do("tap alert-ok"), HasSubstr("link https://coloring.example.org/update/"));
  EXPECT_TRUE(Application().IsQuitting());
}

TEST_F(PatchStep, KeepsThePartsOfTheVersionFileAndTheContentList) {
  PublishVersion("1", 0, "", R"([{"event_id": "e1"}, {"event_id": "e2"}])");
  RunPatchStep();
  ASSERT_TRUE(ObPatchDataContainer::isValidPatchData());
  // The events are given above, but the notice and the number 7 are what PublishVersion writes
  // into every version file.
  EXPECT_EQ((*ObPatchDataContainer::joEventListData)->size(), 2);
  EXPECT_EQ(*ObPatchDataContainer::strAppNotice, "A word from the server");
  EXPECT_EQ(*ObPatchDataContainer::nAppVersion, 7);
  EXPECT_THAT(ObPatchDataContainer::lstDLCInfo->value(),
              ElementsAre(ObDLCInfo{12, 300, "EN", "3fa9", "https://x/a.mp4"},
                          ObDLCInfo{13, 400, "KO", "77", "https://x/b.png"}));

  // A list that breaks the rules ends the step and leaves the list that was read before.
  for (const char* list : {R"({"data": {}})",
                           R"({"data": {"album_list": [{"album_item_id": 1, "lang": "EN",
                               "data": {"size": 1, "url": "https://x/c.mp4"}}]}})",
                           "not JSON"}) {
    SCOPED_TRACE(list);
    server.Answer(listPath, list);
    RunPatchStep();
    EXPECT_EQ(ObPatchDataContainer::lstDLCInfo->value().size(), 2);
  }
}

TEST_F(PatchStep, AVersionFileReadAgainKeepsItsEventsAndStillRaisesItsAlerts) {
  // Yields the pointer that the container holds now, so two results can be compared for being the
  // same object and not just for equal content.
  const auto events = [] { return *ObPatchDataContainer::joEventListData; };
  const auto firstId = [&events] { return events()->at(0).at("event_id").get<std::string>(); };
  PublishVersion("9", 0, "Update!", R"([{"event_id": "e1"}])");
  RunPatchStep();
  const auto first = events();
  ASSERT_TRUE(first);
  // Closes the first alert, so the one checked after the second run must have come from that run.
  Do("tap alert-cancel");

  // The main screen runs the step at each entry, mostly over the same file.
  RunPatchStep();
  Frames(2);
  // The same pointer shows that an unchanged file is not turned into a new event list, and code
  // that still holds the old one stays in step.
  EXPECT_EQ(events(), first);
  EXPECT_EQ(AlertMessage(), "Update!");
  Do("tap alert-cancel");
  // The content list is fetched each time.
  server.Answer(listPath, R"({"data": {"album_list": [{"album_item_id": 14, "lang": "EN",
      "data": {"size": 1, "checksum": "1", "url": "https://x/c.png"}}]}})");
  RunPatchStep();
  EXPECT_EQ(ObPatchDataContainer::lstDLCInfo->value().at(0).nID, 14);

  // A file that breaks off halfway has replaced some parts, which the first file's text then reads again.
  server.Answer(versionPath, fmt::format(R"({{"app_info": {{"version": "1", "force_update": 0}},
      "listdata": {{"url": "{}"}}, "event": [{{"event_id": "e2"}}]}})",
                                         server.Url(listPath)));
  // This file lacks the notice and version members, so reading stops after its event has already
  // taken the place of the old list.
  RunPatchStep();
  EXPECT_EQ(firstId(), "e2");
  // The text equals the one read at the start. If the step took it for known and skipped it, "e2"
  // would stay, so a failed read has to make it forget the earlier text.
  PublishVersion("9", 0, "Update!", R"([{"event_id": "e1"}])");
  RunPatchStep();
  EXPECT_EQ(firstId(), "e1");
}

TEST_F(PatchStep, AByteThatIsNoUtf8ReadsAsAReplacementAndTheFileIsUsed) {
  // The bad byte goes in through an argument of fmt, in the middle of "word", and must come out as
  // U+FFFD with the rest of the file intact.
  server.Answer(versionPath, fmt::format(R"({{"app_info": {{"version": "1", "force_update": 0, "notice": ""}},
      "listdata": {{"url": "{}"}}, "event": [], "notice": "A w{}rd", "version": 7}})",
                                         server.Url(listPath), "\xff"));
  std::string list = listText;
  // The same byte is put into the first item's checksum, so the content list is covered as well as
  // the version file.
  list.replace(list.find("3fa9"), 4, "3f\xff");
  server.Answer(listPath, list);
  RunPatchStep();
  ASSERT_TRUE(ObPatchDataContainer::isValidPatchData());
  EXPECT_EQ(*ObPatchDataContainer::strAppNotice, "A w\uFFFDrd");
  ASSERT_TRUE(ObPatchDataContainer::lstDLCInfo->has_value());
  EXPECT_EQ(ObPatchDataContainer::lstDLCInfo->value().at(0).checksum, "3f\uFFFD");
}

TEST_F(PatchStep, FirstLaunchOfflineSaysSoAndItsButtonQuits) {
  // With no stored copy from an earlier run there is nothing to fall back on, so the step has to
  // tell the user.
  Web().SetOffline(true);
  RunPatchStep();
  Frames(2);
  EXPECT_THAT(AlertMessage(), HasSubstr("can't reach its server.\n"));
  EXPECT_FALSE(IsVisible("alert-cancel"));
  EXPECT_THAT(LogText(), HasSubstr("[Exception] version text is invailable"));
  EXPECT_FALSE(ObPatchDataContainer::isValidPatchData());

  // The main screen's popup driver runs the step again, but the user is told only once.
  RunPatchStep();
  Do("tap alert-ok");
  EXPECT_TRUE(Application().IsQuitting());
  // The quit is taken back so that frames can run on, and a second alert that was waiting behind
  // the first would come into view.
  Application().CancelQuit();
  Frames(2);
  EXPECT_FALSE(IsVisible("alert-ok"));
  // The event waits for the network, and goes with the next run's first batch.
  Relaunch();
  RunPatchStep();
  Wait(1);
  EXPECT_THAT(TakeEvents("patcher"), Contains("patcher_error msg=first_connection_failed"));
}

// A host of the check may carry a port, as the content host may.
TEST_F(PatchStep, ACheckHostWithAPortCountsAsOnline) {
  // The second host is an IPv6 address in brackets, whose own colons must not be mistaken for the
  // one before the port.
  for (const std::string& host : {server.Host(), std::string("[::1]:8443")}) {
    SCOPED_TRACE(host);
    SetSettings(fmt::format(R"("networkCheckHost": "{}")", host));
    // Each round has to be a first launch. A stored version file would keep the connection message
    // away even if the check failed.
    std::filesystem::remove_all(AppFolder());
    Relaunch();
    EXPECT_TRUE(ObPatcherModule::IsEnableInternet());
    RunPatchStep();
    Frames(2);
    EXPECT_FALSE(IsVisible("alert-message")) << "a first launch must not say it cannot connect";
  }
  EXPECT_TRUE(ObPatchDataContainer::isValidPatchData());
}

TEST_F(PatchStep, OnlyAJsonObjectReplacesTheStoredCopy) {
  PublishVersion("5", 0, "From the stored copy");
  RunPatchStep();
  const auto good = ReadFile(StoredVersion());
  // Without this, a missing file would equal a missing file in the comparisons below and they
  // would pass for nothing.
  ASSERT_TRUE(good);

  // These stand for a network's sign-in page, an empty body, valid JSON that is no object, and a
  // server error. A status of 200 is therefore not enough to replace the stored copy.
  for (const auto& [answer, status] : std::vector<std::pair<std::string, int>>{
           {"<html>Sign in to the hotel's network</html>", 200}, {"", 200}, {"[1, 2]", 200}, {"", 500}}) {
    SCOPED_TRACE(answer);
    server.Answer(versionPath, answer, status);
    Relaunch();
    // Drops the events of earlier rounds, so the error found below belongs to this answer.
    TakeEvents();
    RunPatchStep();
    Wait(1);
    EXPECT_EQ(ReadFile(StoredVersion()), good);
    EXPECT_THAT(TakeEvents("patcher"), Contains("patcher_error msg=onFileReceived:HTTPRequestCallNone"));
  }

  // Offline, the stored copy drives the alerts as if it had just come, without a word about the connection.
  Relaunch();
  // Set after the relaunch, because a new launch starts online again.
  Web().SetOffline(true);
  RunPatchStep();
  Frames(2);
  EXPECT_EQ(AlertMessage(), "From the stored copy");
  EXPECT_TRUE(ObPatchDataContainer::lstDLCInfo->has_value());
}

}  // namespace
}  // namespace framework
