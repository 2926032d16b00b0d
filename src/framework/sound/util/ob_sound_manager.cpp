/*
 * Plays effects on recycled sources and each music track on a source of its own. PlaySoundOnce
 * takes an idle source from audiosPool, or a new one, and puts it back once the sound has ended.
 * Music sources wait in audioBGMPool, oldest first, where the pause, stop and fade calls find
 * them. Clips named by path go through ClipAt, which remembers them. Awake must run first, because
 * it records the object that new effect sources are added to.
 */
#include "framework/sound/util/ob_sound_manager.h"

#include "engine/scene/clock.h"
#include "framework/app/ob_resource_loader.h"

namespace framework::util {

using namespace engine;

namespace {

Handle<AudioSource> TakeOldest(std::deque<Handle<AudioSource>>& queue) {
  if (queue.empty()) return nullptr;
  const Handle<AudioSource> oldest = queue.front();
  queue.pop_front();
  return oldest;
}

void DiscardAll(std::deque<Handle<AudioSource>>& queue) {
  // The queue is emptied before the loop, so it holds none of the sources destroyed here.
  for (const auto& source : std::exchange(queue, {})) {
    source->Stop();
    source->clip = nullptr;
    source->Destroy();
  }
}

}  // namespace

void ObSoundManager::PlaySound(AudioClipPtr clip, float volume) {
  StartRoutine(PlaySoundOnce(std::move(clip), volume));
}

void ObSoundManager::PlaySound(const std::string& path, float volume) { PlaySound(ClipAt(path), volume); }

Routine ObSoundManager::PlaySoundOnce(AudioClipPtr clip, float volume) {
  const Handle<AudioSource> source = PopFromPool();
  source->clip = std::move(clip);
  source->volume = volume;
  source->Play();
  // A source that is destroyed in mid-sound ends the wait too.
  co_await Until([&source] { return !source || !source->IsPlaying(); });
  // PushToPool disables a source, so one that was already pushed back during the wait is not
  // queued a second time.
  if (source && source->IsEnabled()) PushToPool(*source);
  co_await NextFrame();
}

Routine ObSoundManager::PlaySoundASync(AudioClipPtr clip) {
  // On the player itself, so that the source comes back even if the caller goes.
  const RoutineHandle playing = StartRoutine(PlaySoundOnce(std::move(clip), 1));
  co_await Finished(playing);
}

Routine ObSoundManager::PlaySoundASync(const std::string& path) { return PlaySoundASync(ClipAt(path)); }

void ObSoundManager::PlayBGM(AudioClipPtr clip) { PlayOnNewSource(std::move(clip), 1, true); }

void ObSoundManager::PlayBGM(const std::string& path) { PlayBGM(ClipAt(path)); }

void ObSoundManager::PlayFadeIO(const std::string& path, bool isBGM) {
  StartRoutine(CorSoundFadeInOut(path, isBGM));
}

void ObSoundManager::PauseBGM() {
  if (!audioBGMPool.empty()) audioBGMPool.front()->Pause();
}

void ObSoundManager::ResumeBGM() {
  if (!audioBGMPool.empty()) audioBGMPool.front()->Resume();
}

std::string ObSoundManager::GetNameBGM() const {
  // No music and music without a clip both give an empty name.
  const AudioClipPtr clip = audioBGMPool.empty() ? nullptr : audioBGMPool.front()->clip;
  return clip ? clip->name : "";
}

void ObSoundManager::StopBGM() { DiscardAll(audioBGMPool); }

void ObSoundManager::StopAllSound() {
  StopBGM();
  DiscardAll(audiosPool);
}

void ObSoundManager::MuteAllSound(bool isMute) {
  for (const SourceQueue* queue : {&audioBGMPool, &audiosPool}) {
    for (const auto& source : *queue) source->mute = isMute;
  }
}

AudioSource& ObSoundManager::PopFromPool() {
  const Handle<AudioSource> idle = TakeOldest(audiosPool);
  // The handle is empty if the pool was empty or if the idle source has since been destroyed.
  // Either way a new source is made.
  if (!idle) return soundObj->Add<AudioSource>();
  idle->SetEnabled(true);
  return *idle;
}

void ObSoundManager::PushToPool(AudioSource& audioSuource) {
  audioSuource.clip = nullptr;
  audioSuource.SetEnabled(false);
  audiosPool.emplace_back(audioSuource);
}

void ObSoundManager::Awake() {
  SceneSingleton::Awake();
  soundObj = Owner();
}

AudioClipPtr ObSoundManager::ClipAt(const std::string& path) {
  // One lookup serves both cases: a known path is left alone, and a new one gets an empty entry
  // that is filled next. After UnLoadSound, the path counts as new and is loaded again.
  const auto [entry, isNew] = memorizedClip.try_emplace(path);
  if (isNew) entry->second = ObResourceLoader::Load<const AudioClip>(path);
  return entry->second;
}

AudioSource& ObSoundManager::PlayOnNewSource(AudioClipPtr clip, float volume, bool isBGM) {
  AudioSource& source = Owner().Add<AudioSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  source.loop = isBGM;
  source.Play();
  (isBGM ? audioBGMPool : audiosPool).emplace_back(source);
  return source;
}

// Either source may be stopped and destroyed while it fades.
Routine ObSoundManager::CorSoundFadeInOut(std::string path, bool isBGM) {
  // Once out of the queue, the fading track is no longer reached by PauseBGM, GetNameBGM or
  // StopBGM.
  const Handle<AudioSource> previous = TakeOldest(audioBGMPool);
  const Handle<AudioSource> next = PlayOnNewSource(ClipAt(path), 0, isBGM);
  // With steady frames of 0.25 s, t takes the values 0, 0.25, 0.5, 0.75 and 1, so the old track
  // falls from 1 to 0 while the new one rises from 0 to 1.
  for (float t = 0; t <= 1;) {
    if (previous) previous->volume = 1 - t;
    if (next) next->volume = t;
    t += Time().Delta();
    co_await NextFrame();
  }
  if (previous) previous->Destroy();
}

}  // namespace framework::util
