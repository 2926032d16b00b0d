#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout.h"
#include "scenes/theme.h"

// Words for where an object goes. Distances run inwards from the edges that are named.
namespace scenes {

using Place = engine::RectTransform;

inline const engine::Vec2 targetSize{theme::target};

// The object's own `point`, a fraction of its size, lies `offset` away from the same point of the parent.
inline Place Pinned(engine::Vec2 point, engine::Vec2 offset, engine::Vec2 size) {
  return {.anchorMin = point, .anchorMax = point, .pivot = point, .position = offset, .sizeDelta = size};
}

inline Place Centred(float width, float height, engine::Vec2 offset = {}) {
  return Pinned({0.5f, 0.5f}, offset, {width, height});
}
// For the child of a layout, which decides the position.
inline Place Sized(float width, float height) { return Centred(width, height); }

inline Place TopLeft(float x, float y, engine::Vec2 size = targetSize) {
  return Pinned({0, 1}, {x, -y}, size);
}
inline Place TopRight(float x, float y, engine::Vec2 size = targetSize) {
  return Pinned({1, 1}, {-x, -y}, size);
}
inline Place BottomLeft(float x, float y, engine::Vec2 size = targetSize) {
  return Pinned({0, 0}, {x, y}, size);
}
inline Place BottomRight(float x, float y, engine::Vec2 size = targetSize) {
  return Pinned({1, 0}, {-x, y}, size);
}
inline Place Top(float y, engine::Vec2 size = targetSize) { return Pinned({0.5f, 1}, {0, -y}, size); }
inline Place Bottom(float y, engine::Vec2 size = targetSize) { return Pinned({0.5f, 0}, {0, y}, size); }
inline Place Left(float x, engine::Vec2 size = targetSize) { return Pinned({0, 0.5f}, {x, 0}, size); }
inline Place Right(float x, engine::Vec2 size = targetSize) { return Pinned({1, 0.5f}, {-x, 0}, size); }

// The parent's whole rectangle less the margins.
inline Place Inset(const engine::Padding& margins) {
  return {.anchorMin = {0, 0},
          .anchorMax = {1, 1},
          .position = engine::Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
          .sizeDelta = -margins.Total()};
}
inline Place Whole(float margin = 0) { return Inset({margin, margin, margin, margin}); }

// As wide as the parent, less `sides` on each side.
inline Place TopStrip(float height, float y = 0, float sides = 0) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * sides, height}};
}
inline Place BottomStrip(float height, float y = 0, float sides = 0) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * sides, height}};
}

}  // namespace scenes
