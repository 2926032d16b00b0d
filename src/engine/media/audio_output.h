#pragma once

#include <memory>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/scene/event.h"

namespace engine {

class AudioSource;

// One sound on its way to the speaker. Destroying it cuts the sound off.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetHeld(bool held) = 0;
  [[nodiscard]] virtual bool IsOver() const = 0;
};

// The sound device. Having none is no error: everything plays as usual, unheard.
class AudioOutput {
 public:
  explicit AudioOutput(bool useDevice);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // None without a device, and while the clip is still being decoded. A voice must not outlive the output.
  [[nodiscard]] std::unique_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop);

  // A source began to play, with or without a device.
  Event<const AudioSource&> played;

 private:
  class Channel;

  bool hasDevice_ = false;
  std::vector<bool> isChannelTaken_;
};

AudioOutput& Audio();

}  // namespace engine
