#include "painting/saver/texture_saver.h"

#include <algorithm>
#include <ranges>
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

// Empty for an unknown prefix, and for a name that would leave the folder.
std::filesystem::path PictureFile(std::string_view prefix, std::string_view fileName) {
  const std::string name = fmt::format("{}{}", prefix, fileName);
  for (const auto& [known, folder] : folderOfPrefix) {
    if (prefix == known && IsPlainFileName(name)) return Application().DataFolder() / folder / name;
  }
  return {};
}

}  // namespace

void TextureSaver::SaveTexture(const Texture& texture, std::string_view fileName, std::string_view prefix) {
  SaveTogether(std::array{Picture{prefix, texture}}, fileName);
}

void TextureSaver::SaveTogether(std::span<const Picture> pictures, std::string_view fileName) {
  if (PictureFile(thumbnailPrefix, fileName).empty()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a file name", fileName));
  }
  // A picture that cannot be encoded leaves no trace, not even a folder.
  const auto count = static_cast<int>(pictures.size());
  std::vector<std::string> bytes(pictures.size());
  Workers().ForEach(count, [&](int i) { bytes[i] = EncodePng(pictures[i].texture); });
  for (const auto& [prefix, folder] : folderOfPrefix) {
    std::filesystem::create_directories(Application().DataFolder() / folder);
  }

  std::vector<std::optional<StagedFile>> staged(pictures.size());
  Workers().ForEach(count, [&](int i) {
    const std::filesystem::path file = PictureFile(pictures[i].prefix, fileName);
    if (!file.empty()) staged[i].emplace(file, bytes[i]);
  });
  // The export is what the child sees of a work, so it goes in place last: should a rename fail, it is not
  // newer than the paint layer.
  std::vector<StagedFile*> together;
  for (const bool exports : {false, true}) {
    for (std::size_t i = 0; i < staged.size(); ++i) {
      if (staged[i] && (pictures[i].prefix == exportPrefix) == exports) together.push_back(&*staged[i]);
    }
  }
  CommitTogether(together, Application().DataFolder());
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

bool TextureSaver::HasPictures(std::string_view fileName) {
  return std::ranges::any_of(std::views::keys(folderOfPrefix), [fileName](std::string_view prefix) {
    std::error_code ignored;
    return std::filesystem::exists(PictureFile(prefix, fileName), ignored);
  });
}

void TextureSaver::RemovePictures(std::string_view fileName) {
  std::error_code ignored;
  for (const auto& [prefix, folder] : folderOfPrefix)
    std::filesystem::remove(PictureFile(prefix, fileName), ignored);
}

}  // namespace painting
