#include "engine/media/audio_source.h"

#include <cmath>

#include "engine/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (!clip || !IsEnabled()) return;
  playback_ = StartRoutine(Playback(clip, loop));
  if (playback_.IsRunning()) Audio().played.Raise(*this);
}

void AudioSource::Stop() {
  playback_.Stop();
  voice_.reset();
  position_ = 0;
  isPaused_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// At once, since a paused app may run no more frames.
void AudioSource::OnApplicationPause(bool /*paused*/) { SteerVoice(); }

// The speaker follows at the end of each frame, so a volume set just after Play() counts from the first
// sample.
Routine AudioSource::Playback(AudioClipPtr sound, bool looping) {
  const float length = sound->Length();
  while (position_ < length || (voice_ && !voice_->IsOver())) {
    co_await EndOfFrame();
    SteerVoice();
    if (IsHeld()) continue;
    if (!voice_) voice_ = Audio().Start(*sound, HeardVolume(), looping);
    position_ += Time().UnscaledDelta();
    position_ = looping ? std::fmod(position_, length) : std::min(position_, length);
  }
  voice_.reset();
}

bool AudioSource::IsHeld() const { return isPaused_ || Application().IsPaused(); }

void AudioSource::SteerVoice() {
  if (!voice_) return;
  voice_->SetVolume(HeardVolume());
  voice_->SetHeld(IsHeld());
}

}  // namespace engine
