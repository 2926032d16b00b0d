#include "painting/canvas/stamp.h"

#include <algorithm>

#include "engine/graphics/sampler.h"

namespace painting {

using namespace engine;

namespace {

// The mean of taps x taps samples spread over one pixel of the dab, so that a shrunken shape stays smooth.
Rgba Average(const Sampler& shape, const Affine& toShape, IVec2 pixel, int taps) {
  glm::ivec4 sum{};
  for (int y = 0; y < taps; ++y) {
    for (int x = 0; x < taps; ++x) {
      const Vec2 uv = toShape(Vec2(pixel) + CentreOf({x, y}, IVec2(taps)));
      const Rgba tap = shape.At(uv);
      sum += glm::ivec4(tap.r, tap.g, tap.b, Rect{{0, 0}, {1, 1}}.Contains(uv) ? tap.a : 0);
    }
  }
  const glm::u8vec4 mean((sum + taps * taps / 2) / (taps * taps));
  return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

void Stamp::Prepare(const Layout& layout) {
  if (layout == layout_) return;
  layout_ = layout;
  runs_.clear();
  rowStarts_.assign(1, 0);

  const Sampler shape(*layout.shape);
  const Vec2 size(layout.radius * 2);
  const Affine toShape =
      Affine::Placing(Vec2(0.5f), 1.0f / size) * Affine::Placing({}, Vec2(1), -layout.degrees);
  const int taps = std::max(1, static_cast<int>(std::lround(layout.shape->Width() / size.x)));
  // A large dab is mostly flat, and one sample serves for a whole stretch of it.
  const bool skipsFlats = taps == 1 && layout.degrees == 0;

  const auto& [first, last] = layout.window;
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x, end = 0; x < last.x; x = end) {
      const float flat = skipsFlats ? shape.FlatWidth(toShape(Vec2(x, y) + 0.5f)) * size.x : 0;
      end = std::min(x + 1 + static_cast<int>(flat), last.x);
      Append({x, end, Average(shape, toShape, {x, y}, taps)});
    }
    rowStarts_.push_back(runs_.size());
  }
}

void Stamp::Append(const Run& run) {
  if (run.pixel.a == 0) return;
  const bool rowHasRuns = runs_.size() > rowStarts_.back();
  if (rowHasRuns && runs_.back().end == run.begin && runs_.back().pixel == run.pixel) {
    runs_.back().end = run.end;
  } else {
    runs_.push_back(run);
  }
}

}  // namespace painting
