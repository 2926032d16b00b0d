#pragma once

#include "engine/scene/routine.h"

namespace framework {

class ObPatcherModule {
 public:
  // The network check: whether the setting "networkCheckHost" has an address. Nothing caches the answer.
  static engine::Task<bool> GetNetworkState();
  // The same for a caller that cannot wait. It holds up the frame for as long as the lookup takes.
  [[nodiscard]] static bool IsEnableInternet();
};

}  // namespace framework
