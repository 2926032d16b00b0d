#pragma once

#include <string>
#include <string_view>

namespace engine {

// The bytes as UTF-8 text: each byte that begins no valid sequence becomes U+FFFD, as do NUL bytes.
[[nodiscard]] std::string ValidUtf8(std::string_view bytes);

}  // namespace engine
