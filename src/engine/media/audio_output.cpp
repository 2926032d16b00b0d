/*
 * Plays decoded clips through SDL_mixer, one mixer channel to each voice. Start makes a Channel
 * that claims the lowest free number in the output's table and frees it when destroyed. The voice
 * refers to that table and calls the mixer in its destructor, so it has to go before the output
 * does.
 */
#include "engine/media/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/core/c_handle.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// 23 ms: a click still feels immediate, and the audio thread seldom wakes.
constexpr int bufferSamples = 1024;

bool OpenDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  constexpr int noFormatChanges = 0;
  if (hasDriver && Mix_OpenAudioDevice(Waveform::sampleRate, AUDIO_S16SYS, Waveform::channels, bufferSamples,
                                       nullptr, noFormatChanges) == 0) {
    return true;
  }
  LogInfo("No sound: {}", SDL_GetError());
  // Undoes the first step when only the second failed, since the destructor does nothing without a
  // device.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

// Keeps its mixer channel to itself, also after the sound has ended.
class AudioOutput::Channel final : public Voice {
 public:
  Channel(std::vector<bool>& isTaken, std::shared_ptr<const Waveform> sound)
      : isTaken_(isTaken),
        number_(static_cast<int>(std::find(isTaken.begin(), isTaken.end(), false) - isTaken.begin())),
        sound_(std::move(sound)) {
    // With no free entry the number equals the table's size, so the mixer is asked for one more
    // channel: a full table of 8 gives number 8 and 9 channels.
    if (number_ == std::ssize(isTaken_)) isTaken_.resize(Mix_AllocateChannels(number_ + 1));
    isTaken_[number_] = true;
  }

  ~Channel() override {
    // Halting comes first, because the chunk and the samples it points into are released right
    // after this body. The chunk does not own the samples; sound_ keeps them alive.
    Mix_HaltChannel(number_);
    isTaken_[number_] = false;
  }

  void Play(bool loop) {
    const auto bytes = std::as_bytes(std::span(sound_->samples));
    // The mixer only reads the samples.
    chunk_.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())), bytes.size()));
    Mix_PlayChannel(number_, chunk_.get(), loop ? -1 : 0);
  }

  void SetVolume(float volume) override {
    Mix_Volume(number_, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
  void SetHeld(bool held) override { held ? Mix_Pause(number_) : Mix_Resume(number_); }
  [[nodiscard]] bool IsOver() const override { return !Mix_Playing(number_); }

 private:
  std::vector<bool>& isTaken_;
  int number_;
  std::shared_ptr<const Waveform> sound_;
  CHandle<Mix_Chunk, Mix_FreeChunk> chunk_;
};

AudioOutput::AudioOutput(bool useDevice) : hasDevice_(useDevice && OpenDevice()) {}

AudioOutput::~AudioOutput() {
  if (!hasDevice_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> AudioOutput::Start(const AudioClip& clip, float volume, bool loop) {
  auto sound = hasDevice_ ? clip.Decoded() : nullptr;
  if (!sound || sound->samples.empty()) return nullptr;
  auto channel = std::make_unique<Channel>(isChannelTaken_, std::move(sound));
  // Set before playing, so that the first samples are not heard at the volume the channel's
  // previous voice left.
  channel->SetVolume(volume);
  channel->Play(loop);
  return channel;
}

}  // namespace engine
