// The path a moon travels: a thin line along its circle about the planet's centre, in the ring
// plane (the scene's XZ plane), in a quiet colour. It is one pixel wide at every distance,
// drawn with the scene's depth (hidden where the planet stands in front of it, over the rings
// where it is nearer the eye), and never picked.
#pragma once

#include "scene/objects/Shape3D.h"
#include "scene/render/ColorMaterial.h"

namespace app {

class TOrbitPath : public scene::TCustomMesh {
 public:
  // The straight pieces of the circle: at the largest orbit and the nearest view, each bends
  // away from the true circle by far less than a pixel.
  static constexpr int Pieces = 360;
  static constexpr scene::TAlphaColor Colour = 0x8C7A8CB0;  // blue-grey, a little transparent

  explicit TOrbitPath(float radius);
  const scene::TMaterial* RenderMaterial() const override { return &FMaterial; }

 private:
  scene::TColorMaterial FMaterial;
};

}  // namespace app
