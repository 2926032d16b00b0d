#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/web/web.h"

namespace fuzz {

// A simulated engine on a fresh data folder, for the readers that log, read settings or keep preferences.
// The first call makes it; it lasts as long as the process, and takes its folder with it.
inline engine::Engine& SimulatedEngine() {
  struct Running {
    // Offline, so that no address that the input names is ever asked.
    Running() : folder(MakeFolder()), engine({.dataFolder = folder / "data", .simulated = true}) {
      engine::Web().SetOffline(true);
    }
    ~Running() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }

    static std::filesystem::path MakeFolder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "coloring-fuzz-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      return pattern;
    }

    std::filesystem::path folder;
    engine::Engine engine;
  };
  static Running running;
  return running.engine;
}

// Runs a routine for at most some frames, and ends it if it is not over by then.
inline void RunRoutine(engine::Routine routine) {
  struct Runner : engine::Component {};
  engine::Engine& running = SimulatedEngine();
  engine::Object& runner = engine::Scenes().Persistent().AddChild("runner");
  const engine::RoutineHandle handle = runner.Add<Runner>().StartRoutine(std::move(routine));
  for (int frame = 0; frame < 20 && handle.IsRunning(); ++frame) running.Frame();
  runner.Destroy();
  running.Frame();
}

}  // namespace fuzz
