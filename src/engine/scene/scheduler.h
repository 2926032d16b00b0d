#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Decides when components and routines run. The frame loop calls each pass in turn.
class Scheduler {
 public:
  // The component was enabled: it starts if it has not yet, and is updated from then on.
  void Enlist(Component& component);
  // Runs the routine up to its first wait.
  RoutineHandle Begin(Routine routine);

  void RunStarts();
  void RunFixedUpdates() { Call(&Component::FixedUpdate); }
  void RunUpdates() { Call(&Component::Update); }
  void RunRoutines() { ResumeAll(detail::Resume::WithRoutines); }
  void RunEndOfFrameRoutines() { ResumeAll(detail::Resume::AtEndOfFrame); }

 private:
  void Call(void (Component::*step)());
  void ResumeAll(detail::Resume pass);

  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<std::shared_ptr<detail::Fiber>> fibers_;
};

Scheduler& Schedule();

}  // namespace engine
