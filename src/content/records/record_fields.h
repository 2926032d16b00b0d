#pragma once

#include <nlohmann/json.hpp>

#include <tuple>
#include <utility>

#include "content/records/record_json.h"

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

// False for a value of the wrong type.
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
    const auto read = [&](const nlohmann::json& element) { return Read(element, value.emplace_back()); };
    return json.is_array() && std::all_of(json.begin(), json.end(), read);
  } else {
    const bool fits = std::same_as<T, int> ? json.is_number() && std::abs(json.get<double>()) <= INT_MAX
                                           : json.type() == nlohmann::json(value).type();
    if (fits) json.get_to(value);
    return fits;
  }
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
  const auto json = nlohmann::json::parse(text, nullptr, false);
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
