#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/media/audio_source.h"
#include "framework/app/scene_singleton.h"

namespace framework::util {

// The framework's own player, for clips named by their resource path. It knows nothing of the stored volumes.
class ObSoundManager : public SceneSingleton<ObSoundManager> {
 public:
  static constexpr auto fullName = "Orbelune.Util.ObSoundManager";

  void PlaySound(engine::AudioClipPtr clip, float volume);
  void PlaySound(const std::string& path, float volume);
  // Each ends a frame after its sound.
  engine::Routine PlaySoundOnce(engine::AudioClipPtr clip, float volume);
  engine::Routine PlaySoundASync(engine::AudioClipPtr clip);
  engine::Routine PlaySoundASync(const std::string& path);

  // Earlier music plays on.
  void PlayBGM(engine::AudioClipPtr clip);
  void PlayBGM(const std::string& path);
  // Fades the oldest music out and the clip in, over one second.
  void PlayFadeIO(const std::string& path, bool isBGM);
  // These three mean the oldest music.
  void PauseBGM();
  void ResumeBGM();
  [[nodiscard]] std::string GetNameBGM() const;
  void StopBGM();

  // Neither reaches an effect that is playing.
  void StopAllSound();
  void MuteAllSound(bool isMute);

  void UnLoadSound(const std::string& path) { memorizedClip.erase(path); }

  engine::AudioSource& PopFromPool();
  void PushToPool(engine::AudioSource& audioSuource);

  void Awake() override;

 private:
  using SourceQueue = std::deque<engine::Handle<engine::AudioSource>>;

  engine::AudioClipPtr ClipAt(const std::string& path);
  engine::AudioSource& PlayOnNewSource(engine::AudioClipPtr clip, float volume, bool isBGM);
  engine::Routine CorSoundFadeInOut(std::string path, bool isBGM);

  static inline engine::Handle<engine::Object> soundObj;

  // A path that failed to load is remembered too, with no clip.
  std::map<std::string, engine::AudioClipPtr> memorizedClip;
  SourceQueue audioBGMPool;
  // Idle effect sources.
  SourceQueue audiosPool;
};

}  // namespace framework::util
