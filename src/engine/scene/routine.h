#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

struct Fiber;

enum class Resume { WithRoutines, AtEndOfFrame };

// Parks the fiber at `point` until a pass of the given kind finds that `isOver` holds.
void Park(Fiber& fiber, std::coroutine_handle<> point, Resume when, std::function<bool()> isOver);

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  Fiber* fiber = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct PromiseOf : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct PromiseOf<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

template <class Condition>
struct Wait {
  bool await_ready() const { return when == Resume::WithRoutines && isOver(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> point) const {
    Park(*point.promise().fiber, point, when, isOver);
  }
  void await_resume() const noexcept {}

  Condition isOver;
  Resume when = Resume::WithRoutines;
};

struct Moment {
  bool operator()() const;

  long frame = 0;
  double time = 0;
};

}  // namespace detail

// A coroutine that the frame loop resumes. It does nothing until a component starts it or another routine
// awaits it, which also yields its result or its exception.
//
// A routine outlives the call that made it, so it takes its parameters by value and is never a capturing
// lambda. And GCC 12 destroys a lambda or aggregate twice when it is made inside a `co_await` expression:
// one that owns anything (a string, a shared pointer, a function) goes into a variable first.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseOf<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const noexcept {
    frame_.promise().fiber = caller.promise().fiber;
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    return frame_.promise().Take();
  }

 private:
  friend struct detail::Fiber;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

// A started routine, seen from outside. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

  [[nodiscard]] bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Fiber> fiber_;
};

[[nodiscard]] detail::Wait<detail::Moment> NextFrame();
// After this frame is drawn, or the next one when the routine is already there.
[[nodiscard]] detail::Wait<detail::Moment> EndOfFrame();
// Scaled time, and at least one frame.
[[nodiscard]] detail::Wait<detail::Moment> Seconds(float duration);

// Goes on at once if the condition holds, and otherwise asks again every frame.
template <class Condition>
[[nodiscard]] detail::Wait<Condition> Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture the routine's locals by reference");
  return {condition};
}

// Waits for work handed to Workers().
template <class Future>
[[nodiscard]] auto Ready(const Future& future) {
  return Until([&future] {
    using Status = decltype(future.wait_for(std::chrono::seconds(0)));
    return future.wait_for(std::chrono::seconds(0)) == Status::ready;
  });
}

// Waits for a routine that some component runs to finish or be stopped.
Routine Finished(RoutineHandle routine);

}  // namespace engine
