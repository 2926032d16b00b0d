/*
 * Keeps lists of components to start, components to update and parked routines, and walks one of
 * them in each pass. Updates and routines added during a pass wait for the next one, while
 * RunStarts also reaches components enlisted by a Start.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/fiber.h"

namespace engine {

void Scheduler::Enlist(Component& component) {
  // A component enabled twice before its start is listed twice; RunStarts skips the second entry.
  if (!component.started_) starting_.emplace_back(component);
  if (component.hasUpdates_ && !std::exchange(component.enlisted_, true)) updating_.emplace_back(component);
}

RoutineHandle Scheduler::Begin(Routine routine) {
  const auto fiber = std::make_shared<detail::Fiber>(std::move(routine));
  fiber->Step();
  if (fiber->IsRunning()) fibers_.push_back(fiber);
  return RoutineHandle(fiber);
}

// The passes go by index because callbacks add to the lists.

void Scheduler::RunStarts() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    // A component disabled by now leaves the list with `started_` still false, so Enlist queues it
    // again.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    Guarded([&] { component->Start(); });
  }
  starting_.clear();
}

void Scheduler::Call(void (Component::*step)()) {
  std::erase_if(updating_, [](const Handle<Component>& component) {
    // Clearing the mark lets Enlist add the component again when it is next enabled.
    if (component && !component->running_) component->enlisted_ = false;
    return !component || !component->enlisted_;
  });
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component& component = *updating_[i];
    if (component.running_ && component.started_) Guarded([&] { (component.*step)(); });
  }
}

void Scheduler::ResumeAll(detail::Resume pass) {
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) fibers_[i]->StepIfDue(pass);
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsRunning(); });
}

}  // namespace engine
