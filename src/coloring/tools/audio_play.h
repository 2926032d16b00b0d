#pragma once

#include "engine/media/audio_source.h"

namespace coloring {

// Plays its object's audio source when the object's collider is pressed.
class AudioPlay : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::AudioSource> audioSource;
};

}  // namespace coloring
