#include "coloring/check/image_save_manager.h"

#include "engine/graphics/sampler.h"

namespace coloring {

using namespace engine;

void ImageSaveManager::SetExportTexture(int width, int height, const Texture& exportTexture) {
  auto copy = std::make_shared<Texture>(IVec2(width, height));
  Blit(exportTexture, *copy);
  willExportTexture = std::move(copy);
}

void ImageSaveManager::ResetTheData() {
  willStoredImageName.clear();
  willExportTexture.reset();
}

}  // namespace coloring
