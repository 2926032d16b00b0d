#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/mesh.h"

namespace painting {

class Math {
 public:
  using Triangle = std::array<engine::Vec3, 3>;

  static constexpr float TOLERANCE = 0.01f;

  [[nodiscard]] static bool IsInPlane(engine::Vec3 point, const Triangle& triangle);
  [[nodiscard]] static bool IsOnEdge(engine::Vec3 point, const Triangle& triangle);
  [[nodiscard]] static bool IsInside(engine::Vec3 point, const Triangle& triangle);
  // Each corner's share of the point as seen through the projection, corrected for perspective.
  [[nodiscard]] static engine::Vec3 Weights(engine::Vec3 point, const Triangle& triangle,
                                            const glm::mat4& projection);
  // A point of the triangle that leans towards the corners nearest to `point`.
  [[nodiscard]] static engine::Vec3 Approach(engine::Vec3 point, const Triangle& triangle);
};

// Finds texture coordinates on a mesh. Every call scans all of it, which suits a quad.
class MeshOperator {
 public:
  // Throws std::invalid_argument for no mesh.
  explicit MeshOperator(engine::MeshPtr source);

  // None if the point is not on the surface.
  [[nodiscard]] std::optional<engine::Vec2> LocalPointToUV(engine::Vec3 point,
                                                           const glm::mat4& projection) const;
  [[nodiscard]] engine::Vec3 NearestLocalSurfacePoint(engine::Vec3 point) const;

 private:
  [[nodiscard]] Math::Triangle TriangleAt(std::size_t firstIndex) const;

  engine::MeshPtr mesh;
  std::span<const int> meshTriangles;
  std::span<const engine::Vec3> meshVertices;
  std::span<const engine::Vec2> meshUV;
};

}  // namespace painting
