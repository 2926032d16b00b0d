/*
 * Finds how far a sample's colour holds along a row, and copies one texture over another.
 */
#include "engine/graphics/sampler.h"

#include "engine/graphics/material.h"

namespace engine {

float Sampler::FlatWidth(Vec2 uv) const {
  const Tap y = TapAt(uv.y, size_.y);
  const Rgba* below = Row(y.low);
  const Rgba* above = Row(y.high);
  int x = TapAt(uv.x, size_.x).low;
  const Rgba first = below[x];
  while (x < size_.x && below[x] == first && above[x] == first) ++x;
  // Blending with the next pixel starts at the last equal pixel's centre: stopping at x = 2 of 4
  // gives 0.375, so 0.125 from 0.25.
  return std::max(0.0f, (x - 0.5f) / size_.x - uv.x);
}

void Blit(const Texture& source, Texture& target) {
  if (source.Size() == target.Size()) {
    std::ranges::copy(source.Pixels(), target.EditAll().begin());
    return;
  }
  // Unpacks a compressed source before the workers share it.
  const Sampler sampler(source);
  ShadeRows(target, target.Bounds(), [&](int y, std::span<Rgba> row) {
    for (int x = 0; x < target.Width(); ++x) row[x] = sampler.At(CentreOf({x, y}, target.Size()));
  });
}

}  // namespace engine
