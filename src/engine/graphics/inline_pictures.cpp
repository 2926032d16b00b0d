#include "engine/graphics/inline_pictures.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/ascii.h"
#include "engine/core/c_handle.h"
#include "engine/graphics/codecs.h"

namespace engine {
namespace {

// Enough of a picture to find the size it states.
constexpr std::size_t headLetters = 1 << 20;

bool IsBase64Letter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

// The value of the escape at `text`, with its length, for escapes of two hex digits (`%41`) or character
// references (`&#65;`, `&#x41;`) that stand for ASCII.
std::pair<char, std::size_t> Escaped(std::string_view text) {
  const auto parse = [](std::string_view digits, int base) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return std::pair(error == std::errc() && value > 0 && value < 128 ? value : -1, end - digits.data());
  };
  if (text.starts_with('%') && text.size() >= 3) {
    const auto [value, used] = parse(text.substr(1, 2), 16);
    if (value > 0 && used == 2) return {static_cast<char>(value), 3};
  } else if (text.starts_with("&#")) {
    const bool isHex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const std::size_t digits = isHex ? 3 : 2;
    // A reference is short, and looking further would make a long text slow.
    const std::size_t semicolon = text.substr(0, 12).find(';');
    if (semicolon != text.npos && semicolon > digits && semicolon - digits <= 8) {
      const auto [value, used] = parse(text.substr(digits, semicolon - digits), isHex ? 16 : 10);
      if (value > 0 && digits + used == semicolon) return {static_cast<char>(value), semicolon + 1};
    }
  }
  return {text.front(), 1};
}

// The text with its escapes read, from `from` up to the end of an attribute value or of a CSS url(), and
// no further than `most` characters, with where that end lies.
std::pair<std::string, std::size_t> ReadAhead(std::string_view text, std::size_t from, std::size_t most) {
  std::string read;
  std::size_t i = from;
  while (i < text.size() && read.size() < most) {
    const auto [c, used] = Escaped(text.substr(i));
    if (used == 1 && (c == '"' || c == '\'' || c == '<' || c == ')')) break;
    read += c;
    i += used;
  }
  return {read, i};
}

// The first bytes of the picture that a data address holds, given what follows "data:".
std::string PictureHead(std::string_view address) {
  const std::size_t comma = address.find(',');
  if (comma == address.npos) return {};
  const std::string_view type = address.substr(0, comma);
  const std::string_view payload = address.substr(comma + 1);
  std::string letters;
  if (type.size() < 7 || !EqualsIgnoringAsciiCase(type.substr(type.size() - 7), ";base64")) {
    std::ranges::copy_if(payload, std::back_inserter(letters),
                         [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    return letters;
  }
  std::ranges::copy_if(payload, std::back_inserter(letters), IsBase64Letter);
  letters.resize(letters.size() / 4 * 4);
  gsize length = 0;
  const CHandle<guchar, g_free> bytes(g_base64_decode(letters.c_str(), &length));
  return {reinterpret_cast<const char*>(bytes.get()), length};
}

}  // namespace

std::int64_t InlinePicturePixels(std::string_view svgText) {
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < svgText.size();) {
    const auto [word, wordEnd] = ReadAhead(svgText, i, 5);
    if (!EqualsIgnoringAsciiCase(word, "data:")) {
      i += Escaped(svgText.substr(i)).second;
      continue;
    }
    const auto [address, end] = ReadAhead(svgText, wordEnd, 2 * headLetters);
    if (const auto size = StatedPictureSize(PictureHead(address))) {
      pixels += static_cast<std::int64_t>(std::max(size->x, 0)) * std::max(size->y, 0);
    }
    i = end;
  }
  return pixels;
}

}  // namespace engine
