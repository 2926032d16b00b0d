#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/color.h"

namespace engine {

// The pixels from `min` up to but not including `max`.
struct PixelRect {
  IVec2 min{};
  IVec2 max{};

  [[nodiscard]] int Width() const { return max.x - min.x; }
  [[nodiscard]] int Height() const { return max.y - min.y; }
  [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] PixelRect Intersection(const PixelRect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  [[nodiscard]] PixelRect Union(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const PixelRect&) const = default;
};

// Write access to one rectangle of a texture. Different threads may fill different rows.
class PixelRows {
 public:
  PixelRows(Rgba* pixels, int stride, PixelRect area) : pixels_(pixels), stride_(stride), area_(area) {}

  [[nodiscard]] const PixelRect& Area() const { return area_; }
  // The rectangle's part of the texture's row `y`.
  [[nodiscard]] std::span<Rgba> Row(int y) const {
    return {pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + area_.min.x,
            static_cast<std::size_t>(area_.Width())};
  }

 private:
  Rgba* pixels_;
  int stride_;
  PixelRect area_;
};

// A picture in main memory: 8-bit RGBA, straight alpha, rows from the bottom. It remembers, tile by tile,
// when it was last edited, so that whoever keeps a copy need only catch up on what changed.
class Texture {
 public:
  static constexpr int tileSize = 64;

  // Throws for a size that is not positive.
  explicit Texture(IVec2 size, Rgba fill = clearPixel);
  Texture(IVec2 size, std::vector<Rgba> pixels);

  // Both start out compressed: they take neither time nor memory until their pixels are first needed.
  [[nodiscard]] static Texture Deferred(IVec2 size, std::function<std::vector<Rgba>()> makePixels);
  [[nodiscard]] static Texture Blank(IVec2 size, Rgba fill);

  // The picture is a tile, to be laid side by side at its own size rather than stretched.
  bool repeats = false;

  [[nodiscard]] IVec2 Size() const { return size_; }
  [[nodiscard]] int Width() const { return size_.x; }
  [[nodiscard]] int Height() const { return size_.y; }
  [[nodiscard]] PixelRect Bounds() const { return {{}, size_}; }

  [[nodiscard]] std::span<const Rgba> Pixels() const;
  [[nodiscard]] std::span<const Rgba> Row(int y) const {
    return Pixels().subspan(static_cast<std::size_t>(y) * size_.x, size_.x);
  }
  [[nodiscard]] std::vector<Rgba> TakePixels() &&;
  [[nodiscard]] Rgba At(int x, int y) const { return Row(y)[x]; }

  // Marks the rectangle, cut to the texture, as changed and opens it for writing.
  [[nodiscard]] PixelRows Edit(const PixelRect& area);
  [[nodiscard]] std::span<Rgba> EditAll();

  // Grows with every edit.
  [[nodiscard]] std::uint64_t Version() const { return version_; }
  // Reports runs of whole tiles that cover every edit made since the texture had that version.
  void ForEachChange(std::uint64_t since, const std::function<void(const PixelRect&)>& report) const;

  // Packs the pixels without loss, for a picture that is kept long and only ever drawn. Reading or editing
  // them unpacks the texture again, so a compressed one must not be shared between threads.
  void Compress();
  [[nodiscard]] bool IsCompressed() const { return unpack_ != nullptr; }

 private:
  Texture(IVec2 size, std::vector<Rgba> pixels, std::function<std::vector<Rgba>()> unpack);
  void Unpack() const;

  IVec2 size_;
  IVec2 tiles_;
  mutable std::vector<Rgba> pixels_;
  mutable std::function<std::vector<Rgba>()> unpack_;
  std::vector<std::uint64_t> tileVersions_;
  std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
