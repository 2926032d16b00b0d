/*
 * Checks how volumes stored in the preferences reach audio sources and sliders, for the newer view
 * and for the older managers. The fixture hangs two sliders on a spawned view and puts tagged
 * sources into the current scene; a test stores values first, builds the components, runs frames
 * and then reads volumes or moves sliders. The newer view works with bgvolume and effectvolume,
 * the older code with bg_volume and soundeffects_volume.
 */
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "framework/sound/coloring_sound_ui_manager.h"
#include "framework/sound/ob_sound_manager.h"
#include "framework/sound/older/sound_managers.h"
#include "framework/sound/older/sound_ui_controller.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

class VolumeSliders : public support::EngineTest {
 protected:
  template <class View>
  static View& SpawnView() {
    const Builder build = [](Object& object) {
      auto& view = object.Add<View>();
      view.bgVolumeSlider = object.AddChild("music").Add<Slider>();
      view.soundVolumeSlider = object.AddChild("effects").Add<Slider>();
    };
    return Spawn(build).Require<View>();
  }

  static AudioSource& TaggedSource(const char* tag) {
    Object& object = Scenes().Current().AddChild("source");
    object.tag = tag;
    return object.Add<AudioSource>();
  }
};

TEST_F(VolumeSliders, BringTheMusicToItsStoredVolumeAndStillWorkAfterBeingHidden) {
  // Zero is tried as well, so that a stored silence is not taken for a missing value.
  for (const float stored : {0.25f, 0.0f}) {
    Preferences().SetFloat("bgvolume", stored);
    ObSoundManager::Instance().PlayBGM(Resources().Load<const AudioClip>("Sound/10_bgm"), 1);
    SpawnView<ColoringSoundUIManager>();
    Frames();
    EXPECT_EQ(Scenes().FindComponent<AudioSource>()->volume, stored);
  }

  auto& view = *Scenes().FindComponent<ColoringSoundUIManager>();
  // This test never stores effectvolume, so 0.5 is the value the code supplies itself.
  EXPECT_EQ(view.soundVolumeSlider->Value(), 0.5f);
  view.Owner().SetActive(false);
  // Moved while its view is inactive, the slider must not write: the stored value stays 0.5
  // instead of 0.1, and only the change after reactivation is kept.
  view.soundVolumeSlider->SetValue(0.1f);
  EXPECT_EQ(Preferences().GetFloat("effectvolume"), 0.5f);
  view.Owner().SetActive(true);
  view.soundVolumeSlider->SetValue(0.75f);
  EXPECT_EQ(Preferences().GetFloat("effectvolume"), 0.75f);
}

TEST_F(VolumeSliders, OlderManagersApplyEachStoredVolumeToItsOwnSources) {
  Preferences().SetFloat("soundeffects_volume", 0.25f);
  const AudioSource& music = TaggedSource("bgMusic");
  const AudioSource& effects = TaggedSource("soundMusic");
  AudioSource& listed = TaggedSource("");
  Object& managers = Scenes().Current().AddChild("managers");
  managers.Add<SoundManager>();
  managers.Add<SoundEffectSoundManager>();
  managers.Add<PaletteSoundManager>().soundEffects = {listed};
  Frames();
  EXPECT_EQ(music.volume, 0) << "never stored";
  EXPECT_EQ(effects.volume, 0.25f);
  EXPECT_EQ(listed.volume, 0.25f);

  // Despite its name, this call mutes the source tagged bgMusic and leaves the effects audible.
  managers.Require<SoundManager>().MuteAllSoundEffects(true);
  EXPECT_TRUE(music.mute);
  EXPECT_FALSE(effects.mute);
}

TEST_F(VolumeSliders, TheOlderViewStoresEffectsAtOnceAndMusicWhenItGoes) {
  for (const char* key : {"bg_volume", "soundeffects_volume"}) Preferences().SetFloat(key, 0.5f);
  const AudioSource& music = TaggedSource("bgMusic");
  const AudioSource& effects = TaggedSource("soundMusic");
  auto& view = SpawnView<SoundUIController>();
  view.bgVolumeSlider->onValueChanged.Subscribe(view, &SoundUIController::UpdateVolume);
  view.soundVolumeSlider->onValueChanged.Subscribe(view, &SoundUIController::UpdateSoundEffectVolume);
  Frames();
  EXPECT_EQ(view.bgVolumeSlider->Value(), 0.5f);

  // Music is heard at 0.75 at once, but bg_volume stays 0.5 until Relaunch takes the view down;
  // the effects volume is stored with the change.
  view.bgVolumeSlider->SetValue(0.75f);
  view.soundVolumeSlider->SetValue(0.25f);
  EXPECT_EQ(music.volume, 0.75f);
  EXPECT_EQ(effects.volume, 0.25f);
  EXPECT_EQ(Preferences().GetFloat("soundeffects_volume"), 0.25f);
  EXPECT_EQ(Preferences().GetFloat("bg_volume"), 0.5f);
  Relaunch();
  EXPECT_EQ(Preferences().GetFloat("bg_volume"), 0.75f);
}

}  // namespace
}  // namespace framework
