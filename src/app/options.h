#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace app {

struct Options {
  engine::EngineConfig engine;
  std::string firstScene = "IntroScene";
  // Takes the older start-up and screens.
  bool older = false;
  // The link that the app was opened with, if any.
  std::string deepLink;
};

// None when the arguments only asked for help or the version, which is then printed. Throws StartupError.
[[nodiscard]] std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace app
