// Whether the eye sees a body's centre or something nearer stands in the way: another body, or
// the rings where they are dense. Plain geometry in the scene's units, so that the names on the
// sky (SkyNames.h) stand only on what the eye sees.
#pragma once

#include <cstddef>
#include <span>

#include "app/stored/RingBands.h"
#include "scene/math/Point3D.h"

namespace app {

struct TSkySphere {
  scene::TPoint3D Centre;
  float Radius = 0;
};

// The rings: a flat disc about Centre, across Normal (any length but zero), Radius to its rim;
// Dense the bands that hide what lies behind them, as fractions of Radius.
struct TSkyRings {
  scene::TPoint3D Centre;
  scene::TPoint3D Normal{0, 1, 0};
  float Radius = 0;
  std::span<const TRingBand> Dense;
};

// Whether something stands between `eye` and the centre of bodies[index]: another of `bodies`
// that the line to it enters (every body, when the eye is inside one), or a dense band of
// `rings` that it crosses. Seen edge on (the line in their plane) the rings hide nothing.
bool CentreHidden(const scene::TPoint3D& eye, std::span<const TSkySphere> bodies, std::size_t index,
                  const TSkyRings& rings);

}  // namespace app
