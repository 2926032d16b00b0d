/*
 * Keeps the latest export on a persistent object that is looked up by name. Storage makes the
 * object on first use, while Find only looks and may return null.
 */
#include "coloring/check/image_save_manager.h"

#include "engine/graphics/sampler.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

namespace coloring {

using namespace engine;

void ImageSaveManager::SetExportTexture(int width, int height, const Texture& exportTexture) {
  // The export is drawn into a new texture, so later changes to the source do not reach the kept
  // picture.
  auto copy = std::make_shared<Texture>(IVec2(width, height));
  Blit(exportTexture, *copy);
  willExportTexture = std::move(copy);
}

void ImageSaveManager::ResetTheData() {
  willStoredImageName.clear();
  willExportTexture.reset();
  savedFrom.clear();
}

ImageSaveManager* ImageSaveManager::Find() {
  const Object* storage = Scenes().Find(objectName);
  return storage ? storage->Get<ImageSaveManager>() : nullptr;
}

ImageSaveManager& ImageSaveManager::Storage() {
  if (ImageSaveManager* found = Find()) return *found;
  // Filled in by the callback, which must therefore have run by the time Instantiate returns.
  ImageSaveManager* made = nullptr;
  Scenes().Persistent().Instantiate(objectName,
                                    [&made](Object& object) { made = &object.Add<ImageSaveManager>(); });
  return *made;
}

}  // namespace coloring
