#pragma once

#include <functional>
#include <string>

#include "engine/core/run_state.h"

namespace framework {

struct ObEventPopupAction {
  // Follows an event's link that bears the app's own URL scheme. Empty until someone registers one.
  static inline engine::RunState<std::function<void(const std::string&)>> selfURLSchemeAction;
};

}  // namespace framework
