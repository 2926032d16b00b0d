/*
 * Keeps a picture as shared, immutable tiles, so that a capture or a restore touches little more
 * than what changed. Capture reads the edited tiles and replaces a stored one only if its pixels
 * differ. Restore relies on that: the same pointer in two copies means the same pixels.
 */
#include "painting/canvas/tiled_picture.h"

#include <algorithm>
#include <cstring>

namespace painting {

using namespace engine;

namespace {

constexpr int tileSize = Texture::tileSize;

// Rounds up, so a partial tile at the edge counts: with tiles of 64, a width of 100 gives 163 / 64
// = 2.
IVec2 TilesOf(const Texture& picture) { return (picture.Size() + tileSize - 1) / tileSize; }

PixelRect TileArea(const Texture& picture, int index) {
  const int across = TilesOf(picture).x;
  const IVec2 corner = IVec2(index % across, index / across) * tileSize;
  return PixelRect{corner, corner + tileSize}.Intersection(picture.Bounds());
}

std::vector<bool> EditedTiles(const Texture& picture, std::uint64_t since) {
  const IVec2 tiles = TilesOf(picture);
  std::vector<bool> edited(static_cast<std::size_t>(tiles.x) * tiles.y);
  picture.ForEachChange(since, [&](const PixelRect& run) {
    // Marks only the tile row of run.min.y and steps from run.min.x, so a run must lie within one
    // row of tiles and start at a tile's edge.
    for (int x = run.min.x; x < run.max.x; x += tileSize)
      edited[run.min.y / tileSize * tiles.x + x / tileSize] = true;
  });
  return edited;
}

std::vector<Rgba> ReadTile(const Texture& picture, const PixelRect& area) {
  std::vector<Rgba> pixels;
  pixels.reserve(static_cast<std::size_t>(area.Width()) * area.Height());
  for (int y = area.min.y; y < area.max.y; ++y) {
    const auto row = picture.Row(y).subspan(area.min.x, area.Width());
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  // Compares the pixels with themselves shifted by one, which match only if all are equal. A tile
  // of one pixel compares zero bytes and counts as plain.
  const bool isPlain = std::memcmp(pixels.data(), pixels.data() + 1, (pixels.size() - 1) * sizeof(Rgba)) == 0;
  return isPlain ? std::vector{pixels.front()} : std::move(pixels);
}

void WriteTile(std::span<const Rgba> pixels, const PixelRows& rows) {
  const PixelRect& area = rows.Area();
  for (int y = area.min.y; y < area.max.y; ++y) {
    if (pixels.size() == 1) {
      std::ranges::fill(rows.Row(y), pixels.front());
    } else {
      std::copy_n(&pixels[(y - area.min.y) * area.Width()], area.Width(), rows.Row(y).data());
    }
  }
}

bool AreEqual(std::span<const Rgba> a, std::span<const Rgba> b) {
  // The sizes go first, so that memcmp stays within both tiles.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

void TiledPicture::Capture(const Texture& picture, std::uint64_t since) {
  const std::vector<bool> edited = EditedTiles(picture, since);
  tiles_.resize(edited.size());
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    if (!edited[i]) continue;
    std::vector<Rgba> pixels = ReadTile(picture, TileArea(picture, i));
    // An edit marks a whole rectangle, of which a mask may have left much as it was.
    if (tiles_[i] && AreEqual(*tiles_[i], pixels)) continue;
    // A new tile is allocated instead of overwriting the old one, which other copies may still
    // share.
    tiles_[i] = std::make_shared<const std::vector<Rgba>>(std::move(pixels));
  }
}

void TiledPicture::Restore(Texture& picture, const TiledPicture& shown, std::uint64_t since) const {
  const std::vector<bool> edited = EditedTiles(picture, since);
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    // Tiles edited since then are written even if the pointers match, because the picture no
    // longer shows them as captured.
    if (edited[i] || tiles_[i] != shown.tiles_[i]) WriteTile(*tiles_[i], picture.Edit(TileArea(picture, i)));
  }
}

}  // namespace painting
