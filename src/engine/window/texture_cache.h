#pragma once

#include <map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/window/sdl.h"

namespace engine {

// The renderer's copies of textures, each filtered down to about the size at which it is drawn and brought up
// to date only where it changed.
class TextureCache {
 public:
  struct Copy {
    SDL_Texture* texture;
    // The share of the copy that the picture fills: a halved odd size is rounded up.
    Vec2 extent;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  Copy Get(const TexturePtr& texture, float texelsPerPixel);
  // Drops the copies whose textures are gone, and the longest unused while there are too many.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    SdlTexture copy;
    std::size_t bytes = 0;
    std::uint64_t version = 0;
    long lastUsed = 0;
  };

  void Upload(const Texture& source, int halvings, const PixelRect& area, SDL_Texture* copy);

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, int>, Entry> entries_;
  std::vector<std::uint32_t> staging_;
  long frame_ = 0;
};

}  // namespace engine
