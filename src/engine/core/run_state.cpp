#include "engine/core/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void detail::AtEndOfRun(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void ResetRunStates() {
  // A destructor may use another state and so add to the list.
  while (!resets.empty()) {
    const auto reset = std::move(resets.back());
    resets.pop_back();
    reset();
  }
}

}  // namespace engine
