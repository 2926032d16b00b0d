/*
 * Holds a picture's pixels either plain or behind a function that makes them, and records edits by
 * tile. While that function is set the texture counts as compressed; the first read or edit runs
 * it and drops it. Edit raises one version for the whole texture and stamps it on the tiles it
 * touches, and ForEachChange compares those stamps with the version a caller last saw.
 */
#include "engine/graphics/texture.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::size_t PixelCount(IVec2 size) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs a positive size");
  return static_cast<std::size_t>(size.x) * size.y;
}

// Rounds up to count a partly filled tile: 64 pixels take one tile, 65 take two.
IVec2 TilesOver(IVec2 size) { return (size + Texture::tileSize - 1) / Texture::tileSize; }

std::vector<Rgba> Inflate(std::span<const std::uint8_t> packed, std::size_t count) {
  std::vector<Rgba> pixels(count);
  uLongf length = count * sizeof(Rgba);
  if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length, packed.data(), packed.size()) != Z_OK) {
    throw std::runtime_error("A compressed texture could not be unpacked");
  }
  return pixels;
}

}  // namespace

Texture::Texture(IVec2 size, Rgba fill) : Texture(size, std::vector<Rgba>(PixelCount(size), fill)) {}

Texture::Texture(IVec2 size, std::vector<Rgba> pixels) : Texture(size, std::move(pixels), nullptr) {
  if (pixels_.size() != PixelCount(size)) throw std::invalid_argument("The pixels do not fill the texture");
}

// Does not check the pixel count, as a deferred texture has no pixels yet. Tiles start at version
// 1, so asking for changes since 0 reports the whole texture.
Texture::Texture(IVec2 size, std::vector<Rgba> pixels, std::function<std::vector<Rgba>()> unpack)
    : size_(size),
      tiles_(TilesOver(size)),
      pixels_(std::move(pixels)),
      unpack_(std::move(unpack)),
      tileVersions_(PixelCount(tiles_), 1) {}

Texture Texture::Deferred(IVec2 size, std::function<std::vector<Rgba>()> makePixels) {
  return {size, {}, std::move(makePixels)};
}

Texture Texture::Blank(IVec2 size, Rgba fill) {
  return Deferred(size, [count = PixelCount(size), fill] { return std::vector(count, fill); });
}

std::span<const Rgba> Texture::Pixels() const {
  if (IsCompressed()) Unpack();
  return pixels_;
}

std::vector<Rgba> Texture::TakePixels() && {
  if (IsCompressed()) Unpack();
  return std::move(pixels_);
}

PixelRows Texture::Edit(const PixelRect& area) {
  if (IsCompressed()) Unpack();
  const PixelRect inside = area.Intersection(Bounds());
  // An empty area leaves the version alone, so nobody copies for nothing.
  if (inside.IsEmpty()) return {pixels_.data(), size_.x, {}};
  ++version_;
  const IVec2 first = inside.min / tileSize;
  // Columns 60 to 70 touch tiles 0 and 1: the start rounds down, the end up.
  const IVec2 end = TilesOver(inside.max);
  for (int y = first.y; y < end.y; ++y) {
    std::fill_n(tileVersions_.begin() + y * tiles_.x + first.x, end.x - first.x, version_);
  }
  return {pixels_.data(), size_.x, inside};
}

std::span<Rgba> Texture::EditAll() { return {Edit(Bounds()).Row(0).data(), PixelCount(size_)}; }

void Texture::ForEachChange(std::uint64_t since, const std::function<void(const PixelRect&)>& report) const {
  for (int y = 0; y < tiles_.y; ++y) {
    const auto changed = [&](int x) { return x < tiles_.x && tileVersions_[y * tiles_.x + x] > since; };
    for (int x = 0; x < tiles_.x; ++x) {
      const int first = x;
      while (changed(x)) ++x;
      if (x == first) continue;
      // Tiles at the edge reach past the picture: at width 100, two tiles span 128 and are cut to
      // 100.
      report(PixelRect{IVec2(first, y) * tileSize, IVec2(x, y + 1) * tileSize}.Intersection(Bounds()));
    }
  }
}

void Texture::Compress() {
  if (IsCompressed()) return;
  const auto bytes = std::as_bytes(std::span(pixels_));
  uLongf length = compressBound(bytes.size());
  std::vector<std::uint8_t> packed(length);
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  // On failure the pixels simply stay plain.
  if (compress2(packed.data(), &length, source, bytes.size(), Z_BEST_SPEED) != Z_OK) return;
  unpack_ = [kept = std::vector(packed.data(), packed.data() + length), count = pixels_.size()] {
    return Inflate(kept, count);
  };
  // Assigning an empty vector gives the memory back, which clear() would not.
  pixels_ = std::vector<Rgba>();
}

void Texture::Unpack() const {
  // The temporary texture checks the pixel count. If it or the function throws, `unpack_` is still
  // set and the texture stays compressed.
  pixels_ = Texture(size_, unpack_()).pixels_;
  unpack_ = nullptr;
}

}  // namespace engine
