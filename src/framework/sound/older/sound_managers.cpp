/*
 * Gives the stored volumes to sources found by tag or listed in the scene. The two tag-based
 * managers keep the source that Start finds, and their mute calls do nothing until there is one.
 */
#include "framework/sound/older/sound_managers.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"

namespace framework {

using namespace engine;

Handle<AudioSource> ApplyStoredVolume(const Object& object, const char* key, float& volume) {
  // Written even if the object has no source or the value is not usable, so the caller's field
  // shows what was stored.
  volume = Preferences().GetFloat(key);
  auto* source = object.Get<AudioSource>();
  // A value of -1 or less leaves the source at its own volume, while 0 is applied and silences it.
  if (source && IsUsableVolume(volume)) source->volume = volume;
  return source;
}

void SoundManager::MuteAllSoundEffects(bool turnonSound) {
  if (mBGAudioSource) mBGAudioSource->mute = turnonSound;
}

void SoundManager::Start() {
  musicObject = Scenes().FindWithTag(musicSourceTag);
  if (musicObject) mBGAudioSource = ApplyStoredVolume(*musicObject, BG_PLAYER_PREFS, mBGVolume);
}

void SoundEffectSoundManager::MuteAllSoundEffects(bool turnonSound) {
  if (mSoundAudioSource) mSoundAudioSource->mute = turnonSound;
}

void SoundEffectSoundManager::Start() {
  musicObject = Scenes().FindWithTag(effectSourceTag);
  if (musicObject) mSoundAudioSource = ApplyStoredVolume(*musicObject, BG_PLAYER_PREFS, mSoundVolume);
}

void PaletteSoundManager::MuteAllSoundEffects(bool turnonSound) {
  // Goes by the volume that Start read; before Start, the initial 1 passes.
  if (!IsUsableVolume(mSoundVolume)) return;
  for (const auto& source : soundEffects) source->mute = turnonSound;
}

void PaletteSoundManager::Start() {
  mSoundVolume = Preferences().GetFloat(SOUNDEFFECTS_PLAYER_PREFS);
  if (!IsUsableVolume(mSoundVolume)) return;
  for (const auto& source : soundEffects) source->volume = mSoundVolume;
}

}  // namespace framework
