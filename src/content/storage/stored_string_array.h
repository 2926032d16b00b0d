#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// A list of strings as one preference value: Base64 of a type tag and one length byte per string, then "|",
// then the strings. Lengths count UTF-16 code units. Every version of the app must read this form.
class StoredStringArray {
 public:
  // False, leaving the old value, when a string is longer than 255.
  static bool Write(std::string_view key, const std::vector<std::string>& values);
  // A missing or damaged value reads as empty.
  [[nodiscard]] static std::vector<std::string> Read(std::string_view key);
};

}  // namespace content
