#pragma once

#include <stdexcept>

namespace engine {

// The app cannot start as it was asked to. The message is one line for the user that names the cause.
class StartupError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace engine
