#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as the speaker takes it: left and right samples in turn.
struct Waveform {
  static constexpr int sampleRate = 44100;
  static constexpr int channels = 2;

  std::vector<std::int16_t> samples;
};

// A sound file. Loading it is cheap: it is decoded only when it is to be heard.
class AudioClip {
 public:
  // Throws std::runtime_error for a file that holds no sound.
  explicit AudioClip(std::filesystem::path file);

  // The file's name without its extension.
  std::string name;

  // In seconds.
  [[nodiscard]] float Length() const { return length_; }
  // The first call sets a worker to decode the file; none until it has.
  [[nodiscard]] std::shared_ptr<const Waveform> Decoded() const;

 private:
  std::filesystem::path file_;
  float length_;
  mutable std::shared_future<std::shared_ptr<const Waveform>> decoded_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
