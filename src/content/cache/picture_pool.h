#pragma once

#include <map>
#include <mutex>
#include <tuple>

#include "engine/graphics/texture.h"

namespace content {

// Keeps the catalogue's pictures small: each is compressed, and held once however many lists show it.
class PicturePool {
 public:
  // Main thread only, but the pool may then be handed to workers.
  static PicturePool& Instance();

  // Takes a picture that nobody else uses, and returns it compressed or an equal one that is already in use.
  [[nodiscard]] engine::TexturePtr Keep(engine::TexturePtr picture);

 private:
  // Width, height and a hash of the pixels.
  using Fingerprint = std::tuple<int, int, std::size_t>;

  std::mutex mutex_;
  std::map<Fingerprint, std::weak_ptr<engine::Texture>> pictures_;
};

}  // namespace content
