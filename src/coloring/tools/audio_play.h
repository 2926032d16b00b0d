#pragma once

#include "engine/media/audio_source.h"
#include "engine/ui/pointers.h"

namespace coloring {

// Plays its object's audio source when the object's collider is pressed.
class AudioPlay : public engine::Component, public engine::PressHandler {
 public:
  void Start() override { audioSource = Owner().Get<engine::AudioSource>(); }
  void OnPointerDown(const engine::Touch& /*touch*/) override {
    if (audioSource) audioSource->Play();
  }

 private:
  engine::Handle<engine::AudioSource> audioSource;
};

}  // namespace coloring
