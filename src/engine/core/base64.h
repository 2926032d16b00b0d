#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The standard alphabet of RFC 4648, padded and without line breaks. Any other text decodes to none.
[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
