/*
 * Keeps two sliders, the tagged audio sources and the stored volumes in step. Start finds the
 * sources, applies the stored volumes and moves the sliders to match. Later changes arrive through
 * the two Update... methods, which set slider and source and remember the value in a field, from
 * which OnDestroy stores it.
 */
#include "framework/sound/older/sound_ui_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/sound/older/sound_managers.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto partMissing = "SLIDER is wrong or Audiosource is wrong";

}  // namespace

void SoundUIController::UpdateVolume(float volume) {
  LogInfo("SoundUIController UpdateVolume{}", mBGVolume);
  // If either part is missing, mBGVolume keeps its old value too, and that is what OnDestroy
  // stores.
  if (!mAudioSource || !bgVolumeSlider) {
    LogInfo(partMissing);
    return;
  }
  mBGVolume = volume;
  mAudioSource->volume = volume;
  // If the slider itself made this call, it already stands at this value and reports no further
  // change, so the two do not call each other endlessly.
  bgVolumeSlider->SetValue(volume);
}

void SoundUIController::UpdateSoundEffectVolume(float volume) {
  LogInfo("SoundUIController UpdateSoundEffectVolume{}", mSoundVolume);
  // Only the slider is required here: without a source, the value is still remembered and stored.
  if (!soundVolumeSlider) {
    LogInfo(partMissing);
    return;
  }
  mSoundVolume = volume;
  if (mSoundAudioSource) mSoundAudioSource->volume = volume;
  soundVolumeSlider->SetValue(volume);
  SaveTheEffectValue();
}

void SoundUIController::SaveTheEffectValue() const {
  Preferences().SetFloat(SOUNDEFFECTS_PLAYER_PREFS, mSoundVolume);
}

void SoundUIController::Start() {
  started_ = true;
  objectMusic = Scenes().FindWithTag(musicSourceTag);
  if (objectMusic) ShowMusicVolume();
  soundObjectMusic = Scenes().FindWithTag(effectSourceTag);
  if (soundObjectMusic) ShowEffectVolume();
}

// A view that was never shown has read nothing, and would store its starting volumes of 1.
void SoundUIController::OnDestroy() {
  if (!started_) return;
  LogInfo("SoundUIController stores the volumes {} and {}", mBGVolume, mSoundVolume);
  Preferences().SetFloat(BG_PLAYER_PREFS, mBGVolume);
  SaveTheEffectValue();
}

void SoundUIController::ShowMusicVolume() {
  // This fills mBGVolume even if the object has no source, so OnDestroy writes back what was read.
  mAudioSource = ApplyStoredVolume(*objectMusic, BG_PLAYER_PREFS, mBGVolume);
  LogInfo("Saved BG Volume is {}", mBGVolume);
  if (!mAudioSource || !IsUsableVolume(mBGVolume)) {
    LogInfo("mBGAudioSource is wrong or Prefs value is wrong");
  } else if (bgVolumeSlider) {
    // Moving the slider can call UpdateVolume through the scene's binding, which needs
    // mAudioSource to be set already.
    bgVolumeSlider->SetValue(mBGVolume);
  }
}

void SoundUIController::ShowEffectVolume() {
  mSoundAudioSource = ApplyStoredVolume(*soundObjectMusic, SOUNDEFFECTS_PLAYER_PREFS, mSoundVolume);
  if (!mSoundAudioSource || !IsUsableVolume(mSoundVolume)) {
    LogInfo("mSoundAudioSource is wrong or Prefs value is wrong");
  } else if (soundVolumeSlider) {
    soundVolumeSlider->SetValue(mSoundVolume);
  }
}

}  // namespace framework
