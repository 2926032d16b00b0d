#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace framework {

struct ObJsonHelper {
  // The elements of a bare JSON array. Anything else throws nlohmann::json::exception.
  template <class T>
  [[nodiscard]] static std::vector<T> getJsonArray(std::string_view json) {
    return nlohmann::ordered_json::parse(json).get<std::vector<T>>();
  }

  // {"array":[...]}
  template <class T>
  [[nodiscard]] static std::string arrayToJson(const std::vector<T>& array) {
    return nlohmann::ordered_json::object({{"array", array}}).dump();
  }
};

}  // namespace framework
