#include "coloring/check/image_save_manager.h"

#include "coloring/older/older_names.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "painting/canvas/texture_utils.h"

namespace coloring {

using namespace engine;

void ImageSaveManager::SetExportTexture(int width, int height, const TexturePtr& exportTexture) {
  if (!exportTexture) {
    willExportTexture.reset();
  } else if (exportTexture->Size() == IVec2(width, height)) {
    willExportTexture = exportTexture;
  } else {
    willExportTexture = painting::TextureUtils::ScaleTexture(*exportTexture, width, height);
  }
}

void ImageSaveManager::ResetTheData() {
  willStoredImageName.clear();
  willExportTexture.reset();
  savedFrom.clear();
}

ImageSaveManager* ImageSaveManager::Find() {
  const Object* storage = Scenes().Find(older::willImageSaveStorage);
  return storage ? storage->Get<ImageSaveManager>() : nullptr;
}

ImageSaveManager& ImageSaveManager::Storage() {
  if (ImageSaveManager* found = Find()) return *found;
  ImageSaveManager* made = nullptr;
  Scenes().Persistent().Instantiate(older::willImageSaveStorage,
                                    [&made](Object& object) { made = &object.Add<ImageSaveManager>(); });
  return *made;
}

}  // namespace coloring
