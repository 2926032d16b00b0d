#pragma once

#include <span>
#include <vector>

#include "engine/graphics/texture.h"

namespace painting {

// A brush texture at the size of one dab, kept as runs of equal pixels with the clear ones left out. All
// coordinates are pixels from the dab's centre.
class Stamp {
 public:
  struct Layout {
    engine::TexturePtr shape;
    std::uint64_t shapeVersion = 0;
    engine::IVec2 radius{};
    float degrees = 0;
    // The part of the dab that is wanted.
    engine::PixelRect window;

    bool operator==(const Layout&) const = default;
  };

  struct Run {
    int begin;
    int end;
    engine::Rgba pixel;
  };

  // Does nothing if the layout is the one it has.
  void Prepare(const Layout& layout);

  [[nodiscard]] std::span<const Run> Row(int y) const {
    const int row = y - layout_.window.min.y;
    return {runs_.data() + rowStarts_[row], runs_.data() + rowStarts_[row + 1]};
  }

 private:
  void Append(const Run& run);

  Layout layout_;
  std::vector<Run> runs_;
  std::vector<std::size_t> rowStarts_;
};

}  // namespace painting
