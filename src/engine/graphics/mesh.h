#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct Mesh {
  // A square of side 1 about the origin, which shows a whole texture.
  static Mesh Quad() {
    return {.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
            .uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
            .triangles = {0, 3, 1, 3, 0, 2}};
  }

  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;        // One for each vertex.
  std::vector<int> triangles;  // Three vertex indexes each.
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
