#pragma once

#include "engine/graphics/svg_image.h"
#include "painting/board/svg_cell_coloring_board_setting.h"

namespace catalogue {

// Tries a page the way the app opens it, and reopens it from the picture that it stored the first time.
// Made on the main thread of a running engine; any thread may then use it.
class PageJudge {
 public:
  // Throws, saying why, for a page that is empty, mostly filled, whose finger-sized cells run together, or
  // one of whose closed-looking cells has a gap to the outside.
  void Check(const engine::SvgImage& page) const;

 private:
  painting::SVGCellColoringBoardSetting board_;
  engine::MaterialPtr material_ = board_.GetTextureMaterial();
};

}  // namespace catalogue
