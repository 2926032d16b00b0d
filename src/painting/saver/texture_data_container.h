#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace painting {

// Carries one texture across a scene load.
class TextureDataContainer : public engine::Component {
 public:
  engine::TexturePtr tempTexture;

  // Replaces a texture that has not been taken.
  static void SetTempTexture(engine::TexturePtr texture);
  // None if there is none. From the next frame on the texture is gone.
  [[nodiscard]] static engine::TexturePtr GetTempTexture();

 private:
  static engine::Handle<TextureDataContainer> instance;
};

}  // namespace painting
