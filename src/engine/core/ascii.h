#pragma once

#include <string>
#include <string_view>

namespace engine {

// These change and compare only the letters A to Z, whatever the locale, so that UTF-8 text passes unchanged.
[[nodiscard]] std::string AsciiLowered(std::string_view text);
[[nodiscard]] std::string AsciiUppered(std::string_view text);
[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace engine
