#pragma once

#include "engine/core/geometry.h"

namespace engine {

// Where an object lies in its parent, y upwards. The anchors are fractions of the parent's rectangle; the
// object is `sizeDelta` larger than the box between them, and its pivot is `position` away from the same
// fraction of that box. It is scaled and turned about the pivot.
struct RectTransform {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{};
  Vec2 sizeDelta{};
  Vec2 scale{1.0f};
  float rotation = 0;  // Degrees, anticlockwise.

  [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const {
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
  }

  // The object's own rectangle, with the pivot at the origin.
  [[nodiscard]] Rect RectIn(Vec2 parentSize) const {
    const Vec2 size = SizeIn(parentSize);
    return {-pivot * size, (1.0f - pivot) * size};
  }

  [[nodiscard]] Affine ToParent(const Rect& parentRect) const {
    return Affine::Placing(parentRect.At(glm::mix(anchorMin, anchorMax, pivot)) + position, scale, rotation);
  }

  bool operator==(const RectTransform&) const = default;
};

}  // namespace engine
