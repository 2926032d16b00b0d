/*
 * Runs the mandala screen: it prepares the board, connects the buttons to the history and the
 * tools, and passes the drawing on to the coloring screen. The cover texture is the thread through
 * it, being given to undo and redo and copied for the next scene.
 */
#include "painting/demo/sample_mandala.h"

#include "engine/scene/scene_manager.h"
#include "painting/canvas/texture_utils.h"
#include "painting/demo/sample_cell_coloring.h"
#include "painting/saver/texture_data_container.h"

namespace painting {

using namespace engine;

Routine SampleMandala::SetUp() {
  board->InitializeMandalaBoard();
  // The buttons are connected a frame after the board is set up, so clicks before then have no
  // effect here.
  co_await NextFrame();
  InitTopButtons();
  InitModeButton();
  board->paintHistorySaver->onHistoryChanged.Subscribe(*this, &SampleMandala::SetHistoryButtonState);
  // Starts the draw tool through its button's handler, so InitModeButton must have run first.
  drawModeButton->onClick.Raise();
}

void SampleMandala::InitTopButtons() {
  undoButton->onClick.Subscribe(*this, [this] { board->paintHistorySaver->Undo(board->GetCoverTexture()); });
  redoButton->onClick.Subscribe(*this, [this] { board->paintHistorySaver->Redo(board->GetCoverTexture()); });
  resetButton->onClick.Subscribe(*this, &SampleMandala::Reset);
  homeButton->onClick.Subscribe(*this, [] { Scenes().Load("MainScene"); });
  colorButton->onClick.Subscribe(*this, &SampleMandala::LoadColoring);
}

void SampleMandala::InitModeButton() {
  drawModeButton->onClick.Subscribe(*this, [this] { modeSwitcher->RunMode(*drawMode); });
  eraserModeButton->onClick.Subscribe(*this, [this] { modeSwitcher->RunMode(*eraserMode); });
}

void SampleMandala::SetHistoryButtonState() {
  undoButton->interactable = board->paintHistorySaver->undoCount() > 0;
  redoButton->interactable = board->paintHistorySaver->redoCount() > 0;
}

void SampleMandala::LoadColoring() {
  // Stored before the load, as SampleCellColoring looks for it in its Start.
  TextureDataContainer::SetTempTexture(TextureUtils::ToTexutre2D(*board->GetCoverTexture()));
  Scenes().Load(SampleCellColoring::sceneName);
}

}  // namespace painting
