#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/storage/data_folder.h"

namespace app {

struct StartupNotice {
  std::string title;
  std::string text;
};

// What the window says, in the user's language, when the app cannot start on its data folder. Started from
// the desktop, nobody reads standard error.
[[nodiscard]] StartupNotice DataFolderNotice(const engine::DataFolderError& error,
                                             const engine::EngineConfig& config);

}  // namespace app
