#pragma once

#include "engine/graphics/color.h"

namespace engine {

// Every value here runs from 0 to 255, and every result is rounded to the nearest.

[[nodiscard]] constexpr std::uint8_t Multiply(unsigned a, unsigned b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

[[nodiscard]] constexpr std::uint8_t Mix(unsigned from, unsigned to, unsigned share) {
  return static_cast<std::uint8_t>((from * (255 - share) + to * share + 127) / 255);
}

[[nodiscard]] constexpr Rgba WithAlpha(Rgba pixel, std::uint8_t alpha) {
  return {pixel.r, pixel.g, pixel.b, alpha};
}

// `top` drawn over `under`.
[[nodiscard]] constexpr Rgba Over(Rgba top, Rgba under) {
  if (top.a == 0) return under;
  const std::uint8_t alpha = Mix(under.a, 255, top.a);
  const unsigned share = alpha == 255 ? top.a : (top.a * 255U + alpha / 2) / alpha;
  return {Mix(under.r, top.r, share), Mix(under.g, top.g, share), Mix(under.b, top.b, share), alpha};
}

}  // namespace engine
