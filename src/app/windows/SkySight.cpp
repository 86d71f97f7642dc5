/*
 * Tests whether a body's centre is hidden from the eye by walking the segment from the eye to that
 * centre, against every other sphere and against the rings' plane.
 */
#include "app/windows/SkySight.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Whether the segment from `from` along `d` (0 to 1) comes nearer than its radius to `sphere`.
bool Enters(const scene::TPoint3D& from, const scene::TPoint3D& d, const TSkySphere& sphere) {
  const scene::TPoint3D f = sphere.Centre - from;
  // t picks the point of the segment nearest the sphere's centre, held between its two ends.
  const float t = std::clamp(scene::Dot(f, d) / scene::Dot(d, d), 0.0f, 1.0f);
  return scene::Length(from + d * t - sphere.Centre) < sphere.Radius;
}

bool CrossesDenseBand(const scene::TPoint3D& from, const scene::TPoint3D& d,
                      const TSkyRings& rings) {
  const float across = scene::Dot(d, rings.Normal);
  if (across == 0) return false;
  const float t = scene::Dot(rings.Centre - from, rings.Normal) / across;
  // Only a crossing strictly between the eye and the centre counts.
  if (!(t > 0 && t < 1)) return false;
  // r is the crossing's distance from the rings' centre as a fraction of Radius, matched against
  // half-open bands.
  const float r = scene::Length(from + d * t - rings.Centre) / rings.Radius;
  return std::any_of(rings.Dense.begin(), rings.Dense.end(),
                     [r](const TRingBand& band) { return r >= band.Inner && r < band.Outer; });
}

}  // namespace

bool CentreHidden(const scene::TPoint3D& eye, std::span<const TSkySphere> bodies, std::size_t index,
                  const TSkyRings& rings) {
  const scene::TPoint3D d = bodies[index].Centre - eye;
  // The eye at the centre has nothing between, and the check keeps Enters from dividing by zero.
  if (scene::Dot(d, d) == 0) return false;
  for (std::size_t i = 0; i < bodies.size(); ++i)
    if (i != index && Enters(eye, d, bodies[i])) return true;
  return rings.Radius > 0 && CrossesDenseBand(eye, d, rings);
}

}  // namespace app
