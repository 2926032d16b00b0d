#pragma once

#include <filesystem>
#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/routine.h"

namespace framework {

// The patch step of every start: fetches the version file (or reads the copy of the last fetch), raises the
// update and notice alerts and fetches the content list, all into ObPatchDataContainer.
class ObPatcherModule {
 public:
  // The whole step. A version file that cannot be read ends it early, with a log line, never with an
  // exception for the caller.
  static engine::Routine ObPatchInit();
  // Fetches or reads the version file into strVersionFileText. On a first launch without a network it tells
  // the user, whose button quits the app.
  static engine::Routine RunPatch();
  static engine::Task<bool> CheckVersionFileWhenFirstOpen(std::filesystem::path versionFile);

  // The network check: whether the host of the setting "networkCheckHost" (which may add a port) has an
  // address. Nothing caches the answer.
  static engine::Task<bool> GetNetworkState();
  // The same for a caller that cannot wait. It holds up the frame for as long as the lookup takes.
  [[nodiscard]] static bool IsEnableInternet();

  // The version file as this run fetched or read it.
  static inline engine::RunState<std::string> strVersionFileText;
};

}  // namespace framework
