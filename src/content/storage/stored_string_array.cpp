/*
 * Packs a list of strings into one preference value and cuts it apart again. Write measures each
 * string in UTF-16 units for the header, and Read uses those counts to divide the UTF-8 body. Both
 * sides must count alike, so both go through CodeUnits.
 */
#include "content/storage/stored_string_array.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace content {

using namespace engine;

namespace {

constexpr char stringArrayTag = 3;
constexpr char separator = '|';
constexpr std::size_t longestString = 255;

// How many UTF-16 code units a byte of UTF-8 begins.
std::size_t CodeUnits(unsigned char byte) { return byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80; }

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (const char byte : text) length += CodeUnits(byte);
  return length;
}

// Cuts a string of that length off the front of the text, if it has one.
std::optional<std::string> TakeString(std::string_view& text, std::size_t length) {
  // Continuation bytes count 0 and are still taken once the length is used up, so a character
  // stays whole: for "é" with length 1, the first byte uses the 1 and the second follows. A
  // character of two units with only 1 left stops the loop, and the cut fails.
  std::size_t end = 0;
  while (end < text.size() && CodeUnits(text[end]) <= length) length -= CodeUnits(text[end++]);
  if (length > 0) return std::nullopt;
  std::string taken(text.substr(0, end));
  text.remove_prefix(end);
  return taken;
}

std::vector<std::string> Corrupt(std::string_view key) {
  LogError("Corrupt preference file for {}", key);
  return {};
}

}  // namespace

bool StoredStringArray::Write(std::string_view key, const std::vector<std::string>& values) {
  std::string header{stringArrayTag};
  std::string body;
  for (const std::string& value : values) {
    if (Length(value) > longestString) {
      LogError("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    // The check above keeps this within one byte. Read takes it back as unsigned, so 128 to 255
    // survive.
    header += static_cast<char>(Length(value));
    body += value;
  }
  Preferences().SetString(key, EncodeBase64(header) + separator + body);
  return true;
}

std::vector<std::string> StoredStringArray::Read(std::string_view key) {
  if (!Preferences().HasKey(key)) return {};
  const std::string stored = Preferences().GetString(key);
  // Base64 has no "|", so the first one ends the header even if the strings contain more of them.
  const std::size_t headerEnd = stored.find(separator);
  if (headerEnd == stored.npos) return Corrupt(key);
  // Undecodable and empty headers become one case, which also keeps front() off an empty string.
  const std::string header = DecodeBase64(stored.substr(0, headerEnd)).value_or("");
  if (header.empty()) return Corrupt(key);
  if (header.front() != stringArrayTag) {
    LogError("{} is not a string array", key);
    return {};
  }

  std::vector<std::string> values;
  std::string_view body = std::string_view(stored).substr(headerEnd + 1);
  for (const unsigned char length : header.substr(1)) {
    auto value = TakeString(body, length);
    if (!value) return Corrupt(key);
    values.push_back(std::move(*value));
  }
  return values;
}

}  // namespace content
