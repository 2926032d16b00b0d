#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

// The pixels of row `y` from `begin` up to but not including `end`.
struct PixelRun {
  int y = 0;
  int begin = 0;
  int end = 0;

  auto operator<=>(const PixelRun&) const = default;
};

// A picture whose pixels are either covered or clear. It keeps only the runs of covered ones, so it is tiny
// at any size and clips a row without a look at each pixel.
class MaskTexture {
 public:
  // The runs lie inside the picture and do not overlap; they may come in any order.
  explicit MaskTexture(IVec2 size, std::vector<PixelRun> runs = {});

  [[nodiscard]] IVec2 Size() const { return size_; }
  // The smallest rectangle around the covered pixels.
  [[nodiscard]] const PixelRect& Extent() const { return extent_; }

  // From left to right, row by row from the bottom.
  [[nodiscard]] std::span<const PixelRun> Runs() const { return runs_; }
  [[nodiscard]] std::span<const PixelRun> Row(int y) const {
    return Runs().subspan(rowStarts_[y], rowStarts_[y + 1] - rowStarts_[y]);
  }

  [[nodiscard]] Texture ToTexture(Rgba covered = whitePixel) const;

 private:
  IVec2 size_;
  PixelRect extent_;
  std::vector<PixelRun> runs_;
  std::vector<int> rowStarts_;
};

using MaskPtr = std::shared_ptr<MaskTexture>;

}  // namespace engine
