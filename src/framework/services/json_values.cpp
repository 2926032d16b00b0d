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

// Follows a text without keeping any of it, and stops at the first sign that it is no usable object. A
// server's file may be large, and building it only to look at its shape would cost as much as reading it.
class UsableObjectShape final : public nlohmann::json_sax<Json> {
 public:
  [[nodiscard]] bool IsObject() const { return isObject_; }

  bool null() override { return IsInside(); }
  bool boolean(bool /*value*/) override { return IsInside(); }
  bool number_integer(number_integer_t /*value*/) override { return IsInside(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return IsInside(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return IsInside(); }
  bool string(string_t& /*value*/) override { return IsInside(); }
  bool binary(binary_t& /*value*/) override { return IsInside(); }
  bool start_object(std::size_t /*size*/) override {
    if (open_ == 0) isObject_ = true;
    return Open();
  }
  bool key(string_t& /*key*/) override { return true; }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return IsInside() && Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

 private:
  // Only an object may stand at the top.
  [[nodiscard]] bool IsInside() const { return open_ > 0; }
  // A container opened at the usable depth lies deeper than it.
  bool Open() { return open_++ < maxDepth; }
  bool Close() {
    --open_;
    return true;
  }

  int open_ = 0;
  bool isObject_ = false;
};

}  // namespace

Json ParseJsonObject(std::string_view text) {
  Json value = Json::parse(text);
  if (!IsUsableObject(value))
    throw std::invalid_argument("The text is no JSON object, or is nested too deeply");
  return value;
}

bool IsJsonObject(std::string_view text) {
  UsableObjectShape shape;
  return Json::sax_parse(text, &shape) && shape.IsObject();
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
