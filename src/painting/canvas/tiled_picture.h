#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace painting {

// A copy of a picture, tile by tile. Copies of it share its tiles until they capture others, and a
// tile of one colour is kept as a single pixel.
class TiledPicture {
 public:
  // Takes the tiles of `picture` that were edited after it had the version `since`; with 0, all of them.
  void Capture(const engine::Texture& picture, std::uint64_t since);
  // Writes into `picture`, which showed `shown` when it had the version `since`, the tiles that differ.
  void Restore(engine::Texture& picture, const TiledPicture& shown, std::uint64_t since) const;

  void Release() { tiles_.clear(); }

 private:
  using Tile = std::shared_ptr<const std::vector<engine::Rgba>>;

  std::vector<Tile> tiles_;
};

}  // namespace painting
