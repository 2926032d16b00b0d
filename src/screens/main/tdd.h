#pragma once

#include "engine/scene/component.h"

namespace screens {

// Shows the first server event popup that may be shown, after a patch step of its own, each time its scene
// loads. How often one event comes back is the event's own exposure rule.
class TDD : public engine::Component {
 public:
  void Start() override { StartRoutine(CorPatch()); }
  engine::Routine CorPatch();
};

}  // namespace screens
