/*
 * Cuts a brush-shaped piece out of a texture. Clip puts the request into a material, applies that
 * to a copy of the shape and blits the outcome to the destination. Shade does the work for each
 * pixel of the copy: it finds the matching place on the target, takes its colour and settles the
 * alpha.
 */
#include "painting/canvas/grab_area.h"

#include "engine/core/run_state.h"
#include "engine/graphics/sampler.h"
#include "painting/canvas/materials.h"

namespace painting {

using namespace engine;

void GrabArea::Clip(const Request& request, Texture& destination) {
  static RunState<std::optional<Material>> grabAreaMaterial;
  // Copies the loaded material, so the settings below do not alter the one that LoadMaterial
  // returned.
  if (!*grabAreaMaterial) *grabAreaMaterial = *LoadMaterial(GRAB_AREA_MATERIAL);

  Material& material = **grabAreaMaterial;
  material.Set(CLIP, request.clipTexture);
  material.Set(TARGET, request.grabTarget);
  material.Set(CLIP_SCALE, request.clipScale);
  material.Set(ROTATE, request.rotation);
  material.Set(CLIP_UV, Vec4(request.targetUV, 0, 0));
  // The material is kept between calls, so the last request's wrap and alpha keywords must go
  // first.
  material.DisableKeywords();
  if (request.wrapMode == GrabTextureWrapMode::Clamp) material.EnableKeyword(WM_CLAMP);
  if (request.wrapMode == GrabTextureWrapMode::Repeat) material.EnableKeyword(WM_REPEAT);
  if (request.wrapMode == GrabTextureWrapMode::Clip) material.EnableKeyword(WM_CLIP);
  material.EnableKeyword(request.replaceAlpha ? ALPHA_REPLACE : ALPHA_NOT_REPLACE);

  Texture grabbed = *request.clipTexture;
  material.ApplyTo(grabbed);
  Blit(grabbed, destination);
}

void GrabArea::Shade(const Material& material, Texture& shape) {
  const Sampler target(*material.Get<TexturePtr>(TARGET));
  // The scale is half a width, hence the doubling. At 0.1 around 0.5, unrotated, the shape spans
  // 0.4 to 0.6 of the target.
  const Affine toTarget =
      Affine::Placing(Vec2(material.Get<Vec4>(CLIP_UV)), Vec2(2 * material.Get<float>(CLIP_SCALE)),
                      material.Get<float>(ROTATE));
  const bool repeats = material.IsKeywordEnabled(WM_REPEAT);
  const bool clips = material.IsKeywordEnabled(WM_CLIP);
  const bool replacesAlpha = material.IsKeywordEnabled(ALPHA_REPLACE);

  ShadeRows(shape, shape.Bounds(), [&](int y, std::span<Rgba> row) {
    for (int x = 0; x < shape.Width(); ++x) {
      const Vec2 uv = toTarget(CentreOf({x, y}, shape.Size()) - 0.5f);
      // Repeating keeps the fraction: 1.25 reads at 0.25 and -0.25 at 0.75.
      Rgba grabbed = target.At(repeats ? glm::fract(uv) : uv);
      if (replacesAlpha) grabbed.a = row[x].a;
      const bool isCutOff = row[x].a == 0 || (clips && uv != glm::clamp(uv, 0.0f, 1.0f));
      // Comes after the alpha replacement, so a cut-off pixel ends up transparent in either alpha
      // mode.
      if (isCutOff) grabbed.a = 0;
      row[x] = grabbed;
    }
  });
}

}  // namespace painting
