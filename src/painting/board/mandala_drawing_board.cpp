/*
 * Puts the saved drawing, or a clear texture, on the cover over the background, starts its undo
 * history and then initialises the canvas.
 */
#include "painting/board/mandala_drawing_board.h"

namespace painting {

using namespace engine;

void MandalaDrawingBoard::InitializeMandalaBoard(TexturePtr savedTexture) {
  InitMandalaTexture(std::move(savedTexture));
  texturePaintCanvas->Initalize();
}

void MandalaDrawingBoard::InitMandalaTexture(TexturePtr savedTexture) {
  mandalaTexture = savedTexture ? savedTexture : std::make_shared<Texture>(boardResolution, clearPixel);
  SetMainTexture(mandalaBoardTexture);
  SetCoverTexture(mandalaTexture);
  // The history takes its size from mandalaTexture, so that must be chosen first.
  paintHistorySaver = PaintHistorySaver::Create(historyMaxCount, mandalaTexture->Size());
  SaveCoverTextureHistory();
}

}  // namespace painting
