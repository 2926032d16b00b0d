#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

// The services' JSON files are written by hand, so a number may stand for text and text for a number.
// Whatever does not fit throws a std::exception that says why.
namespace framework {

using Json = nlohmann::json;

// Refuses nesting so deep that copying the value could exhaust the stack.
[[nodiscard]] Json ParseJsonObject(std::string_view text);
[[nodiscard]] bool IsJsonObject(std::string_view text);

// None when the value is no object or lacks the key.
[[nodiscard]] const Json* FindMember(const Json& object, const std::string& key);

[[nodiscard]] const Json::object_t& AsObject(const Json& value);
[[nodiscard]] const Json::array_t& AsArray(const Json& value);
// A string as it is, null as nothing and any other value as JSON.
[[nodiscard]] std::string AsText(const Json& value);
// Empty when the key is missing.
[[nodiscard]] std::string OptionalText(const Json& object, const std::string& key);

// Digits with an optional minus sign and blanks around them.
template <std::integral T>
[[nodiscard]] T ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  T number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end())
    throw std::invalid_argument("A value is not an integer in range");
  return number;
}

template <std::integral T = int>
[[nodiscard]] T AsInteger(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  return ParseInteger<T>(value.is_number_float() ? fmt::format("{:.0f}", value.get<double>())
                                                 : AsText(value));
}

[[nodiscard]] std::string IndentedText(const nlohmann::ordered_json& value);

}  // namespace framework
