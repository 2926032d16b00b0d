/*
 * Turns shapes, sprites and textures into patches of a draw list. The picture classes share one
 * path: the picture is fitted to the rectangle, cut to it, and its texture coordinates follow from
 * the cut.
 */
#include "engine/ui/image.h"

namespace engine {

void Shape::Draw(const Placement& placement, DrawList& list) const {
  if (shadow.a > 0) {
    // A shadow would show through a fading shape, so it fades much sooner.
    Patch& patch = list.patches.emplace_back(placement.Fill(shadow));
    // At alpha 0.5 this factor is 0.125.
    patch.color.a *= placement.alpha * placement.alpha * placement.alpha;
    patch.rect = {patch.rect.min + shadowOffset, patch.rect.max + shadowOffset};
    patch.cornerRadius = cornerRadius;
    patch.softness = shadowSoftness;
    patch.rim = glm::length(shadowOffset) + shadowSoftness;  // The shape hides the rest.
  }
  if (color.a > 0) {
    Patch& patch = list.patches.emplace_back(placement.Fill(color));
    patch.cornerRadius = cornerRadius;
    patch.rim = rim;
  }
}

Rect Picture::Fitted(const Rect& rect, Vec2 naturalSize) const {
  if (fit == Fit::Stretch) return rect;
  const Vec2 ratio = rect.Size() / naturalSize;
  // A 100 by 100 picture in a 200 by 100 rectangle has the ratios 2 and 1: Inside keeps it at 100
  // by 100, Cover makes it 200 by 200.
  const float scale = fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(rect.Centre(), naturalSize * scale);
}

void Picture::DrawTexture(const Placement& placement, TexturePtr texture, Vec2 naturalSize,
                          DrawList& list) const {
  if (placement.rect.IsEmpty()) return;
  const Rect whole = Fitted(placement.rect, naturalSize);
  Patch& patch = list.patches.emplace_back(placement.Fill(color, std::move(texture)));
  patch.rect = whole.Intersection(placement.rect);
  // In that Cover example the middle half of the height is left, so v runs from 0.25 to 0.75.
  patch.uv = {whole.FractionOf(patch.rect.min), whole.FractionOf(patch.rect.max)};
  patch.cornerRadius = cornerRadius;
}

void Image::SetNativeSize() {
  if (sprite) Owner().SetSize(sprite->NaturalSize());
}

void Image::Draw(const Placement& placement, DrawList& list) const {
  const SpritePtr& shown = overrideSprite ? overrideSprite : sprite;
  if (!shown) return;
  const Vec2 naturalSize = shown->NaturalSize();
  // Measured on the fitted picture, not the object's rectangle, so a covering sprite is asked for
  // at its full size before cutting.
  const IVec2 pixels = glm::round(Fitted(placement.rect, naturalSize).Size() * placement.Density());
  DrawTexture(placement, shown->TextureFor(pixels), naturalSize, list);
}

void RawImage::Draw(const Placement& placement, DrawList& list) const {
  if (texture) DrawTexture(placement, texture, texture->Size(), list);
}

}  // namespace engine
