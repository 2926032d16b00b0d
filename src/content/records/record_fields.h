#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "content/records/record_json.h"
#include "engine/core/log.h"

// Makes RecordJson work for any record that has a table of `fields`. Only for the files with those tables.
namespace content {

template <class Record, class Value>
struct Field {
  const char* key;
  Value Record::*member;
};

// Spelled out for the compilers that do not yet deduce an aggregate's arguments.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

template <class Record>
constexpr auto fields = nullptr;

namespace detail {

template <class T>
concept HasFields = !std::is_null_pointer_v<decltype(fields<T>)>;

template <class T>
concept IsList = std::same_as<T, std::vector<typename T::value_type>>;

// False for a value of the wrong type. An element of a list that cannot be read costs only itself.
template <class T>
bool Read(const nlohmann::json& json, T& value) {
  if (json.is_null()) return true;
  if constexpr (HasFields<T>) {
    const auto read = [&](const auto& field) {
      const auto found = json.find(field.key);
      return found == json.end() || Read(*found, value.*field.member);
    };
    return json.is_object() && std::apply([&](const auto&... all) { return (read(all) && ...); }, fields<T>);
  } else if constexpr (IsList<T>) {
    if (!json.is_array()) return false;
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element;
      if (Read(json[i], element)) {
        value.push_back(std::move(element));
      } else {
        engine::LogWarning("[Content] Element {} of a list could not be read, and is skipped", i);
      }
    }
    return true;
  } else {
    const bool fits = std::same_as<T, int>
                          ? json.is_number() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX
                          : json.type() == nlohmann::json(value).type();
    if (fits) json.get_to(value);
    return fits;
  }
}

// The text with each number too large for a double written as the largest of its sign, which the reader
// takes, where one such number would otherwise spoil the whole text.
inline std::string WithoutOverflow(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += text[i++];
      if (c == '\\' && i < text.size()) {
        out += text[i++];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) {
      inString = c == '"';
      out += text[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end])) ++end;
    const std::string token(text.substr(i, end - i));
    const double value = std::strtod(token.c_str(), nullptr);
    out += std::isinf(value) ? (value < 0 ? "-1e308" : "1e308") : token;
    i = end;
  }
  return out;
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (HasFields<T>) {
    nlohmann::ordered_json object;
    std::apply([&](const auto&... all) { ((object[all.key] = Write(value.*all.member)), ...); }, fields<T>);
    return object;
  } else if constexpr (IsList<T>) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    return value;
  }
}

}  // namespace detail

template <class Record>
std::optional<Record> RecordJson<Record>::Parse(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) json = nlohmann::json::parse(detail::WithoutOverflow(text), nullptr, false);
  Record record;
  if (!json.is_object() || !detail::Read(json, record)) return std::nullopt;
  return record;
}

template <class Record>
std::string RecordJson<Record>::Compact(const Record& record) {
  return detail::Write(record).dump();
}

template <class Record>
std::string RecordJson<Record>::Indented(const Record& record) {
  return detail::Write(record).dump(4);
}

}  // namespace content
