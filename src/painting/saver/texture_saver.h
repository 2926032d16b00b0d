#pragma once

#include <future>
#include <span>
#include <string_view>

#include "engine/graphics/texture.h"

namespace painting {

// Writes the pictures of a work. Every one is a PNG, whatever its name ends in.
class TextureSaver {
 public:
  static constexpr std::string_view exportPrefix = "Export-";
  static constexpr std::string_view savedPrefix = "Saved-";
  static constexpr std::string_view thumbnailPrefix = "Thumbnail-";
  static constexpr std::string_view linePrefix = "Line-";

  // Writes prefix + fileName into the prefix's folder; with any other prefix than those above, nothing. The
  // file is durable on return. A failure throws and leaves the earlier file whole. Any thread may call these.
  static void SaveTexture(const engine::Texture& texture, std::string_view fileName, std::string_view prefix);
  static void SaveRenderTexture(const engine::Texture& renderTexture, std::string_view fileName,
                                std::string_view prefix) {
    SaveTexture(renderTexture, fileName, prefix);
  }

  // Adds the picture to the photo album on a worker thread, and tells whether that worked. The texture must
  // not be edited meanwhile.
  static std::future<bool> SaveGallery(engine::TexturePtr texture, std::string_view fileName,
                                       std::string_view prefix);

  struct Picture {
    std::string_view prefix;
    const engine::Texture& texture;
  };

  // Writes the pictures side by side and only then puts them in place, together: a full disk replaces none of
  // them, and after a kill the next start finds all of them old or all of them new.
  static void SaveTogether(std::span<const Picture> pictures, std::string_view fileName);

  // Both cover all four prefixes, and neither throws.
  [[nodiscard]] static bool HasPictures(std::string_view fileName);
  static void RemovePictures(std::string_view fileName);
};

}  // namespace painting
