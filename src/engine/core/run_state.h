#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(std::function<void()> reset);
}

// Forgets every RunState, the one first used last going first. The engine calls it when it ends.
void ResetRunStates();

// A static variable that starts afresh with each engine, so that the app can be quit and relaunched inside
// one process. The value is made on first use. Main thread only.
//
//   static inline RunState<bool> isMandala;
//   static Catalogue& Instance() { static RunState<Catalogue> instance; return *instance; }
template <class T>
class RunState {
 public:
  RunState() : make_([](std::optional<T>& value) { value.emplace(); }) {}

  template <std::convertible_to<T> Initial>
  explicit RunState(Initial initial)
      : make_([initial](std::optional<T>& value) { value.emplace(initial); }) {}

  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  T& operator*() {
    if (!value_) {
      make_(value_);
      detail::AtEndOfRun([this] { value_.reset(); });
    }
    return *value_;
  }

  T* operator->() { return &**this; }

 private:
  std::function<void(std::optional<T>&)> make_;
  std::optional<T> value_;
};

}  // namespace engine
