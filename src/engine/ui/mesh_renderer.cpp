/*
 * Places a unit mesh on the object's rectangle and draws the material layers there as flat
 * patches.
 */
#include "engine/ui/mesh_renderer.h"

namespace engine {

glm::mat4 MeshRenderer::MeshToWorld() const {
  const Rect rect = Owner().LocalRect();
  // Scales the unit square to the rectangle's size and moves it to its centre before the object's
  // own transform applies.
  const Affine flat = Owner().LocalToWorld() * Affine::Placing(rect.Centre(), rect.Size());
  glm::mat4 matrix(flat.linear);
  matrix[3] = Vec4(flat.offset, 0, 1);
  return matrix;
}

void MeshRenderer::Draw(const Placement& placement, DrawList& list) const {
  for (const MaterialPtr& material : materials) {
    for (TexturePtr& layer : material->Layers())
      list.patches.push_back(placement.Fill(colors::white, std::move(layer)));
  }
}

}  // namespace engine
