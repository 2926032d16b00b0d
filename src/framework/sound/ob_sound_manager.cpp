/*
 * Plays effects and music on sources borrowed from an AudioSourceContainer. An effect takes
 * whichever source is free and reads the stored volume as it starts. Music holds on to one source,
 * so a new track replaces the old one. Awake creates the container and must run before music or
 * its volume is touched.
 */
#include "framework/sound/ob_sound_manager.h"

#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"

namespace framework {

using namespace engine;

namespace {

void PlayOn(AudioSource& source, AudioClipPtr clip, float volume, bool loop) {
  // The pool clears only the clip, so volume and loop may still be those of the last sound and are
  // set every time.
  source.clip = std::move(clip);
  source.volume = volume;
  source.loop = loop;
  source.Play();
}

}  // namespace

Handle<AudioSource> ObSoundManager::PlaySound(AudioClipPtr playClip, float /*volume*/, bool loop) {
  // Checked before a source is taken, so a missing clip leaves the pool untouched.
  if (!m_audioSourceContainer || !playClip) return nullptr;
  AudioSource& source = m_audioSourceContainer->GetActiveAudioSource();
  PlayOn(source, std::move(playClip), SoundVolume(), loop);
  return source;
}

void ObSoundManager::PlayBGM(AudioClipPtr playClip, float volume) {
  PlayOn(MusicSource(), std::move(playClip), volume, true);
  // A source that was taken earlier only to set its volume has since been freed: no click may get it now.
  m_audioSourceContainer->UpdateAudioPool();
}

float ObSoundManager::BGVolume() const {
  return Preferences().GetFloat(ColoringParameters::BGVolume, BGVOLUME);
}

float ObSoundManager::SoundVolume() const {
  return Preferences().GetFloat(ColoringParameters::EffectVolume, SOUNDVOLUME);
}

void ObSoundManager::SetBGMVolume(float volume) {
  Preferences().SetFloat(ColoringParameters::BGVolume, volume);
  MusicSource().volume = volume;
}

void ObSoundManager::SetSoundVolume(float volume) {
  // Effects that are already playing keep their volume; the next PlaySound reads the new one.
  Preferences().SetFloat(ColoringParameters::EffectVolume, volume);
}

void ObSoundManager::Awake() {
  SceneSingleton::Awake();
  m_audioSourceContainer = Owner().AddChild("AudioSourceContainer").Add<AudioSourceContainer>();
}

AudioSource& ObSoundManager::MusicSource() {
  if (!m_bgmAudioSource) m_bgmAudioSource = m_audioSourceContainer->GetActiveAudioSource();
  return *m_bgmAudioSource;
}

}  // namespace framework
