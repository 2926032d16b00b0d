// Drawings from the catalogue, which must read no file and no address whatever they name.
#include "bytes.h"
#include "engine/graphics/codecs.h"
#include "engine/graphics/svg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::SvgImage drawing(fuzz::Text(data, size));
    (void)drawing.NaturalSize();
    (void)drawing.Render({24, 16});
  } catch (const engine::PictureError&) {
  }
  return 0;
}
