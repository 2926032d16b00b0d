#include "painting/modes/coloring_mode_runner.h"

namespace painting {

void ColoringModeRunner::Awake() { cellColoringBoard = Owner().Get<CellColoringBoard>(); }

void ColoringModeRunner::RunMode(ColoringModeBase& tool) {
  Stop();
  tool_ = tool;
  currentMode = StartRoutine(tool.OnMode(cellColoringBoard));
}

void ColoringModeRunner::Restart() {
  if (tool_ && currentMode.IsRunning()) RunMode(*tool_);
}

void ColoringModeRunner::Stop() { std::exchange(currentMode, {}).Stop(); }

// The routine is a member of the tool, and must not be resumed once that is destroyed.
void ColoringModeRunner::Update() {
  if (!tool_) Stop();
}

}  // namespace painting
