#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/svg_image.h"

namespace engine {

// What an image widget shows: a texture, or a drawing that is rendered afresh for each size so that it is
// always sharp.
class Sprite {
 public:
  explicit Sprite(TexturePtr texture) : texture_(std::move(texture)) {}
  explicit Sprite(SvgImage drawing) : drawing_(std::move(drawing)) {}

  // A sprite loaded as a resource bears the last part of its path.
  std::string name;

  [[nodiscard]] Vec2 NaturalSize() const;
  // The texture to draw where the sprite covers this many pixels.
  [[nodiscard]] TexturePtr TextureFor(IVec2 pixels) const;

 private:
  TexturePtr texture_;
  std::optional<SvgImage> drawing_;
  mutable std::vector<TexturePtr> renderings_;  // The latest used last.
};

using SpritePtr = std::shared_ptr<const Sprite>;

// None for none.
[[nodiscard]] SpritePtr MakeSprite(TexturePtr texture);

}  // namespace engine
