/*
 * Plays a short clip through a VideoPlayer and judges the picture on show by the colour of single
 * pixels. PlayWhenPrepared builds the player, starts it from its own prepareCompleted event and
 * counts loopPointReached in ends, which the tests read once they have let frames or time pass.
 */
#include "engine/media/video_player.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// One second long. Its lower half is black; the upper half turns from pink to green half way through.
const std::filesystem::path sampleClip = support::Fixture("pink-then-green.mp4");

// Passes when each colour channel is at most 4 away from the wanted one, as lossy video does not
// give colours back exactly; alpha must be 255.
MATCHER_P(IsNear, color, "") {
  const Rgba wanted = Color::Hex(color).ToPixel();
  *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <=
             4 &&
         arg.a == 255;
}

class VideoTest : public support::EngineTest {
 protected:
  VideoPlayer& PlayWhenPrepared(const std::filesystem::path& file) {
    auto& player = Scenes().Current().AddChild("video").Add<VideoPlayer>();
    player.clip = std::make_shared<VideoClip>(VideoClip{file});
    player.prepareCompleted.Subscribe(player, [](VideoPlayer& prepared) { prepared.Play(); });
    player.loopPointReached.Subscribe(player, [this](VideoPlayer&) { ++ends; });
    player.Prepare();
    return player;
  }

  int ends = 0;
};

TEST_F(VideoTest, ShowsThePictureThatIsDueAndStaysOnTheLast) {
  VideoPlayer& player = PlayWhenPrepared(sampleClip);
  EXPECT_FALSE(player.Frame());
  // 0.45 s lies just before the change at 0.5 s. The 0.1 s after the pause leads to 0.55 s, so
  // green then also shows that the two paused seconds did not count.
  Wait(0.45f);
  EXPECT_THAT(player.Frame()->At(39, 28), IsNear(0xE03060));
  EXPECT_THAT(player.Frame()->At(0, 3), IsNear(0x000000));

  const auto version = player.Frame()->Version();
  player.Pause();
  Wait(2);
  EXPECT_EQ(player.Frame()->Version(), version);

  player.Play();
  Wait(0.1f);
  EXPECT_THAT(player.Frame()->At(39, 28), IsNear(0x30C060));
  EXPECT_EQ(ends, 0);
  Wait(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT(player.Frame()->At(39, 28), IsNear(0x30C060));

  player.Play();
  Frames(2);
  EXPECT_THAT(player.Frame()->At(39, 28), IsNear(0xE03060));
}

TEST_F(VideoTest, AClipThatCannotBeDecodedEndsAtOnce) {
  const std::string whole = ReadFile(sampleClip).value();
  // The second text stops four bytes after the mdat tag, so the container begins properly but has
  // next to no picture data.
  for (const std::string& bytes : {std::string("no video"), whole.substr(0, whole.find("mdat") + 8)}) {
    ends = 0;
    WriteFile(folder / "clip.mp4", bytes);
    VideoPlayer& player = PlayWhenPrepared(folder / "clip.mp4");
    Frames();
    EXPECT_FALSE(player.Frame());
    Frames();
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
}  // namespace engine
