#pragma once

#include <optional>
#include <string>

#include "content/records/coloring_content_cache.h"
#include "engine/graphics/texture.h"

namespace content {

// The picture that was just saved, on its way to the check screen.
struct WillSaveColoringData {
  explicit WillSaveColoringData(std::string name) : willStoredColoringTextureName(std::move(name)) {}

  // Keeps a copy of the texture, stretched to that size.
  void SetWillStoredColoredTexture(int w, int h, const engine::Texture& texture);
  void ResetTexture() { willExportTexture.reset(); }

  std::string willStoredColoringTextureName;
  engine::TexturePtr willExportTexture;
};

// What the newer screens hand from one scene to the next. Nothing clears it.
struct ColoringCacheDataStoreManager {
  static ColoringCacheDataStoreManager& Instance();

  std::string selectedCategoryID;
  std::optional<ColoringContentCache> coloringContentCache;
  std::optional<WillSaveColoringData> willSavedData;
};

}  // namespace content
