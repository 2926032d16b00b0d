#pragma once

#include "engine/graphics/mask_texture.h"
#include "painting/canvas/stamp.h"

namespace painting {

struct Dab {
  enum class Blend {
    Control,       // Paints `color`.
    Brush,         // Paints the shape's own colours, or the pattern's.
    Neutral,       // Paints those mixed half and half with `color`.
    AlphaOnly,     // Gives the picture the alpha of `color`.
    EraseByAlpha,  // Makes the picture transparent.
  };

  engine::TexturePtr shape;
  // In texture coordinates; `scale` is half the width.
  engine::Vec2 uv{};
  float scale = 0;
  float degrees = 0;
  Blend blend = Blend::Control;
  engine::Color color;
  // Repeated over the picture at its own size.
  engine::TexturePtr pattern;
  engine::MaskPtr mask;
};

// Draws dabs in place, each touching only the rectangle that it shares with its mask.
//
// A shape that `repeats` is a grain. It lies still on the paper, as if under it, and a round dab rubs it
// through, so that no number of overlapping dabs can smear it or fill its gaps. Its alpha says how near the
// dab must come: 255 shows anywhere under the dab, 64 within half its radius, and 0 never.
class DabPainter {
 public:
  void Paint(const Dab& dab, engine::Texture& target);

 private:
  Stamp stamp_;
};

}  // namespace painting
