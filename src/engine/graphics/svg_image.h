#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

// A parsed SVG drawing. The text may come from anywhere: it can read no file and no address.
// One thread at a time may use an image.
class SvgImage {
 public:
  // Throws PictureError for text that is not SVG or is too large.
  explicit SvgImage(std::string_view text);
  SvgImage(SvgImage&&) noexcept;
  SvgImage& operator=(SvgImage&&) noexcept;
  ~SvgImage();

  // The size the drawing asks for; failing that its view box's, failing that the size of what it draws.
  [[nodiscard]] Vec2 NaturalSize() const;

  // The drawing, anti-aliased, fitted and centred on a transparent ground. Throws PictureError.
  [[nodiscard]] Texture Render(IVec2 size) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace engine
