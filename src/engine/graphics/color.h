#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A stored pixel, with straight alpha.
struct alignas(4) Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba whitePixel{255, 255, 255, 255};
inline constexpr Rgba clearPixel{0, 0, 0, 0};

// Channels from 0 to 1, with straight alpha.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }
  static constexpr Color Of(Rgba pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
  }

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  [[nodiscard]] Rgba ToPixel() const;

  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

[[nodiscard]] constexpr Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or the name of a basic HTML colour.
[[nodiscard]] std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
