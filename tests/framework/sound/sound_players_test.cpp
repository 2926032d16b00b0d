/*
 * Plays music and effects through the two classes named ObSoundManager, one in framework and one
 * in framework::util, and inspects the audio sources they leave in the scene. The first is reached
 * through a ColoringSoundManager that holds the clips, the second loads clips by path. Sources are
 * counted across the whole world, so a source that is left over or made too often fails a test.
 */
#include "engine/storage/resources.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/sound/ob_sound_manager.h"
#include "framework/sound/util/ob_sound_manager.h"
#include "support/engine_fixture.h"
#include "support/sound_record.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;

class SoundPlayers : public support::EngineTest {
 protected:
  // Puts the component in the current scene, where PlayButtonSound finds its clip. The empty first
  // slot of the list makes each search by name pass over a null clip.
  static ColoringSoundManager& AddFacade() {
    auto& facade = Scenes().Current().AddChild("sound").Add<ColoringSoundManager>();
    facade.soundData.m_lstBGM = {Resources().Load<const AudioClip>("Sound/10_bgm")};
    facade.soundData.m_lstAudioClip = {nullptr, Resources().Load<const AudioClip>("Sound/02_button")};
    return facade;
  }

  static std::vector<AudioSource*> Sources() { return Scenes().World().GetAllInChildren<AudioSource>(); }
  static auto PlayingCount() { return std::ranges::count_if(Sources(), &AudioSource::IsPlaying); }
};

TEST_F(SoundPlayers, MusicStartsOnceAndClicksFollowTheStoredVolume) {
  ColoringSoundManager& facade = AddFacade();
  // Made before the first sound, so that the music's start is recorded too.
  const support::SoundRecord record;
  facade.PlayBGM(SoundParameter::BGM);
  facade.PlayBGM(SoundParameter::BGM);
  PlayButtonSound();
  facade.PlaySound("no such clip");
  ObSoundManager::Instance().SetSoundVolume(0.25f);
  PlayButtonSound();
  // The second PlayBGM and the unknown clip leave no record. The first click plays at 0.5, the
  // volume in force before one is set, and the next at the 0.25 just stored.
  EXPECT_THAT(record.Sounds(),
              ElementsAre(Pair("10_bgm", 1), Pair("02_button", 0.5f), Pair("02_button", 0.25f)));

  ObSoundManager::Instance().SetBGMVolume(0.75f);
  // The music is already playing, so the new volume has to reach its source at once and not wait
  // for the next start. The relaunch then shows that it was stored.
  EXPECT_EQ(Sources().front()->volume, 0.75f);
  Relaunch();
  EXPECT_EQ(ObSoundManager::Instance().BGVolume(), 0.75f);
}

TEST_F(SoundPlayers, ClicksReuseFinishedSourcesButNeverTheMusics) {
  ColoringSoundManager& facade = AddFacade();
  ObSoundManager::Instance().SetBGMVolume(0.5f);
  Frames(2);
  facade.PlayBGM(SoundParameter::BGM);
  // Ten clicks at once need ten sources beside the music's, which makes 11. The second round must
  // find those ten free again and add none, and must not take the one that is still playing music.
  for (int round = 0; round < 2; ++round) {
    for (int click = 0; click < 10; ++click) PlayButtonSound();
    EXPECT_EQ(PlayingCount(), 11);
    Wait(40);  // Past the point where the music loops.
    EXPECT_EQ(PlayingCount(), 1);
  }
  EXPECT_THAT(Sources(), SizeIs(11));
}

TEST_F(SoundPlayers, FrameworkEffectsShareASourceAndOutlastStopAll) {
  auto& player = util::ObSoundManager::Instance();
  // A clip that does not exist must neither throw nor leave a source behind that would spoil the
  // count below.
  player.PlaySound("Sound/missing", 1);
  // Loads and plays in one task, which has to be complete before the next effect is expected to
  // use the same source.
  Complete(player.PlaySoundASync("Sound/Common/mover"));
  player.PlaySound("Sound/Common/mover", 0.7f);
  EXPECT_THAT(Sources(), SizeIs(1));

  player.PlayBGM("Sound/10_bgm");
  player.StopAllSound();
  // Gives the stopped music's source a frame to disappear. The one that remains belongs to the
  // effects and is still playing.
  Frames();
  EXPECT_EQ(player.GetNameBGM(), "");
  EXPECT_THAT(Sources(), ElementsAre(Property(&AudioSource::IsPlaying, true)));
}

TEST_F(SoundPlayers, ACrossfadeReplacesTheMusicAndSurvivesBeingStopped) {
  auto& player = util::ObSoundManager::Instance();
  const auto volumeNear = [](float volume) { return Field(&AudioSource::volume, FloatNear(volume, 0.04f)); };
  player.PlayBGM("Sound/10_bgm");
  player.PlayFadeIO("Sound/02_button", true);
  Wait(0.25f);
  // A quarter of a second in, the old music is down to 0.75 and the new one up to 0.25, so the
  // fade is linear and takes one second. The tolerance of 0.04 allows for the length of a frame.
  EXPECT_THAT(Sources(), ElementsAre(volumeNear(0.75f), volumeNear(0.25f)));
  Wait(1);
  EXPECT_THAT(Sources(), ElementsAre(volumeNear(1)));
  // The name is that of the clip, without its folder, and it already belongs to the new music.
  EXPECT_EQ(player.GetNameBGM(), "02_button");

  player.PlayFadeIO("Sound/10_bgm", true);
  // Stops in the same frame in which the fade begins. The wait is longer than the fade, so a fade
  // that ran on regardless would leave a source behind.
  player.StopBGM();
  Wait(1.1f);
  EXPECT_THAT(Sources(), IsEmpty());
}

}  // namespace
}  // namespace framework
