/*
 * Builds a table of typed settings from a JSON file of defaults and an optional JSON overlay. The
 * defaults fix the keys and types, and the overlay may only replace values within them, so a
 * misspelt key or a wrong type stops the start. After construction nothing changes the table,
 * which is why reads need no lock.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

#include "engine/core/startup_error.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using nlohmann::json;

// In the order of SettingTable::Value.
constexpr std::array typeNames{"a text", "true or false", "a number"};

json::object_t ParseObject(std::string_view text, std::string_view source) {
  try {
    // Text that does not parse and valid JSON of another shape, such as an array, both throw a
    // json::exception and end in the same StartupError.
    return json::parse(text).get<json::object_t>();
  } catch (const json::exception& error) {
    throw StartupError(fmt::format("{} is not a JSON object: {}", source, error.what()));
  }
}

std::optional<SettingTable::Value> ToValue(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  // Whole numbers become doubles too, so a default of 1 accepts an overlay of 1.5. Null, arrays
  // and objects give none.
  if (value.is_number()) return value.get<double>();
  return std::nullopt;
}

}  // namespace

SettingTable::SettingTable(const std::filesystem::path& defaultsFile, std::string_view overlay) {
  const auto defaults = ReadFile(defaultsFile);
  if (!defaults) throw StartupError("Cannot read " + defaultsFile.string());
  for (const auto& [key, given] : ParseObject(*defaults, defaultsFile.string())) {
    const auto value = ToValue(given);
    if (!value)
      throw StartupError(fmt::format("The setting \"{}\" must be a text, a number, true or false", key));
    values_[key] = *value;
  }

  if (overlay.empty()) return;
  for (const auto& [key, given] : ParseObject(overlay, "The settings file")) {
    const auto known = values_.find(key);
    if (known == values_.end()) throw StartupError("Unknown settings key " + json(key).dump());
    const std::size_t type = known->second.index();
    const auto value = ToValue(given);
    // Over a default of true (index 1), the overlay "true" in quotes has index 0 and is refused
    // with "must be true or false".
    if (!value || value->index() != type) {
      throw StartupError(fmt::format("The setting \"{}\" must be {}", key, typeNames.at(type)));
    }
    known->second = *value;
  }
}

// The reference points into the table and stays valid as long as the table lives. A missing key
// and a wrong type end in the same exception.
template <class T>
const T& SettingTable::Get(std::string_view key) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  if (!value) throw std::logic_error(fmt::format("There is no setting \"{}\" of the type asked for", key));
  return *value;
}

const std::string& SettingTable::Text(std::string_view key) const { return Get<std::string>(key); }
bool SettingTable::Flag(std::string_view key) const { return Get<bool>(key); }
double SettingTable::Number(std::string_view key) const { return Get<double>(key); }

}  // namespace engine
