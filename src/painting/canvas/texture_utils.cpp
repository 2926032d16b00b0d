/*
 * Merges, copies and scales textures and averages their pixels, keeping no state of its own
 * between calls. Merging goes through a loaded material that draws into the destination. Scaling
 * and averaging walk the pixels in plain loops.
 */
#include "painting/canvas/texture_utils.h"

#include <algorithm>

#include "engine/graphics/sampler.h"
#include "painting/canvas/materials.h"

namespace painting {

using namespace engine;

Texture& TextureUtils::MergeTexture(Texture& destination, const TexturePtr& texture) {
  const MaterialPtr material = LoadMaterial(materials::mergeTexture);
  material->Set(patternTexturePropertyID, texture);
  material->ApplyTo(destination);
  // The material lives for the run and must not keep a page in memory.
  material->Set(patternTexturePropertyID, TexturePtr());
  return destination;
}

TexturePtr TextureUtils::ToTexutre2D(const Texture& renderTexture) {
  return std::make_shared<Texture>(renderTexture);
}

TexturePtr TextureUtils::ScaleTexture(const Texture& source, int width, int height) {
  auto scaled = std::make_shared<Texture>(IVec2(width, height));
  const Sampler sampler(source);
  // The iterator runs straight on through the new pixels, so x must stay the inner loop. At width
  // 4 the samples lie at 0, 0.25, 0.5 and 0.75 across.
  auto pixel = scaled->EditAll().begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *pixel++ = sampler.At(Vec2(x, y) / Vec2(width, height));
  }
  return scaled;
}

std::vector<Color> TexturePixelData::GetRenderTexturePixels(const Texture& texture) {
  std::vector<Color> colors(texture.Pixels().size());
  std::ranges::transform(texture.Pixels(), colors.begin(), Color::Of);
  return colors;
}

Color TexturePixelData::GetAverageColor(const Texture& texture) {
  glm::dvec4 sum{};
  for (const Rgba pixel : texture.Pixels()) sum += glm::dvec4(pixel.r, pixel.g, pixel.b, pixel.a);
  // One division gives both the mean and the range 0 to 1: reds of 0 and 255 in two pixels give
  // 255 / 510 = 0.5.
  const Vec4 mean(sum / (255.0 * static_cast<double>(texture.Pixels().size())));
  return {mean.r, mean.g, mean.b, mean.a};
}

float TexturePixelData::GetAverageAlpha(const Texture& texture) { return GetAverageColor(texture).a; }

}  // namespace painting
