/*
 * Turns HTML colour text into Color values, and Color values into stored pixels. Text after a # is
 * read as hex digits and other text is looked up among the names, ignoring ASCII case; either way,
 * text that does not match gives none.
 */
#include "engine/graphics/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/ascii.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHex(std::string_view digits) {
  const bool isShort = digits.size() == 3 || digits.size() == 4;
  if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const std::size_t width = isShort ? 1 : 2;
  // Alpha stays at 255 when the text has only three channels.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size() / width; ++i) {
    const char* first = digits.data() + i * width;
    // Parsing must use up the whole channel, so "1G" is refused and not read as 1.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Doubles the digit: 8 becomes 8 * 17 = 136, the same as 88, and F becomes 255.
    if (isShort) channels[i] *= 17;
  }
  return Color::Of({channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace

Rgba Color::ToPixel() const {
  const auto byte = [](float value) {
    // Clamping comes first, since a value outside 0 to 1 would wrap in the byte. 0.5 gives 127.5,
    // rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, rgb] : namedColors) {
    if (EqualsIgnoringAsciiCase(text, name)) return Color::Hex(rgb);
  }
  return std::nullopt;
}

}  // namespace engine
