#include "framework/sound/coloring_sound_ui_manager.h"

#include "framework/sound/ob_sound_manager.h"

namespace framework {

void ColoringSoundUIManager::SetBGVolume(float volume) { ObSoundManager::Instance().SetBGMVolume(volume); }

void ColoringSoundUIManager::SetSoundVolume(float volume) {
  ObSoundManager::Instance().SetSoundVolume(volume);
}

void ColoringSoundUIManager::OnEnable() {
  bgVolumeChanges_ = bgVolumeSlider->onValueChanged.Subscribe([this](float volume) { SetBGVolume(volume); });
  soundVolumeChanges_ =
      soundVolumeSlider->onValueChanged.Subscribe([this](float volume) { SetSoundVolume(volume); });
}

void ColoringSoundUIManager::Start() {
  const float musicVolume = ObSoundManager::Instance().BGVolume();
  bgVolumeSlider->SetValue(musicVolume);
  // The music starts at full volume, and a slider that already stands at the stored one reports no change.
  SetBGVolume(musicVolume);
  soundVolumeSlider->SetValue(ObSoundManager::Instance().SoundVolume());
}

void ColoringSoundUIManager::OnDisable() {
  bgVolumeChanges_.Cancel();
  soundVolumeChanges_.Cancel();
}

}  // namespace framework
