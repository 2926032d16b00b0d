/*
 * Turns a point in mesh space into texture coordinates. LocalPointToUV takes the first triangle
 * that holds the point and blends the coordinates of its corners; NearestLocalSurfacePoint offers
 * a substitute for a point that misses. The geometric tests compare directions, not distances, so
 * their tolerance is an angle.
 */
#include "painting/canvas/mesh_operator.h"

#include <algorithm>
#include <stdexcept>

namespace painting {

using namespace engine;

namespace {

// Zero for a vector too short to divide by, so that AreAligned is false for it instead of working
// with NaN.
Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

bool AreAligned(Vec3 a, Vec3 b) { return glm::dot(Direction(a), Direction(b)) > 1 - Math::TOLERANCE; }

float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return glm::determinant(glm::mat2(b - a, c - a)) / 2; }

}  // namespace

bool Math::IsInPlane(Vec3 point, const Triangle& triangle) {
  const auto& [t1, t2, t3] = triangle;
  // This is the sine of the angle between the plane and the line from t1. A point 0.005 off the
  // plane passes at a distance of 1 but fails at 0.1, where the sine is 0.05.
  return std::abs(glm::dot(Direction(glm::cross(t2 - t1, t3 - t1)), Direction(point - t1))) < TOLERANCE;
}

bool Math::IsOnEdge(Vec3 point, const Triangle& triangle) {
  const auto& [t1, t2, t3] = triangle;
  return AreAligned(t2 - t1, point - t1) || AreAligned(t3 - t2, point - t2) ||
         AreAligned(t1 - t3, point - t3);
}

// For an inner point the three cross products agree, whichever way the corners wind. On an edge
// one of them is zero and the test fails, which is why LocalPointToUV asks IsOnEdge as well.
bool Math::IsInside(Vec3 point, const Triangle& triangle) {
  const auto& [t1, t2, t3] = triangle;
  const auto side = [point](Vec3 from, Vec3 to) { return glm::cross(to - from, point - from); };
  return AreAligned(side(t1, t2), side(t2, t3)) && AreAligned(side(t2, t3), side(t3, t1));
}

Vec3 Math::Weights(Vec3 point, const Triangle& triangle, const glm::mat4& projection) {
  // x and y on the screen, and the depth that they were divided by.
  const auto project = [&](Vec3 local) {
    const Vec4 clip = projection * Vec4(local, 1);
    return Vec3(Vec2(clip) / clip.w, clip.w);
  };
  const Vec3 p = project(point);
  const Vec3 a = project(triangle[0]);
  const Vec3 b = project(triangle[1]);
  const Vec3 c = project(triangle[2]);
  const Vec3 areas(SignedArea(p, b, c), SignedArea(a, p, c), SignedArea(a, b, p));
  // Screen areas alone ignore depth. A point midway on screen between corners at depths 1 and 3
  // gets 0.5 and 0.17 here, which the last line scales to 0.75 and 0.25.
  const Vec3 weights = areas / SignedArea(a, b, c) / Vec3(a.z, b.z, c.z);
  return weights / (weights.x + weights.y + weights.z);
}

Vec3 Math::Approach(Vec3 point, const Triangle& triangle) {
  const auto& [t1, t2, t3] = triangle;
  const float d1 = glm::distance(t1, point);
  const float d2 = glm::distance(t2, point);
  const float d3 = glm::distance(t3, point);
  const auto pull = [nearest = std::min({d1, d2, d3})](float a, float b) {
    return (a + b - 2 * nearest) / 2;
  };
  const Vec3 centre = (t1 + t2 + t3) / 3.0f;
  // Equal distances give no pull and leave the centre. Distances of 1, 3 and 3 give pulls of 2, 1
  // and 1, and as the offsets from the centre cancel out, the result is t1.
  return centre + (t1 - centre) * pull(d2, d3) + (t2 - centre) * pull(d3, d1) + (t3 - centre) * pull(d1, d2);
}

MeshOperator::MeshOperator(MeshPtr source) : mesh(std::move(source)) {
  if (!mesh) throw std::invalid_argument("mesh");
  meshTriangles = mesh->triangles;
  meshVertices = mesh->vertices;
  meshUV = mesh->uv;
}

std::optional<Vec2> MeshOperator::LocalPointToUV(Vec3 point, const glm::mat4& projection) const {
  for (std::size_t i = 0; i + 2 < meshTriangles.size(); i += 3) {
    const Math::Triangle triangle = TriangleAt(i);
    if (!Math::IsInPlane(point, triangle)) continue;
    if (!Math::IsOnEdge(point, triangle) && !Math::IsInside(point, triangle)) continue;
    const glm::mat3x2 corners(meshUV[meshTriangles[i]], meshUV[meshTriangles[i + 1]],
                              meshUV[meshTriangles[i + 2]]);
    return corners * Math::Weights(point, triangle, projection);
  }
  return std::nullopt;
}

Vec3 MeshOperator::NearestLocalSurfacePoint(Vec3 point) const {
  if (meshTriangles.empty()) return point;
  const auto distance = [point](Vec3 other) { return glm::distance(other, point); };
  int nearest = meshTriangles.front();
  for (int vertex = 0; vertex < std::ssize(meshVertices); ++vertex) {
    if (distance(meshVertices[vertex]) < distance(meshVertices[nearest])) nearest = vertex;
  }

  // A seam repeats a corner under another index, and only the triangles that use this one count.
  std::vector<Vec3> candidates;
  for (std::size_t i = 0; i + 2 < meshTriangles.size(); i += 3) {
    const auto corners = meshTriangles.subspan(i, 3);
    if (std::ranges::count(corners, nearest) > 0) candidates.push_back(Math::Approach(point, TriangleAt(i)));
  }
  // There are no candidates if no complete triangle uses the nearest vertex, and then the vertex
  // itself has to do.
  return candidates.empty() ? meshVertices[nearest] : std::ranges::min(candidates, {}, distance);
}

Math::Triangle MeshOperator::TriangleAt(std::size_t firstIndex) const {
  const auto corner = [&](std::size_t offset) { return meshVertices[meshTriangles[firstIndex + offset]]; };
  return {corner(0), corner(1), corner(2)};
}

}  // namespace painting
