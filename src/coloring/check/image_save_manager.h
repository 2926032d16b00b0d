#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace coloring {

// The older coloring screens' holder of the export just saved, on a persistent object of this name.
class ImageSaveManager : public engine::Component {
 public:
  static constexpr auto objectName = "WillImageSaveStorage";

  std::string willStoredImageName;
  engine::TexturePtr willExportTexture;

  // Keeps a copy of the export, stretched to that size.
  void SetExportTexture(int width, int height, const engine::Texture& exportTexture);
  void ResetTheData();
};

}  // namespace coloring
