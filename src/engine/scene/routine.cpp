/*
 * Runs coroutines in steps. Park notes where a fiber waits, in which pass it may go on and what
 * has to hold; StepIfDue checks both and resumes it at that point. Handles refer to fibers weakly,
 * so one whose fiber is gone reports that it is not running.
 */
#include "engine/scene/routine.h"

#include "engine/core/guard.h"
#include "engine/scene/clock.h"
#include "engine/scene/fiber.h"

namespace engine {
namespace detail {

Fiber::Fiber(Routine started) : routine(std::move(started)), point(routine->frame_) {
  routine->frame_.promise().fiber = this;
}

void Fiber::Step() {
  executing = true;
  point.resume();
  executing = false;
  if (const auto& error = routine->frame_.promise().error) ReportEscape(error);
  if (stopped || routine->frame_.done()) Stop();
}

void Fiber::StepIfDue(Resume pass) {
  if (stopped || when != pass) return;
  try {
    if (!isOver()) return;
  } catch (...) {
    ReportEscape(std::current_exception());
    Stop();
  }
  if (!stopped) Step();
}

void Fiber::Stop() {
  stopped = true;
  // A frame cannot be destroyed from within its own step, so Step calls this again afterwards.
  if (!executing) routine.reset();
}

void Park(Fiber& fiber, std::coroutine_handle<> point, Resume when, std::function<bool()> isOver) {
  fiber.point = point;
  fiber.when = when;
  fiber.isOver = std::move(isOver);
}

bool Moment::operator()() const { return Time().FrameCount() >= frame && Time().Now() >= time; }

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  const auto fiber = fiber_.lock();
  return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto fiber = fiber_.lock()) fiber->Stop();
}

detail::Wait<detail::Moment> NextFrame() { return {{Time().FrameCount() + 1}}; }

detail::Wait<detail::Moment> EndOfFrame() { return {{}, detail::Resume::AtEndOfFrame}; }

detail::Wait<detail::Moment> Seconds(float duration) {
  // Both must hold, so even a wait of zero seconds lasts until the next frame.
  return {{Time().FrameCount() + 1, Time().Now() + duration}};
}

Routine Finished(RoutineHandle routine) {
  // The parameter lives in this coroutine's frame, so the reference holds throughout the wait.
  co_await Until([&routine] { return !routine.IsRunning(); });
}

}  // namespace engine
