// Pictures from the catalogue and the disk: PNG and JPEG, told apart by their content.
#include "bytes.h"
#include "engine/graphics/codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::Texture picture = engine::DecodePicture(fuzz::Text(data, size));
    // What was read can be written again.
    (void)engine::EncodePng(picture);
  } catch (const engine::PictureError&) {
  }
  return 0;
}
