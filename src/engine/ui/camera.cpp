/*
 * Finds what a screen point hits by walking the visuals on screen.
 */
#include "engine/ui/camera.h"

#include "engine/ui/canvas.h"

namespace engine {

std::optional<RaycastHit> Camera::Raycast(Vec2 screenPoint) const {
  std::optional<RaycastHit> hit;
  VisitVisuals([&](Visual& visual, const Placement& placement) {
    auto* collider = dynamic_cast<Collider*>(&visual);
    if (!collider || !placement.Covers(screenPoint)) return;
    // Visuals come back to front, so each later hit replaces the one before and the topmost
    // remains.
    hit = {collider, ScreenToWorld(screenPoint)};
    if (dynamic_cast<MeshCollider*>(collider)) {
      hit->textureCoord = placement.rect.FractionOf(placement.toOutput.Inverse()(screenPoint));
    }
  });
  return hit;
}

}  // namespace engine
