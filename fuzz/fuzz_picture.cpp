// Pictures from the catalogue and the disk: PNG and JPEG, told apart by their content, read whole or shrunk.
#include "bytes.h"
#include "engine/graphics/codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  (void)engine::StatedPictureSize(bytes);
  try {
    const engine::Texture picture = engine::DecodePicture(bytes);
    // What was read can be written again.
    (void)engine::EncodePng(picture);
  } catch (const engine::PictureError&) {
  }
  try {
    const engine::Texture picture = engine::DecodePicture(bytes, {7, 5});
    if (picture.Width() > 7 || picture.Height() > 5) __builtin_trap();
  } catch (const engine::PictureError&) {
  }
  return 0;
}
