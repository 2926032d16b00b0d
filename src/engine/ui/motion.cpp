/*
 * Changes the placement handed in for drawing, computing each pose afresh from the unscaled clock,
 * so no state builds up between frames.
 */
#include "engine/ui/motion.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace engine {

void Spin::Animate(Placement& placement) const {
  // The remainder is taken in double, before narrowing, so the angle stays exact after a long run.
  auto degrees = static_cast<float>(std::fmod(Time().UnscaledNow() * degreesPerSecond, 360));
  if (stepDegrees > 0) degrees = std::round(degrees / stepDegrees) * stepDegrees;
  const Vec2 centre = placement.rect.Centre();
  placement.toOutput =
      placement.toOutput * Affine::Placing(centre, Vec2(1), degrees) * Affine::Placing(-centre, Vec2(1));
}

void PopIn::OnEnable() { appearedAt_ = Time().UnscaledNow(); }

void PopIn::Animate(Placement& placement) const {
  const float left = 1 - static_cast<float>(Time().UnscaledNow() - appearedAt_) / seconds;
  if (left <= 0) return;
  // Starts fast and slows down: halfway through, left is 0.5 and eased is already 0.875.
  const float eased = 1 - left * left * left;
  placement.alpha *= eased;
  placement.ScaleAboutCentre(glm::mix(fromScale, 1.0f, eased));
}

// Setting a trigger during a motion replaces it and starts from the beginning.
void Animator::SetTrigger(const std::string& trigger) {
  const auto motion = motions.find(trigger);
  if (motion == motions.end()) return;
  playing_ = motion->second;
  beganAt_ = Time().UnscaledNow();
}

// False for a length of 0, which also keeps Animate from dividing by it.
bool Animator::IsPlaying() const { return Time().UnscaledNow() < beganAt_ + playing_.seconds; }

void Animator::Animate(Placement& placement) const {
  if (IsPlaying())
    playing_.pose(placement, static_cast<float>(Time().UnscaledNow() - beganAt_) / playing_.seconds);
}

}  // namespace engine
