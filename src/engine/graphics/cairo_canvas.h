#pragma once

#include <cairo.h>

#include "engine/core/c_handle.h"
#include "engine/graphics/texture.h"

namespace engine {

// A transparent sheet to draw on with cairo, y downwards. For the engine's own source files only.
class CairoCanvas {
 public:
  // Throws PictureError for a size that no picture may have.
  explicit CairoCanvas(IVec2 size);

  [[nodiscard]] cairo_t* Context() { return context_.get(); }
  [[nodiscard]] Texture ToTexture() const;

 private:
  IVec2 size_;
  CHandle<cairo_surface_t, cairo_surface_destroy> surface_;
  CHandle<cairo_t, cairo_destroy> context_;
};

}  // namespace engine
