// The pixels a draw may touch, for frames that draw again only where something is drawn: a
// rectangle around the projected geometry, never smaller than what the device fills.
#pragma once

#include <vector>

#include "scene/math/Matrix3D.h"
#include "scene/render/Context3D.h"
#include "scene/render/MeshData.h"

namespace scene {

bool IsEmpty(const TPixelRect& r);

// Rectangles covering every pixel of `areas`, fewer where that costs no more pixels: two
// overlapping ones whose surrounding rectangle is no larger than both together become that
// rectangle. Empty ones are dropped.
std::vector<TPixelRect> MergeOverlapping(std::vector<TPixelRect> areas);

// Rectangles that do not overlap, covering exactly the pixels of the width x height target
// that none of `areas` (which may overlap) covers: one per run of uncovered pixels in each band
// of rows between the areas' edges.
std::vector<TPixelRect> Uncovered(const std::vector<TPixelRect>& areas, int width, int height);

// The pixels of a width x height target that the mesh's triangles may cover when drawn
// through `clip` (from the mesh's coordinates to clip space): the rectangle around its
// projected vertices, widened by a pixel against rounding and kept inside the target. The
// whole target when a vertex lies at or behind the eye, where the projection no longer bounds
// the triangles.
TPixelRect ProjectedMeshArea(const TMeshData& mesh, const TMatrix3D& clip, int width, int height);

}  // namespace scene
