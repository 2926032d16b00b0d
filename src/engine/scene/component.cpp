/*
 * Takes a component through waking, running and finishing, and ties its routines to that life.
 * SetEnabled and Finish set a flag, then leave FollowActivity to work out whether the component
 * should run and to call OnEnable or OnDisable if that has changed. Once finished, it starts no
 * more routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"

namespace engine {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->IsActiveInHierarchy() || finished_) return {};
  RoutineHandle started = Schedule().Begin(std::move(routine));
  if (!owner_->IsActiveInHierarchy()) started.Stop();  // Its first step deactivated the object.
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
  return routines_.emplace_back(std::move(started));
}

void Component::StopAllRoutines() {
  // The list is emptied first, so stopping a routine cannot change it under the loop.
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Destroy() { Scenes().DestroyLater(*this); }

void Component::WakeIfActive() {
  if (owner_->IsActiveInHierarchy() && !std::exchange(awake_, true)) Guarded([this] { Awake(); });
}

// Compares what is with what should be, so it stays right when a callback switches objects on and off.
void Component::FollowActivity() {
  if (!owner_->IsActiveInHierarchy()) StopAllRoutines();
  const bool shouldRun = awake_ && enabled_ && !finished_ && owner_->IsActiveInHierarchy();
  // The flag changes before the callback, so a nested call compares with the new state.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) Schedule().Enlist(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  StopAllRoutines();
  FollowActivity();
  if (awake_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
