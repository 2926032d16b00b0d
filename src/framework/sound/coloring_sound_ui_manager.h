#pragma once

#include "engine/ui/selectable.h"

namespace framework {

// Ties two sliders, each from 0 to 1, to the stored volumes.
class ColoringSoundUIManager : public engine::Component {
 public:
  engine::Handle<engine::Slider> bgVolumeSlider;
  engine::Handle<engine::Slider> soundVolumeSlider;

  void SetBGVolume(float volume);
  void SetSoundVolume(float volume);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Subscription bgVolumeChanges_;
  engine::Subscription soundVolumeChanges_;
};

}  // namespace framework
