/*
 * Gives the engine its plane geometry on top of glm: upright rectangles held as two corners, and
 * transforms held as a matrix and an offset. Both are plain values whose methods return new ones.
 * Nothing puts a rectangle's corners in order, so one can be inside out, and IsEmpty is how to
 * tell.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  [[nodiscard]] Vec2 Size() const { return max - min; }
  [[nodiscard]] float Width() const { return max.x - min.x; }
  [[nodiscard]] float Height() const { return max.y - min.y; }
  [[nodiscard]] Vec2 Centre() const { return (min + max) / 2.0f; }
  // Also true when the corners are inside out, as Intersection leaves them for rectangles that do
  // not meet.
  [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // The point at a fraction of the rectangle's width and height, and the way back.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // Divides by the size, so a rectangle without width or height gives no finite fraction.
  [[nodiscard]] Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }

  [[nodiscard]] bool Contains(Vec2 point) const {
    // All four edges count as inside.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  [[nodiscard]] Rect Grown(float margin) const { return {min - margin, max + margin}; }
  [[nodiscard]] Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  [[nodiscard]] Rect Union(const Rect& other) const {
    // Empty rectangles count too: a default one stretches the result to the origin.
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

// Scales, turns and moves points of the plane. `a * b` applies b first.
struct Affine {
  glm::mat2 linear{1.0f};
  Vec2 offset{};

  static Affine Placing(Vec2 position, Vec2 scale, float degrees = 0);

  [[nodiscard]] Vec2 operator()(Vec2 point) const { return linear * point + offset; }
  [[nodiscard]] Affine operator*(const Affine& inner) const {
    return {linear * inner.linear, (*this)(inner.offset)};
  }
  [[nodiscard]] Affine Inverse() const;
  // Lengths carry no sign, so a mirroring scale of -2 comes back as 2.
  [[nodiscard]] Vec2 Scale() const { return {glm::length(linear[0]), glm::length(linear[1])}; }
  // The smallest upright rectangle around the transformed one.
  [[nodiscard]] Rect Bounds(const Rect& rect) const;

  bool operator==(const Affine&) const = default;
};

}  // namespace engine
