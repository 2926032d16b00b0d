#pragma once

#include <string>
#include <vector>

#include "engine/media/audio_source.h"

namespace support {

// Notes each sound that begins while it lives: the clip's name and the volume at that moment.
class SoundRecord {
 public:
  using Sound = std::pair<std::string, float>;

  [[nodiscard]] const std::vector<Sound>& Sounds() const { return sounds_; }

 private:
  std::vector<Sound> sounds_;
  engine::Subscription subscription_ = engine::Audio().played.Subscribe(
      [this](const engine::AudioSource& source) { sounds_.emplace_back(source.clip->name, source.volume); });
};

}  // namespace support
