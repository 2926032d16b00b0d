#pragma once

#include "engine/scene/routine.h"

namespace engine::detail {

// A started routine together with the chain of routines it awaits, the innermost of which is parked.
struct Fiber {
  explicit Fiber(Routine started);

  [[nodiscard]] bool IsRunning() const { return !stopped; }
  void Step();
  void StepIfDue(Resume pass);
  void Stop();

  std::optional<Routine> routine;
  std::coroutine_handle<> point;
  Resume when = Resume::WithRoutines;
  std::function<bool()> isOver;
  bool executing = false;
  bool stopped = false;
};

}  // namespace engine::detail
