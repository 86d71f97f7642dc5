// What hides a body's centre from the eye: a nearer body the line to it enters, the rings'
// dense bands where the line crosses them; nothing behind it, beside the line or edge on.
#include "app/windows/SkySight.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Bands as fractions of the rings' radius of 11; a normal that is not of unit length.
constexpr TRingBand Bands[] = {{0.6f, 0.8f}, {0.85f, 0.95f}};
const TSkyRings Rings{{0, 0, 0}, {0, 22, 0}, 11, Bands};
const TSkyRings Tilted{{0, 0, 0}, {1, 1, 0}, 11, Bands};
const TSkyRings NoRings{};

// The point twice as far from `eye` as `p` on the line through both: behind `p`.
scene::TPoint3D Beyond(const scene::TPoint3D& eye, const scene::TPoint3D& p) {
  return eye + (p - eye) * 2;
}

TEST(SkySight, ANearerBodyOrDenseRingsOnTheLineHideACentre) {
  const scene::TPoint3D eye{0, 0, -30}, above{0, 10, -30};
  const TSkySphere planet{{0, 0, 0}, 5};
  const struct {
    const char* name;
    scene::TPoint3D eye;
    std::vector<TSkySphere> bodies;  // the first is the one looked at
    const TSkyRings& rings;
    bool hidden;
  } cases[] = {
      {"the planet behind a moon", eye, {planet, {{0, 0, -15}, 1}}, NoRings, true},
      {"a moon in front of the planet", eye, {{{0, 0, -15}, 1}, planet}, NoRings, false},
      {"the planet beside a moon", eye, {planet, {{1.2f, 0, -15}, 1}}, NoRings, false},
      {"a moon behind the planet", eye, {{{0, 0, 15}, 1}, planet}, NoRings, true},
      {"a moon behind a moon", eye, {{{8, 0, 10}, 1}, {{4, 0, -10}, 0.5f}}, NoRings, true},
      {"a moon in front of a moon", eye, {{{4, 0, -10}, 0.5f}, {{8, 0, 10}, 1}}, NoRings, false},
      {"a moon just clear of a moon",
       eye,
       {{{8, 0, 10}, 1}, {{4.6f, 0, -10}, 0.5f}},
       NoRings,
       false},
      {"the eye inside a body", eye, {planet, {{0, 0, -29}, 2}}, NoRings, true},
      {"behind the middle of a dense band", above, {{Beyond(above, {7.7f, 0, 0}), 1}}, Rings, true},
      {"behind the inner edge of a dense band",
       above,
       {{Beyond(above, {0, 0, -6.61f}), 1}},
       Rings,
       true},
      {"behind the second dense band", above, {{Beyond(above, {-9.9f, 0, 0}), 1}}, Rings, true},
      {"behind the gap between the bands",
       above,
       {{Beyond(above, {9.07f, 0, 0}), 1}},
       Rings,
       false},
      {"behind the clear inner part", above, {{Beyond(above, {5.5f, 0, 0}), 1}}, Rings, false},
      {"behind the rings beyond their bands",
       above,
       {{Beyond(above, {0, 0, 10.9f}), 1}},
       Rings,
       false},
      {"in front of a dense band",
       above,
       {{above + (scene::TPoint3D{7.7f, 0, 0} - above) * 0.5f, 1}},
       Rings,
       false},
      {"the rings edge on", eye, {{{0, 0, 20}, 1}}, Rings, false},
      {"behind tilted rings' dense band",
       above,
       {{Beyond(above, {-5.44f, 5.44f, 0}), 1}},
       Tilted,
       true},
      {"behind tilted rings' gap", above, {{Beyond(above, {-3.9f, 3.9f, 0}), 1}}, Tilted, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CentreHidden(c.eye, c.bodies, 0, c.rings), c.hidden) << c.name;
}

}  // namespace
}  // namespace app
