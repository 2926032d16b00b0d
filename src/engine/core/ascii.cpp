/*
 * Changes case one byte at a time; bytes outside the ASCII letters, and so every byte of a
 * multi-byte UTF-8 sequence, come back as they were.
 */
#include "engine/core/ascii.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), Lower);
  return lowered;
}

std::string AsciiUppered(std::string_view text) {
  std::string uppered(text);
  std::ranges::transform(uppered, uppered.begin(), Upper);
  return uppered;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Texts of different length are unequal, and no lowered copy is made.
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

}  // namespace engine
