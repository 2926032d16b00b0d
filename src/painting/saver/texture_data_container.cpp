/*
 * Parks one texture on an object in the persistent scene, so that it outlives the scene that set
 * it.
 */
#include "painting/saver/texture_data_container.h"

#include "engine/scene/scene_manager.h"

namespace painting {

using namespace engine;

Handle<TextureDataContainer> TextureDataContainer::instance;

void TextureDataContainer::SetTempTexture(TexturePtr texture) {
  if (instance) instance->Owner().Destroy();
  instance = Scenes().Persistent().AddChild("Temp Texture").Add<TextureDataContainer>();
  instance->tempTexture = std::move(texture);
}

TexturePtr TextureDataContainer::GetTempTexture() {
  if (!instance) return nullptr;
  instance->Owner().Destroy();
  // The object goes only after this frame, so its texture can still be read here.
  return instance->tempTexture;
}

}  // namespace painting
