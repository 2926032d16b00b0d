#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "engine/graphics/texture.h"

namespace coloring {

// Carries a mandala just drawn from the mandala screen to the coloring screen, which takes it.
class MandalaTextureDataContainer {
 public:
  static MandalaTextureDataContainer& Instance() {
    static engine::RunState<MandalaTextureDataContainer> instance;
    return *instance;
  }

  void SetMandalaTexture(engine::TexturePtr texture) { mandalaTexture = std::move(texture); }
  [[nodiscard]] engine::TexturePtr GetMandalaTexture() const { return mandalaTexture; }

  engine::TexturePtr mandalaTexture;
};

// The page that was last saved from its SVG text.
struct TempTextureCache {
  static inline engine::RunState<std::string> tempCacheTextureID;
};

}  // namespace coloring
