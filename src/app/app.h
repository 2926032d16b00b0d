#pragma once

#include <functional>

#include "app/options.h"
#include "engine/storage/data_folder.h"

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

// Says to the user, beyond standard error, why the app could not start on its data folder.
using DataFolderReport = std::function<void(const engine::DataFolderError& error, const Options& options)>;

// The frame of a program's main function: reads the options and turns a failure into a line and an exit
// status, and an unusable data folder into a report as well.
int Main(int argc, const char* const* argv, const std::function<int(Options)>& run,
         const DataFolderReport& report = {});

}  // namespace app
