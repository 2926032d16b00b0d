#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

// Bytes that are no picture, are cut short or describe one that is too large.
class PictureError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Throws PictureError for a size that is empty or would take too much memory.
IVec2 CheckedPictureSize(std::int64_t width, std::int64_t height);

// Rgb leaves the alpha out, for a picture that is opaque by nature, such as the screen.
enum class PngChannels { Rgba, Rgb };

// Reads PNG or JPEG, told apart by content. Both functions throw PictureError and run on any thread.
[[nodiscard]] Texture DecodePicture(std::string_view bytes);
// The same, but a picture larger than `largest` is shrunk by a whole factor while it is read, so that only
// what is kept is ever held. A JPEG is scaled by its decoder. One far larger than asked is refused, sooner
// for a progressive JPEG or an interlaced PNG, which must be read whole first.
[[nodiscard]] Texture DecodePicture(std::string_view bytes, IVec2 largest);
// The width and height that a PNG, JPEG or GIF says it has, read from its first bytes; none for other bytes.
[[nodiscard]] std::optional<IVec2> StatedPictureSize(std::string_view bytes);
[[nodiscard]] std::string EncodePng(const Texture& texture, PngChannels channels = PngChannels::Rgba);

}  // namespace engine
