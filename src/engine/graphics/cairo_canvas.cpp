/*
 * Gives drawing code a cairo surface and context to paint on, then converts the result into a
 * texture. The constructor checks both the size and cairo's own status, so a canvas that exists
 * has a working context. ToTexture copies row by row, turning the picture over because cairo
 * stores the top row first and a texture the bottom row first.
 */
#include "engine/graphics/cairo_canvas.h"

#include <algorithm>

#include "engine/graphics/codecs.h"

namespace engine {
namespace {

// A cairo pixel is one native word, 0xAARRGGBB, with the colour already multiplied by the alpha.
Rgba Straighten(std::uint32_t word) {
  const std::uint32_t alpha = word >> 24;
  if (alpha == 0) return clearPixel;
  const auto channel = [=](int shift) {
    const std::uint32_t value = (word >> shift) & 0xFF;
    // A stored 64 with alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap keeps a channel larger
    // than its alpha from wrapping around in the byte.
    return static_cast<std::uint8_t>(alpha == 255 ? value
                                                  : std::min((value * 255 + alpha / 2) / alpha, 255U));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

CairoCanvas::CairoCanvas(IVec2 size)
    : size_(CheckedPictureSize(size.x, size.y)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
      context_(cairo_create(surface_.get())) {
  if (const cairo_status_t status = cairo_status(context_.get())) {
    throw PictureError(cairo_status_to_string(status));
  }
}

Texture CairoCanvas::ToTexture() const {
  // Cairo may still hold back drawing, so the surface is flushed before its memory is read.
  cairo_surface_flush(surface_.get());
  const unsigned char* bytes = cairo_image_surface_get_data(surface_.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());

  Texture texture(size_);
  const PixelRows rows = texture.Edit(texture.Bounds());
  for (int y = 0; y < size_.y; ++y) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(bytes + (size_.y - 1 - y) * stride);
    std::transform(words, words + size_.x, rows.Row(y).begin(), Straighten);
  }
  return texture;
}

}  // namespace engine
