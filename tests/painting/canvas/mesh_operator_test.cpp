/*
 * Checks the lookup of texture coordinates and of the nearest surface point on tiny meshes whose
 * answers can be worked out by hand.
 */
#include "painting/canvas/mesh_operator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace painting {
namespace {

using namespace engine;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(MeshOperator, FindsTextureCoordinatesOnTheSurfaceOnly) {
  const MeshOperator quad(std::make_shared<const Mesh>(Mesh::Quad()));
  const glm::mat4 flat(1);
  EXPECT_THAT(quad.LocalPointToUV({0, 0, 0}, flat), testing::Optional(IsNear(Vec2(0.5f))));
  EXPECT_THAT(quad.LocalPointToUV({0.5f, -0.5f, 0}, flat), testing::Optional(IsNear(Vec2(1, 0))));
  EXPECT_EQ(quad.LocalPointToUV({0, 0, 0.5f}, flat), std::nullopt);
}

TEST(MeshOperator, ApproachesThroughTheTrianglesOfTheNearestVertexItself) {
  // Two triangles that meet at a corner which each has under its own index.
  const MeshOperator seam(std::make_shared<const Mesh>(
      Mesh{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
           .uv = std::vector<Vec2>(6),
           .triangles = {0, 1, 2, 3, 4, 5}}));
  // Vertices 0 and 3 are equally near, and the triangle of vertex 0 is the one used. The result
  // lies on it, although (-0.2, -0.2, 0) on the other triangle is right below the point.
  EXPECT_THAT(seam.NearestLocalSurfacePoint({-0.2f, -0.2f, 0.5f}), IsNear(Vec3(0.2098f, 0.2098f, 0)));
}

}  // namespace
}  // namespace painting
