#pragma once

#include <vector>

#include "engine/media/audio_source.h"

namespace framework {

// One source of the pool. "Active" means free to be handed out.
class AudioSourceData {
 public:
  explicit AudioSourceData(engine::AudioSource& source) : m_audioSource(source) {}

  [[nodiscard]] bool IsActive() const { return m_isActive; }
  [[nodiscard]] engine::AudioSource& GetAudioSource() const { return *m_audioSource; }

  void SetDisabled() { m_isActive = false; }
  void ResetAudioSourceData();
  // Frees the source once its clip has played to the end, which a looping one never does.
  void UpdateAudioSourceData();

 private:
  bool m_isActive = true;
  engine::Handle<engine::AudioSource> m_audioSource;
};

// A pool of audio sources that grows to the most sounds ever heard at once.
class AudioSourceContainer : public engine::Component {
 public:
  // A free source, now marked busy.
  engine::AudioSource& GetActiveAudioSource();
  [[nodiscard]] const std::vector<AudioSourceData>& GetAllAudioSource() const { return m_lstAudioSourcePool; }
  // A new source that is not yet in the pool.
  [[nodiscard]] AudioSourceData CreateAudioSourceData();
  void UpdateAudioPool();

  void Awake() override;

 private:
  engine::Routine KeepUpdating();

  std::vector<AudioSourceData> m_lstAudioSourcePool;
  engine::RoutineHandle m_corUpdate;
};

}  // namespace framework
