// The server's list of the languages it offers, a bare JSON array of codes.
#include <nlohmann/json.hpp>

#include <string>

#include "bytes.h"
#include "framework/app/ob_json_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)framework::ObJsonHelper::getJsonArray<std::string>(fuzz::Text(data, size));
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
