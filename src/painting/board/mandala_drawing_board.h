#pragma once

#include "painting/board/cell_coloring_board.h"

namespace painting {

// A board that is drawn on its cover, over a fixed background. Its canvas must be set to paint the cover.
class MandalaDrawingBoard : public CellColoringBoard {
 public:
  engine::TexturePtr mandalaBoardTexture;
  // What the drawing starts from; the drawing itself is GetCoverTexture().
  engine::TexturePtr mandalaTexture;

  // Without a saved texture the drawing starts transparent.
  void InitializeMandalaBoard(engine::TexturePtr savedTexture = nullptr);
  // The same but for initialising the canvas.
  void InitMandalaTexture(engine::TexturePtr savedTexture);
};

}  // namespace painting
