#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace painting {

class TextureUtils {
 public:
  // Draws `texture`, stretched to fit, over the destination and returns that.
  static engine::Texture& MergeTexture(engine::Texture& destination, const engine::TexturePtr& texture);

  // A copy that later painting does not reach.
  [[nodiscard]] static engine::TexturePtr ToTexutre2D(const engine::Texture& renderTexture);

  // Samples at the lower left corner of each new pixel, so the picture moves by half a pixel. Runs on any
  // thread.
  [[nodiscard]] static engine::TexturePtr ScaleTexture(const engine::Texture& source, int width, int height);
};

class TexturePixelData {
 public:
  [[nodiscard]] static std::vector<engine::Color> GetRenderTexturePixels(const engine::Texture& texture);
  [[nodiscard]] static engine::Color GetAverageColor(const engine::Texture& texture);
  [[nodiscard]] static float GetAverageAlpha(const engine::Texture& texture);
};

}  // namespace painting
