#include "painting/modes/coloring_mode_runner.h"

namespace painting {

void ColoringModeRunner::Awake() { cellColoringBoard = Owner().Get<CellColoringBoard>(); }

void ColoringModeRunner::RunMode(ColoringModeBase& tool) {
  const bool wasRunning = currentMode.IsRunning();
  Stop();
  if (wasRunning && tool_) tool_->FinishBegunStep();
  tool_ = tool;
  currentMode = StartRoutine(tool.OnMode(cellColoringBoard));
}

void ColoringModeRunner::Restart() {
  if (tool_ && currentMode.IsRunning()) RunMode(*tool_);
}

void ColoringModeRunner::FinishBegunStep() {
  if (tool_ && currentMode.IsRunning() && tool_->HasBegunStep()) RunMode(*tool_);
}

void ColoringModeRunner::Stop() { std::exchange(currentMode, {}).Stop(); }

// The routine is a member of the tool, and must not be resumed once that is destroyed.
void ColoringModeRunner::Update() {
  if (!tool_) Stop();
}

}  // namespace painting
