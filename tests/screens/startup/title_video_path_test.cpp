/*
 * Launches the engine at six screen sizes and checks which title clip each gets, with near sizes
 * sharing one.
 */
#include "screens/startup/title_video_scene_manager.h"
#include "support/engine_fixture.h"

namespace screens {
namespace {

class TitleClip : public support::EngineTest {
 protected:
  // Starts nothing, since the screen size has to be in config before a launch; the loop launches
  // once for each size.
  void SetUp() override {}
};

TEST_F(TitleClip, FollowsTheScreensShape) {
  const std::vector<std::pair<engine::IVec2, std::string>> screens{
      {{1080, 2340}, "Title/Videos/Portrait/720x1560"}, {{1080, 1920}, "Title/Videos/Portrait/1080x1920"},
      {{1536, 2048}, "Title/Videos/Portrait/768x1024"}, {{1920, 1080}, "Title/Videos/Landscape/768x1024"},
      {{470, 1000}, "Title/Videos/Portrait/720x1560"},  {{570, 1000}, "Title/Videos/Portrait/1080x1920"},
  };
  for (const auto& [size, path] : screens) {
    SCOPED_TRACE(path);
    config.screenSize = size;
    Relaunch();
    EXPECT_EQ(TitleVideoSceneManager::GetVideoPath(), path);
  }
}

}  // namespace
}  // namespace screens
