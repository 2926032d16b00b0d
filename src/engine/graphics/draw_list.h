#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

struct LayerPicture;

// The one thing the window can draw: a rectangle, plain or textured, with round corners if need be.
struct Patch {
  Affine toOutput;
  Rect rect;
  // In output pixels.
  Rect clip;
  // Multiplies the texture.
  Color color = colors::white;
  TexturePtr texture;
  std::uint64_t textureVersion = 0;
  Rect uv{{0, 0}, {1, 1}};
  float cornerRadius = 0;
  // The width over which the edge fades, as for a shadow.
  float softness = 0;
  // Unless 0, only a rim of this width is drawn.
  float rim = 0;
  // Drawn in place of the texture, one output pixel to a pixel of the picture.
  std::shared_ptr<const LayerPicture> layer;

  bool operator==(const Patch&) const = default;
};

// Patches drawn once into a picture of their own, which then moves as one. Its pixels run from (0, 0) to
// `size`, and a picture does not change: what is drawn differently is a new one.
struct LayerPicture {
  IVec2 size{};
  std::vector<Patch> patches;
};

// A whole frame, back to front.
struct DrawList {
  IVec2 size{};
  Color background;
  std::vector<Patch> patches;
};

// A rectangle of whole output pixels outside which the two frames look the same.
[[nodiscard]] Rect Difference(const DrawList& before, const DrawList& after);

}  // namespace engine
