/*
 * Finds clips by name in two lists and hands them to ObSoundManager, which does the playing. Both
 * lists share one cache, filled on the first hit.
 */
#include "framework/sound/coloring_sound_manager.h"

#include "framework/sound/ob_sound_manager.h"

namespace framework {

using namespace engine;

AudioClipPtr SoundData::GetAudioClip(std::string_view clipName) {
  // An empty list gives null even for a name that the shared cache already holds from the other
  // list.
  return m_lstAudioClip.empty() ? nullptr : FindClipInList(m_lstAudioClip, clipName);
}

AudioClipPtr SoundData::GetBGMClip(std::string_view clipName) {
  return m_lstBGM.empty() ? nullptr : FindClipInList(m_lstBGM, clipName);
}

AudioClipPtr SoundData::FindClipInList(const Clips& list, std::string_view clipName) {
  if (const auto cached = m_diCachingAudioClip.find(clipName); cached != m_diCachingAudioClip.end())
    return cached->second;
  for (const AudioClipPtr& clip : list) {
    // Null entries are skipped, and misses are not cached, so a clip added later is still found.
    if (clip && clip->name == clipName) return m_diCachingAudioClip[clip->name] = clip;
  }
  return nullptr;
}

void ColoringSoundManager::PlaySound(std::string_view clipName) {
  ObSoundManager::Instance().PlaySound(soundData.GetAudioClip(clipName), 0, false);
}

void ColoringSoundManager::PlayBGM(std::string_view clipName) {
  if (std::exchange(isPlayBGM, true)) return;
  ObSoundManager::Instance().PlayBGM(soundData.GetBGMClip(clipName), 1);
}

void ColoringSoundManager::Awake() {
  // A later instance does not replace the first, though it too is kept across scenes.
  if (!instance) instance = this;
  Owner().KeepAcrossScenes();
}

void PlayButtonSound() {
  if (const auto facade = ColoringSoundManager::Instance()) facade->PlaySound(SoundParameter::ButtonSound);
}

}  // namespace framework
