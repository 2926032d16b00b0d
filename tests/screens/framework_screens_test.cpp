/*
 * Launches the app into single scenes and watches what they show: the pause of the transit scene,
 * the window layouts, the sample download panel and the touch dispatcher. Settings, screen size
 * and first scene take effect at a launch, so they are set before the app is relaunched. The
 * downloads run once over the bundled content list and once over a local server, and the last test
 * counts the start events that a server receives.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "framework/services/app_folder.h"
#include "framework/services/log/ob_log_sender.h"
#include "scenes/registry.h"
#include "support/patch_server_fixture.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;

class FrameworkScreens : public support::Journey {
 protected:
  void Open(const char* scene, IVec2 screen = {1080, 1920}) {
    config.screenSize = screen;
    options.firstScene = scene;
    Relaunch();
  }
};

TEST_F(FrameworkScreens, TheTransitSceneGoesOnToTheMainSceneAfterAPause) {
  Open("EmptyScene");
  // An empty scene stands in for the main scene, so that only the move to it is tested.
  Scenes().Register("TestMainScene", [](Object&) {});
  Wait(0.4f);
  EXPECT_EQ(Scenes().CurrentName(), "EmptyScene");
  EXPECT_TRUE(RunUntil([] { return Scenes().CurrentName() == "TestMainScene"; }));
}

TEST_F(FrameworkScreens, TheWindowsFollowTheScreensWidth) {
  // 1480 is the last width that gets the phone windows, 1481 the first that gets the tablet's.
  for (const auto& [width, kind] : {std::pair{1480, "Mobile"}, {1481, "Tablet"}}) {
    SCOPED_TRACE(width);
    Open("FrameworkScene", {width, 2048});
    Frames(2);
    EXPECT_TRUE(IsVisible(fmt::format("Windows/TopPanel_Canvas_{}", kind)));
    EXPECT_TRUE(IsVisible(fmt::format("Windows/Canvas_{}", kind)));
  }
}

TEST_F(FrameworkScreens, TheBundledContentListDownloadsFromTheSamplePanel) {
  Open("FrameworkScene");
  Do("tap downloadButton");
  ASSERT_TRUE(
      RunUntil([] { return Visible("downloads/status").Require<Text>().text.starts_with("2 of 2"); }));
  EXPECT_TRUE(std::filesystem::exists(framework::AppFolder() / "dlc/2_EN.png"));
  EXPECT_FALSE(IsVisible("alert-ok"));
}

TEST_F(FrameworkScreens, TheTouchDispatcherLetsAFingerDragItsTouchable) {
  Open("FrameworkScene");
  Frames(2);
  const Vec2 before = Visible("touch/berry").WorldRect().Centre();
  // The world counts y up from the bottom and the drag counts it down from the top, hence 1920
  // minus y.
  Do(fmt::format("drag {} {} 200 1800", before.x, 1920 - before.y));
  EXPECT_GT(glm::distance(Visible("touch/berry").WorldRect().Centre(), before), 300);
}

TEST_F(FrameworkScreens, TheSamplePanelCountsOnlyTheFilesThatItStored) {
  support::TestServer server;
  server.Answer("/q.php", "");
  server.Answer("/page.png", "picture bytes");
  nlohmann::json albums = nlohmann::json::array();
  for (int id = 1; id <= 3; ++id) {
    // The server names two files so that they would land outside the download folder.
    const std::string checksum = id == 1 ? "2026" : "../../../escaped";
    // The size of 13 is the length of the text "picture bytes" served for each page, so the size
    // alone gives no reason to refuse a file.
    albums.push_back({{"album_item_id", id},
                      {"lang", "EN"},
                      {"data", {{"size", 13}, {"checksum", checksum}, {"url", server.Url("/page.png")}}}});
  }
  server.Answer("/list_data.json", nlohmann::json{{"data", {{"album_list", albums}}}}.dump());
  server.Answer("/version/pomberry_phone",
                nlohmann::json{{"app_info", {{"version", "1"}, {"force_update", 0}}},
                               {"listdata", {{"url", server.Url("/list_data.json")}}},
                               {"event", nlohmann::json::array()},
                               {"notice", ""},
                               {"version", 1}}
                    .dump());
  config.settings = support::PatchServerSettings(server);
  Open("FrameworkScene");
  Do("tap downloadButton");
  std::string status;
  // The status is copied on each try, so the check below sees the very text that ended the wait.
  EXPECT_TRUE(RunUntil([&status] {
    status = Visible("downloads/status").Require<Text>().text;
    return status.find(" of ") != status.npos;
  }));
  EXPECT_THAT(status, StartsWith("1 of 3"));
}

class FrameworkSceneWithServer : public support::PatchServerTest {};

TEST_F(FrameworkSceneWithServer, TheWindowLoaderAsksForTheStartEventOncePerRun) {
  scenes::RegisterAll();
  // The second load builds the scene anew within the same run, which must not send the event
  // again.
  for (int load = 0; load < 2; ++load) {
    Scenes().Load("FrameworkScene");
    Frames(2);
  }
  // The app object's own start sends one, and the first window loader one more. Events wait in the file until
  // the server has taken them, so once it is gone a third cannot be on its way.
  ASSERT_TRUE(RunUntil(
      [] { return !exists(framework::AppFolder() / framework::ObLogSender::failedEventLogListFile); }));
  EXPECT_THAT(TakeEvents("start_app", 0), ElementsAre("start_app", "start_app"));
}

}  // namespace
}  // namespace screens
