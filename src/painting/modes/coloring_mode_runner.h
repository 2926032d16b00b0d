#pragma once

#include "painting/modes/coloring_mode_base.h"

namespace painting {

// Runs one tool at a time on the board of its object.
class ColoringModeRunner : public engine::Component {
 public:
  engine::Handle<CellColoringBoard> cellColoringBoard;

  // Always starts afresh, also for the tool that is running. A stroke or a fill that the running tool has
  // begun ends first, whole and as one step of the history.
  void RunMode(ColoringModeBase& tool);
  // Runs the current tool afresh, so that a bucket forgets its last fill.
  void Restart();
  // Ends what the running tool has begun, as RunMode would, and runs it afresh; with nothing begun, nothing.
  // Whatever changes the board from outside the tool asks for this first.
  void FinishBegunStep();
  void Stop();

  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  engine::RoutineHandle currentMode;
  engine::Handle<ColoringModeBase> tool_;
};

}  // namespace painting
