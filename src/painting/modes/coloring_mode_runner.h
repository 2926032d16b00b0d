#pragma once

#include "painting/modes/coloring_mode_base.h"

namespace painting {

// Runs one tool at a time on the board of its object.
class ColoringModeRunner : public engine::Component {
 public:
  engine::Handle<CellColoringBoard> cellColoringBoard;

  // Always starts afresh, also for the tool that is running. A stroke cut off this way saves no history.
  void RunMode(ColoringModeBase& tool);
  // Runs the current tool afresh, so that a bucket forgets its last fill.
  void Restart();
  void Stop();

  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  engine::RoutineHandle currentMode;
  engine::Handle<ColoringModeBase> tool_;
};

}  // namespace painting
