/*
 * Supplies the materials that the painting code loads by path, each a name joined to a shader that
 * changes a texture in place. LoadMaterial registers the whole set on first use. The paint and
 * mandala shaders read their properties into a Dab through DabOf and leave the drawing to a
 * DabPainter, while the others work on the target's rows themselves.
 */
#include "painting/canvas/materials.h"

#include <fmt/format.h>

#include <numbers>
#include <stdexcept>

#include "engine/graphics/blend.h"
#include "engine/graphics/sampler.h"
#include "engine/storage/resources.h"
#include "painting/canvas/dab_painter.h"
#include "painting/canvas/grab_area.h"
#include "painting/canvas/texture_paint_canvas.h"

namespace painting {

using namespace engine;

namespace {

// The first enabled keyword in this order wins; with none of them the dab paints its own colour.
Dab::Blend BlendOf(const Material& material) {
  using Canvas = TexturePaintCanvas;
  if (material.IsKeywordEnabled(Canvas::COLOR_BLEND_USE_BRUSH)) return Dab::Blend::Brush;
  if (material.IsKeywordEnabled(Canvas::COLOR_BLEND_NEUTRAL)) return Dab::Blend::Neutral;
  if (material.IsKeywordEnabled(Canvas::COLOR_BLEND_ALPHA_ONLY)) return Dab::Blend::AlphaOnly;
  if (material.IsKeywordEnabled(Canvas::COLOR_BLEND_ERASE_BY_ALPHA)) return Dab::Blend::EraseByAlpha;
  return Dab::Blend::Control;
}

Dab DabOf(const Material& material) {
  // Switches are stored as floats. When one is off its texture or mask is passed as null, even if
  // the material still holds one.
  const bool usesPattern = material.Get<float>(usePatternTextureTexturePropertyID) != 0;
  const bool usesMask = material.Get<float>(useAlphaMaskPropertyID) != 0;
  return {.shape = material.Get<TexturePtr>(brushTexturePropertyID),
          .uv = Vec2(material.Get<Vec4>(paintUVPropertyID)),
          .scale = material.Get<float>(brushScalePropertyID),
          .degrees = material.Get<float>(brushRotatePropertyID),
          .blend = BlendOf(material),
          .color = material.Get<Color>(brushColorPropertyID),
          .pattern = usesPattern ? material.Get<TexturePtr>(patternTexturePropertyID) : nullptr,
          .mask = usesMask ? material.Get<MaskPtr>(alphaMaskPropertyID) : nullptr};
}

struct PaintShader {
  void operator()(const Material& material, Texture& target) { painter.Paint(DabOf(material), target); }

  // A member, so that the stamp prepared for one dab is still there for the next.
  DabPainter painter;
};

// The other places of a point under eight rotations about the middle, each mirrored.
std::vector<Vec2> MandalaImagesOf(Vec2 uv, Vec2 size) {
  // On whole pixels the quarter turns and mirrors are exact.
  const auto snapped = [size](Vec2 point) { return glm::roundEven(point * size) / size - 0.5f; };
  const Vec2 upright = snapped(uv);
  // The point turned by 45 degrees rarely falls on a whole pixel, so it is snapped again before
  // its own quarter turns are taken.
  const Vec2 slanted = snapped(Affine::Placing(Vec2(0.5f), Vec2(1), 45)(upright));

  std::vector<Vec2> images;
  // Four starting points with four quarter turns each make 16 images. On a 100 by 100 target (0.7,
  // 0.6) is (0.2, 0.1) from the middle; its turns lie at (0.4, 0.7), (0.3, 0.4) and (0.6, 0.3),
  // and its mirror at (0.6, 0.7).
  for (const Vec2 p : {upright, Vec2(upright.y, upright.x), slanted, Vec2(slanted.y, slanted.x)}) {
    for (const Vec2 turned : {p, Vec2(-p.y, p.x), -p, Vec2(p.y, -p.x)}) images.push_back(turned + 0.5f);
  }
  // The first image is the snapped point itself, so 15 remain.
  images.erase(images.begin());
  return images;
}

struct MandalaShader {
  void operator()(const Material& material, Texture& target) {
    Dab dab = DabOf(material);
    if (!dab.shape) return;
    // Eraser mode overrides whatever blend the keywords chose.
    if (material.Get<float>(eraserModePropertyID) != 0) dab.blend = Dab::Blend::EraseByAlpha;
    for (const Vec2 uv : material.Get<std::vector<Vec2>>(dabsPropertyID)) {
      for (const Vec2 image : MandalaImagesOf(uv, Vec2(target.Size()))) {
        // Only the position changes: the shape is neither turned nor mirrored with its image, so
        // one prepared stamp can serve them all unless the dab is huge.
        dab.uv = image;
        painter.Paint(dab, target);
      }
    }
  }

  DabPainter painter;
};

// Lays the texture in the pattern slot over the target; without one the target stays unchanged.
void MergeShader(const Material& material, Texture& target) {
  const auto drawn = material.Get<TexturePtr>(patternTexturePropertyID);
  if (!drawn) return;
  const Sampler sampler(*drawn);
  // At equal sizes pixels are read straight from the row; otherwise the layer is sampled at each
  // target pixel's centre, which stretches it to fit.
  const bool isSameSize = drawn->Size() == target.Size();
  ShadeRows(target, target.Bounds(), [&](int y, std::span<Rgba> row) {
    const std::span<const Rgba> own = isSameSize ? drawn->Row(y) : std::span<const Rgba>();
    for (int x = 0; x < std::ssize(row); ++x) {
      const Rgba top = isSameSize ? own[x] : sampler.At(CentreOf({x, y}, target.Size()));
      if (top.a != 0) row[x] = Over(top, row[x]);
    }
  });
}

// Leaves each pixel either opaque or clear: alpha 128 becomes 255 and 127 becomes a clear pixel.
// The flood fill takes only alpha 255 for a line, so a soft edge left as it was would count as
// open.
void OneSampleShader(const Material& /*material*/, Texture& target) {
  ShadeRows(target, target.Bounds(), [](int /*y*/, std::span<Rgba> row) {
    for (Rgba& pixel : row) pixel = pixel.a >= 128 ? WithAlpha(pixel, 255) : clearPixel;
  });
}

void ProvideMaterials() {
  const auto provide = [](std::string_view path, Material::Shader shader) {
    Resources().Provide<Material>(path, std::make_shared<Material>(std::string(path), std::move(shader)));
  };
  provide(materials::paintMain, PaintShader{});
  provide(materials::mergeTexture, MergeShader);
  provide(materials::unlitVector, OneSampleShader);
  provide(materials::mandala, MandalaShader{});
  provide(GrabArea::GRAB_AREA_MATERIAL, GrabArea::Shade);
}

}  // namespace

MaterialPtr LoadMaterial(std::string_view path) {
  // The paint material stands for the whole set, so a new material has to be added to
  // ProvideMaterials to be found here.
  if (!Resources().Exists(materials::paintMain)) ProvideMaterials();
  MaterialPtr material = Resources().Load<Material>(path);
  if (!material) throw std::invalid_argument(fmt::format("There is no material {}", path));
  return material;
}

}  // namespace painting
