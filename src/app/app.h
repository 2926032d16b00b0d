#pragma once

#include <functional>

#include "app/options.h"

namespace app {

// The whole app, wired together and standing in its first scene before the first frame.
class App {
 public:
  // Throws StartupError.
  explicit App(const Options& options);

  [[nodiscard]] engine::Engine& Engine() { return engine_; }

 private:
  engine::Engine engine_;
};

// The frame of a program's main function: reads the options and turns a failure into a line and an exit
// status.
int Main(int argc, const char* const* argv, const std::function<int(Options)>& run);

}  // namespace app
