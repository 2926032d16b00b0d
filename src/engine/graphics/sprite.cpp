#include "engine/graphics/sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Enough for an icon that one screen shows in several sizes, and a bound while a window is being resized.
constexpr std::size_t renderingsKept = 6;
constexpr int largestSide = 4096;

}  // namespace

Vec2 Sprite::NaturalSize() const { return drawing_ ? drawing_->NaturalSize() : Vec2(texture_->Size()); }

TexturePtr Sprite::TextureFor(IVec2 pixels) const {
  if (!drawing_) return texture_;
  pixels = glm::clamp(pixels, 1, largestSide);
  if (const auto kept = std::ranges::find(renderings_, pixels, &Texture::Size); kept != renderings_.end()) {
    std::rotate(kept, kept + 1, renderings_.end());
  } else {
    if (renderings_.size() == renderingsKept) renderings_.erase(renderings_.begin());
    renderings_.push_back(std::make_shared<Texture>(drawing_->Render(pixels)));
  }
  return renderings_.back();
}

SpritePtr MakeSprite(TexturePtr texture) {
  return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

}  // namespace engine
