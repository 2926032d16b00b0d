#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

// Logs and records an exception that left a callback or a routine.
void ReportEscape(const std::exception_ptr& error) noexcept;

// The messages of the escapes since the last call. The driver and the tests count each as a failure.
[[nodiscard]] std::vector<std::string> TakeEscapes();

// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    ReportEscape(std::current_exception());
  }
}

}  // namespace engine
