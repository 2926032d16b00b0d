#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace screens {

// Shows the first server event popup that may be shown, after a patch step of its own. Only the first one
// that starts in a run does so, so that a child who comes back to the main screen is not asked again.
class TDD : public engine::Component {
 public:
  void Start() override;
  engine::Routine CorPatch();

  static inline engine::RunState<bool> hasShown;
};

}  // namespace screens
