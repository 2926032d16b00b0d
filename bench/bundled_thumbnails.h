#pragma once

#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "engine/storage/files.h"

// The thumbnails of the bundled pages, as the site serves them.
inline std::vector<engine::TexturePtr> BundledThumbnails() {
  std::vector<engine::TexturePtr> thumbnails;
  for (const auto& file :
       std::filesystem::directory_iterator(engine::InstalledAssetFolder() / "site/pages")) {
    if (file.path().extension() == ".png") thumbnails.push_back(engine::ReadPicture(file));
  }
  return thumbnails;
}
