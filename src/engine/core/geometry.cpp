/*
 * Builds, inverts and bounds affine transforms, whose matrices hold columns, as glm's do.
 */
#include "engine/core/geometry.h"

#include <cmath>

namespace engine {

Affine Affine::Placing(Vec2 position, Vec2 scale, float degrees) {
  // Without a turn the matrix stays exactly diagonal.
  if (degrees == 0) return {{scale.x, 0, 0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y}, position};
}

Affine Affine::Inverse() const {
  const glm::mat2 inverse = glm::inverse(linear);
  return {inverse, -(inverse * offset)};
}

Rect Affine::Bounds(const Rect& rect) const {
  // The box spans both transformed sides: 4 by 2 turned by 90 degrees gives 2 by 4.
  const Vec2 size = glm::abs(linear[0] * rect.Width()) + glm::abs(linear[1] * rect.Height());
  return Rect::Around((*this)(rect.Centre()), size);
}

}  // namespace engine
