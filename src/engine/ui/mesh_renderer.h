#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/ui/visual.h"

namespace engine {

// Shows the textures of its materials on the object's rectangle, the first at the bottom.
class MeshRenderer : public Visual {
 public:
  std::vector<MaterialPtr> materials;
  // In a space where the rectangle is a square of side 1 about the origin.
  MeshPtr mesh = std::make_shared<const Mesh>(Mesh::Quad());

  [[nodiscard]] glm::mat4 MeshToWorld() const;

  void Draw(const Placement& placement, DrawList& list) const override;
};

}  // namespace engine
