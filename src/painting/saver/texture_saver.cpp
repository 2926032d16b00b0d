#include "painting/saver/texture_saver.h"

#include <stdexcept>

#include "device/photo_album.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"

namespace painting {

using namespace engine;

namespace {

constexpr std::string_view album = "ColoringSave";

constexpr std::pair<std::string_view, std::string_view> folderOfPrefix[] = {
    {TextureSaver::exportPrefix, "_export"},
    {TextureSaver::savedPrefix, "_saved"},
    {TextureSaver::thumbnailPrefix, "_thumbnail"},
    {TextureSaver::linePrefix, "_line"},
};

}  // namespace

void TextureSaver::SaveTexture(const Texture& texture, std::string_view fileName, std::string_view prefix) {
  const std::string name = fmt::format("{}{}", prefix, fileName);
  if (!IsPlainFileName(name)) throw std::invalid_argument(fmt::format("\"{}\" is not a file name", name));

  const std::filesystem::path& root = Application().DataFolder();
  for (const auto& [known, folder] : folderOfPrefix) std::filesystem::create_directories(root / folder);
  for (const auto& [known, folder] : folderOfPrefix) {
    if (prefix == known) WriteFile(root / folder / name, EncodePng(texture));
  }
}

std::future<bool> TextureSaver::SaveGallery(TexturePtr texture, std::string_view fileName,
                                            std::string_view prefix) {
  // A compressed texture unpacks when it is read, so the worker gets a copy of its own.
  if (texture->IsCompressed()) texture = std::make_shared<Texture>(*texture);
  return Workers().Run([texture, name = fmt::format("{}{}", prefix, fileName)] {
    try {
      return device::SaveToAlbum(EncodePng(*texture), album, name).has_value();
    } catch (const PictureError& error) {
      LogError("[TextureSaver] {}", error.what());
      return false;
    }
  });
}

}  // namespace painting
