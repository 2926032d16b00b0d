/*
 * Finds the audio source on its own object at the start, then plays it for each touch that begins
 * on a collider of that object.
 */
#include "coloring/tools/audio_play.h"

#include "engine/input/input.h"
#include "engine/ui/camera.h"

namespace coloring {

using namespace engine;

void AudioPlay::Start() { audioSource = Owner().Get<AudioSource>(); }

void AudioPlay::Update() {
  for (const Touch& touch : Input().Touches()) {
    if (touch.phase != TouchPhase::Began || !audioSource) continue;
    const auto hit = MainCamera().Raycast(touch.position);
    if (hit && &hit->collider->Owner() == &Owner()) audioSource->Play();
  }
}

}  // namespace coloring
