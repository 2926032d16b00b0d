#pragma once

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"

namespace engine {

// Reads a texture between its pixels: bilinear, channel by channel, clamped at the edges. The texture must
// outlive it; any number of threads may share it.
class Sampler {
 public:
  explicit Sampler(const Texture& texture) : pixels_(texture.Pixels().data()), size_(texture.Size()) {}

  [[nodiscard]] Rgba At(Vec2 uv) const {
    const Tap x = TapAt(uv.x, size_.x);
    const Tap y = TapAt(uv.y, size_.y);
    const Rgba* below = Row(y.low);
    const Rgba* above = Row(y.high);
    const auto mix = [&](std::uint8_t Rgba::*channel) {
      const int lower = below[x.low].*channel * (one - x.weight) + below[x.high].*channel * x.weight;
      const int upper = above[x.low].*channel * (one - x.weight) + above[x.high].*channel * x.weight;
      return static_cast<std::uint8_t>((lower * (one - y.weight) + upper * y.weight + one * one / 2) >> 20);
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
  }

  // How far to the right of `uv` the samples are sure to stay as they are.
  [[nodiscard]] float FlatWidth(Vec2 uv) const;

 private:
  static constexpr int one = 1 << 10;

  // Two neighbouring pixels and the share of the second, out of `one`.
  struct Tap {
    int low;
    int high;
    int weight;
  };

  static Tap TapAt(float coordinate, int length) {
    const int place = static_cast<int>(std::clamp(coordinate * length - 0.5f, 0.0f, length - 1.0f) * one);
    return {place / one, std::min(place / one + 1, length - 1), place % one};
  }

  [[nodiscard]] const Rgba* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * size_.x; }

  const Rgba* pixels_;
  IVec2 size_;
};

// The texture coordinate of a pixel's centre.
[[nodiscard]] inline Vec2 CentreOf(IVec2 pixel, IVec2 size) { return (Vec2(pixel) + 0.5f) / Vec2(size); }

// Copies a whole texture over another, stretching it if their sizes differ.
void Blit(const Texture& source, Texture& target);

}  // namespace engine
