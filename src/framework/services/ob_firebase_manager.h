#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"

namespace device {
class AnalyticsService;
}

namespace framework {

// Starts the analytics service. The screens send their events to device::Analytics() themselves.
class ObFirebaseManager {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // None until the start-up check has succeeded.
  static inline engine::RunState<device::AnalyticsService*> firebaseApp;

  // The start hook. It does not wait for the check.
  static void InitRuntime();
  // A build for the Amazon store logs nothing.
  static void SendEventLog(std::string_view eventKey, const Parameters& diParms = {});
};

}  // namespace framework
