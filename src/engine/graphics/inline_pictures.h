#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The pixels of the pictures that an SVG text holds in data addresses, as each picture states its size,
// also where character references or percent escapes spell the address. A picture whose size cannot be read
// counts for nothing.
[[nodiscard]] std::int64_t InlinePicturePixels(std::string_view svgText);

}  // namespace engine
