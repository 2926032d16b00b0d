// Drawings from the catalogue, which must read no file and no address whatever they name, and which are
// drawn by the helper process.
#include <cstdlib>
#include <string_view>

#include "bytes.h"
#include "engine/graphics/codecs.h"
#include "engine/graphics/outside_svg.h"

namespace {

// The helper gives a reason for every drawing it refuses; it dies, or fails without one, only of a fault.
bool IsHelperFault(std::string_view failure) {
  return failure.starts_with("coloring-draw ") && !failure.ends_with("took too long and was stopped");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)engine::DrawOutsideSvg(fuzz::Text(data, size), {24, 16});
  } catch (const engine::PictureError& error) {
    if (IsHelperFault(error.what())) std::abort();
  }
  return 0;
}
