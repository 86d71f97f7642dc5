/*
 * Builds a circle of Pieces vertices with unit radius in the XZ plane. The line pieces join each
 * vertex to the next, and the mesh is then given the requested radius through its width and depth.
 */
#include "app/stored/OrbitPath.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace app {

TOrbitPath::TOrbitPath(float radius) {
  std::vector<scene::TMeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < Pieces; ++i) {
    const double angle = 2 * std::numbers::pi * i / Pieces;
    vertices.push_back(
        {{static_cast<float>(std::cos(angle)), 0, static_cast<float>(std::sin(angle))},
         {0, 1, 0},
         {}});
    indices.push_back(static_cast<std::uint32_t>(i));
    // The modulo joins the last vertex back to vertex 0 and so closes the circle.
    indices.push_back(static_cast<std::uint32_t>((i + 1) % Pieces));
  }
  MutableData().Assign(std::move(vertices), std::move(indices), scene::TMeshPrimitive::Lines);
  SetWrapMode(scene::TMeshWrapMode::Original);
  SetWidth(radius);
  SetDepth(radius);
  SetHitTest(false);
  FMaterial.SetColor(Colour);
}

}  // namespace app
