/*
 * Declares the mandala screen, whose board, tools and buttons are handles that the code uses
 * without checking them. Start only launches the SetUp routine, which finishes in a later frame.
 * From then on, button clicks and history changes drive the screen.
 */
#pragma once

#include "engine/ui/selectable.h"
#include "painting/board/mandala_drawing_board.h"
#include "painting/modes/coloring_mode_runner.h"
#include "painting/modes/mandala_modes.h"

namespace painting {

// A demo screen that draws a mandala and hands it to SampleCellColoring.
class SampleMandala : public engine::Component {
 public:
  static constexpr auto sceneName = "SampleMandala";

  engine::Handle<MandalaDrawingBoard> board;
  engine::Handle<ColoringModeRunner> modeSwitcher;
  engine::Handle<MandalaDrawMode> drawMode;
  engine::Handle<MandalaEraserMode> eraserMode;
  engine::Handle<engine::Button> undoButton;
  engine::Handle<engine::Button> redoButton;
  engine::Handle<engine::Button> colorButton;
  engine::Handle<engine::Button> resetButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> drawModeButton;
  engine::Handle<engine::Button> eraserModeButton;

  void Start() override { StartRoutine(SetUp()); }
  // Resets the board's current canvas only; the selected tool keeps running.
  void Reset() { board->currentPaintCanvas().ResetPaint(); }
  void LoadColoring();

 private:
  engine::Routine SetUp();
  void InitTopButtons();
  void InitModeButton();
  // Runs on each history change and enables undo and redo only while their counts are above zero.
  void SetHistoryButtonState();
};

}  // namespace painting
