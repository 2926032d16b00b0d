/*
 * Recycles audio sources: handing one out marks it busy, and a routine begun in Awake sweeps the
 * pool every frame and frees those with no clip or a finished one.
 */
#include "framework/sound/audio_source_container.h"

#include "engine/scene/object.h"

namespace framework {

using namespace engine;

void AudioSourceData::ResetAudioSourceData() {
  m_audioSource->clip = nullptr;
  m_isActive = true;
}

void AudioSourceData::UpdateAudioSourceData() {
  const AudioSource& source = *m_audioSource;
  // The position decides, not whether the source is playing, so one that is paused halfway stays
  // busy.
  if (source.clip && source.Position() < source.clip->Length()) {
    SetDisabled();
  } else {
    ResetAudioSourceData();
  }
}

AudioSource& AudioSourceContainer::GetActiveAudioSource() {
  const auto free = std::ranges::find_if(m_lstAudioSourcePool, &AudioSourceData::IsActive);
  AudioSourceData& entry =
      free != m_lstAudioSourcePool.end() ? *free : m_lstAudioSourcePool.emplace_back(CreateAudioSourceData());
  // The mark lasts only until the next sweep unless the source has a clip by then.
  entry.SetDisabled();
  return entry.GetAudioSource();
}

AudioSourceData AudioSourceContainer::CreateAudioSourceData() {
  return AudioSourceData(Owner().Add<AudioSource>());
}

void AudioSourceContainer::UpdateAudioPool() {
  for (AudioSourceData& entry : m_lstAudioSourcePool) entry.UpdateAudioSourceData();
}

void AudioSourceContainer::Awake() { m_corUpdate = StartRoutine(KeepUpdating()); }

Routine AudioSourceContainer::KeepUpdating() {
  while (true) {
    UpdateAudioPool();
    co_await NextFrame();
  }
}

}  // namespace framework
