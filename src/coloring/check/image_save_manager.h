#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace coloring {

// The older coloring screens' holder of the export just saved, on a persistent object of this name. The check
// screens read it when it holds the latest work.
class ImageSaveManager : public engine::Component {
 public:
  static constexpr auto objectName = "WillImageSaveStorage";

  std::string willStoredImageName;
  engine::TexturePtr willExportTexture;
  // The screen that saved it, which the check screen's back button returns to.
  std::string savedFrom;

  // Keeps a copy of the export, stretched to that size.
  void SetExportTexture(int width, int height, const engine::Texture& exportTexture);
  void ResetTheData();

  // The one on its object, made with the object when there is none.
  [[nodiscard]] static ImageSaveManager& Storage();
  // None while no older screen has made the object.
  [[nodiscard]] static ImageSaveManager* Find();
};

}  // namespace coloring
