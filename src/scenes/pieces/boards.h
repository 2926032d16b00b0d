#pragma once

#include <string>

#include "painting/board/mandala_drawing_board.h"
#include "painting/modes/coloring_mode_runner.h"
#include "painting/modes/mandala_modes.h"
#include "scenes/pieces/places.h"

// A board is the largest square that fits into the middle of its place. It zooms with two fingers and is cut
// off at the place's edges, so it never covers a control. The screen's controller initialises it.
namespace scenes {

enum class BoardKind { Picture, Svg };

struct BoardSet {
  // Holds all the rest: the object to activate or deactivate.
  engine::Object& root;
  painting::CellColoringBoard& board;
  painting::ColoringModeRunner& runner;
  // Carries one audio source and the eraser, gradient, glitter, crayon, brush, spray and bucket, in this
  // order. Each starts with the first entry of its palette.
  engine::Object& modeList;
};

BoardSet BoardWithTools(engine::Object& parent, std::string name, const Place& place, BoardKind kind);

struct MandalaSet {
  engine::Object& root;
  painting::MandalaDrawingBoard& board;
  painting::ColoringModeRunner& runner;
  painting::MandalaDrawMode& drawMode;
  painting::MandalaEraserMode& eraserMode;
};

MandalaSet MandalaWithTools(engine::Object& parent, std::string name, const Place& place);

// A drawing of the resources, such as "Art/watermark-en", at a board's size. It is rendered when first used.
[[nodiscard]] engine::TexturePtr RenderedArt(std::string_view path, int side = 2048);

}  // namespace scenes
