/*
 * Works out how an object reaches the output: visuals narrow, fade or scale the Placement they are
 * handed, and Fill turns the result into a patch.
 */
#include "engine/ui/visual.h"

#include <cmath>

namespace engine {

float Placement::Density() const {
  constexpr float tolerated = 1.15f;
  const float enlargement = toOutput.Scale().x / canvasDensity;
  // An enlargement of 1.1 keeps the canvas's density, while 1.2 rounds up to twice that, which
  // then serves up to 2.
  return enlargement < tolerated ? canvasDensity
                                 : canvasDensity * std::exp2(std::ceil(std::log2(enlargement)));
}

Patch Placement::Fill(Color color, TexturePtr texture) const {
  // Read first, because the texture has been moved from by the time the version is filled in
  // below.
  const std::uint64_t version = texture ? texture->Version() : 0;
  return {toOutput, rect, clip, color.WithAlpha(color.a * alpha), std::move(texture), version};
}

void Placement::ScaleAboutCentre(float factor) {
  // The shift keeps the centre in place: at 100 with a factor of 0.9 it is 10 + 90.
  if (factor != 1) toOutput = toOutput * Affine::Placing(rect.Centre() * (1 - factor), Vec2(factor));
}

void Clip::Adjust(Placement& placement) const {
  // The clip is an upright rectangle, so a turned object clips to its bounds.
  placement.clip = placement.clip.Intersection(placement.toOutput.Bounds(placement.rect));
}

std::shared_ptr<const LayerPicture> Layer::Keep(LayerPicture drawn) {
  if (!last_ || last_->size != drawn.size || last_->patches != drawn.patches) {
    last_ = std::make_shared<const LayerPicture>(std::move(drawn));
  }
  return last_;
}

void CanvasGroup::Adjust(Placement& placement) const {
  placement.alpha *= std::clamp(alpha, 0.0f, 1.0f);
  placement.takesPointer = placement.takesPointer && blocksRaycasts;
}

}  // namespace engine
