#pragma once

#include "engine/media/audio_source.h"
#include "engine/ui/selectable.h"
#include "framework/app/coloring_parameters.h"

namespace framework {

// The volume sliders of the older screens. The scene binds them to the two Update... operations.
class SoundUIController : public engine::Component {
 public:
  static constexpr auto BG_PLAYER_PREFS = ColoringParameters::BackgroundVolume;
  static constexpr auto SOUNDEFFECTS_PLAYER_PREFS = ColoringParameters::SoundEffectVolume;

  engine::Handle<engine::Slider> bgVolumeSlider;
  engine::Handle<engine::Slider> soundVolumeSlider;

  // The music volume is stored only when this component is destroyed, the effect volume at once.
  void UpdateVolume(float volume);
  void UpdateSoundEffectVolume(float volume);
  void SaveTheEffectValue() const;

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowMusicVolume();
  void ShowEffectVolume();

  engine::Handle<engine::Object> objectMusic;
  engine::Handle<engine::Object> soundObjectMusic;
  engine::Handle<engine::AudioSource> mAudioSource;
  engine::Handle<engine::AudioSource> mSoundAudioSource;
  float mBGVolume = 1;
  float mSoundVolume = 1;
  bool started_ = false;
};

}  // namespace framework
