#pragma once

#include "engine/media/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time, whatever the time scale. It waits while the app is paused, and stops when
// disabled.
class AudioSource : public Component {
 public:
  // These two are read when playing begins.
  AudioClipPtr clip;
  bool loop = false;
  // These two also change a sound that is playing.
  float volume = 1;
  bool mute = false;
  bool playOnAwake = false;

  // From the beginning. Without a clip, or when disabled, it only stops.
  void Play();
  void Pause() { isPaused_ = true; }
  void Resume() { isPaused_ = false; }
  void Stop();

  [[nodiscard]] bool IsPlaying() const { return playback_.IsRunning() && !isPaused_; }
  // Seconds into the clip: its length once it has played to the end, 0 once it was stopped.
  [[nodiscard]] float Position() const { return position_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  Routine Playback(AudioClipPtr sound, bool looping);
  [[nodiscard]] bool IsHeld() const;
  [[nodiscard]] float HeardVolume() const { return mute ? 0 : volume; }
  void SteerVoice();

  RoutineHandle playback_;
  std::unique_ptr<Voice> voice_;
  float position_ = 0;
  bool isPaused_ = false;
};

}  // namespace engine
