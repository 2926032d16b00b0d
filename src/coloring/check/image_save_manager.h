#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace coloring {

// The older screens' carrier of the work just saved, on the persistent object "WillImageSaveStorage". The
// check screens read it when it holds the latest work.
class ImageSaveManager : public engine::Component {
 public:
  std::string willStoredImageName;
  engine::TexturePtr willExportTexture;
  // The screen that saved it, which the check screen's back button returns to.
  std::string savedFrom;

  // Keeps the export at that size.
  void SetExportTexture(int width, int height, const engine::TexturePtr& exportTexture);
  void ResetTheData();

  // The one on "WillImageSaveStorage", made with its object when there is none.
  [[nodiscard]] static ImageSaveManager& Storage();
  // None while no older screen has made the object.
  [[nodiscard]] static ImageSaveManager* Find();
};

}  // namespace coloring
