#pragma once

#include <optional>

#include "engine/ui/visual.h"

namespace engine {

// Lets the camera's rays hit the object's rectangle. Unlike a widget it takes no touches itself: whoever
// reads the touches asks what they hit.
class Collider : public Visual {};

// A collider whose hits tell where on the object's picture they are.
class MeshCollider : public Collider {};

struct RaycastHit {
  Handle<Collider> collider;
  // In the world.
  Vec2 point{};
  // From 0 to 1 across a mesh collider; (0, 0) on any other.
  Vec2 textureCoord{};
};

// Looks straight at the flat world, one unit to a pixel. Each scene starts with a new one.
class Camera {
 public:
  // Seen wherever nothing is drawn.
  Color backgroundColor = colors::white;

  [[nodiscard]] Vec2 ScreenToWorld(Vec2 screenPoint) const { return screenPoint; }
  // The topmost collider under the point, whatever widgets lie over it.
  [[nodiscard]] std::optional<RaycastHit> Raycast(Vec2 screenPoint) const;
};

Camera& MainCamera();

}  // namespace engine
