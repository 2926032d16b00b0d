#pragma once

#include "framework/app/scene_singleton.h"
#include "framework/sound/audio_source_container.h"

namespace framework {

// The player behind ColoringSoundManager, and the keeper of the two stored volumes.
class ObSoundManager : public SceneSingleton<ObSoundManager> {
 public:
  static constexpr auto fullName = "Coloring.TEST.ObSoundManager";
  // Until the user chooses others.
  static constexpr float BGVOLUME = 0.5f;
  static constexpr float SOUNDVOLUME = 0.5f;

  // Always at the stored effect volume, whatever `volume` says. None without a clip.
  engine::Handle<engine::AudioSource> PlaySound(engine::AudioClipPtr playClip, float volume, bool loop);
  void PlayBGM(engine::AudioClipPtr playClip, float volume);

  [[nodiscard]] float BGVolume() const;
  [[nodiscard]] float SoundVolume() const;
  // Also changes the music that is playing.
  void SetBGMVolume(float volume);
  void SetSoundVolume(float volume);

  void Awake() override;

 private:
  engine::AudioSource& MusicSource();

  engine::Handle<AudioSourceContainer> m_audioSourceContainer;
  engine::Handle<engine::AudioSource> m_bgmAudioSource;
};

}  // namespace framework
