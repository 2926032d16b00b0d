#include "framework/services/json_values.h"

#include <algorithm>

namespace framework {
namespace {

constexpr int maxDepth = 64;

bool IsDeeperThan(const Json& value, int depth) {
  if (!value.is_structured()) return false;
  const auto isTooDeep = [depth](const Json& child) { return IsDeeperThan(child, depth - 1); };
  return depth == 0 || std::any_of(value.begin(), value.end(), isTooDeep);
}

bool IsUsableObject(const Json& value) { return value.is_object() && !IsDeeperThan(value, maxDepth); }

}  // namespace

Json ParseJsonObject(std::string_view text) {
  Json value = Json::parse(text);
  if (!IsUsableObject(value))
    throw std::invalid_argument("The text is no JSON object, or is nested too deeply");
  return value;
}

bool IsJsonObject(std::string_view text) {
  return IsUsableObject(Json::parse(text, nullptr, /*allow_exceptions=*/false));
}

const Json* FindMember(const Json& object, const std::string& key) {
  const auto member = object.find(key);
  return member == object.end() ? nullptr : &*member;
}

const Json::object_t& AsObject(const Json& value) { return value.get_ref<const Json::object_t&>(); }

const Json::array_t& AsArray(const Json& value) { return value.get_ref<const Json::array_t&>(); }

std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_null() ? "" : value.dump();
}

std::string OptionalText(const Json& object, const std::string& key) {
  const Json* value = FindMember(object, key);
  return value ? AsText(*value) : "";
}

std::string IndentedText(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace framework
