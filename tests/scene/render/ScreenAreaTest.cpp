// The pixels a draw may touch: the rectangle around a mesh's projected vertices, and merging
// the rectangles of a frame where that costs no more pixels.
#include "scene/render/ScreenArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene/objects/Sphere.h"
#include "support/RecordingContext.h"

namespace scene {
namespace {

using testing::TRecordingContext;

// A sphere of diameter 1 at `at`, seen by the default camera of a 640 x 480 context from 10
// units in front of the origin.
TPixelRect SphereArea(const TPoint3D& at) {
  TRecordingContext context(640, 480);
  context.BeginScene();
  TMatrix3D camera = TMatrix3D::Identity();
  camera.m43 = -10;  // the eye at z = 10 looking down -z
  context.SetCameraMatrix(camera);
  TSphere sphere;
  TMatrix3D model = TMatrix3D::Identity();
  model.m41 = at.X;
  model.m42 = at.Y;
  model.m43 = at.Z;
  context.SetMatrix(model);
  return ProjectedMeshArea(sphere.Data(), context.CurrentModelViewProjection(), 640, 480);
}

TEST(ProjectedMeshArea, HoldsTheProjectedMeshWidenedByAPixelInsideTheTarget) {
  // A ball of radius r seen from d shows a circle of f r / sqrt(d^2 - r^2) pixels, f being the
  // pixels a unit at unit distance takes (half the height over tan 22.5 degrees).
  const float pixelsPerUnit = 240 / std::tan(22.5f * 3.14159265f / 180);
  const float radius = 0.5f * pixelsPerUnit / std::sqrt(100 - 0.25f);
  const TPixelRect centre = SphereArea({0, 0, 0});
  EXPECT_LE(centre.Left, 320 - radius);
  EXPECT_GE(centre.Left, 320 - radius - 2);
  EXPECT_GE(centre.Left + centre.Width, 320 + radius);
  EXPECT_LE(centre.Left + centre.Width, 320 + radius + 2);
  EXPECT_LE(centre.Top, 240 - radius);
  EXPECT_GE(centre.Top + centre.Height, 240 + radius);
  struct TCase {
    const char* What;
    TPoint3D At;
    TPixelRect Expected;
  };
  for (const TCase& c : {TCase{"beyond the left edge", {-20, 0, 0}, {}},
                         TCase{"across the near plane", {0, 0, 9.5f}, {0, 0, 640, 480}},
                         TCase{"behind the eye", {0, 0, 20}, {0, 0, 640, 480}}}) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(SphereArea(c.At), c.Expected);
  }
  // Across the top edge: cut at the target.
  const TPixelRect top = SphereArea({0, 4.1f, 0});
  EXPECT_EQ(top.Top, 0);
  EXPECT_GT(top.Height, 0);
  EXPECT_LT(top.Height, centre.Height);
}

TEST(MergeOverlapping, MergesOnlyWhereTheSurroundingRectangleCostsNoMore) {
  struct TCase {
    const char* What;
    std::vector<TPixelRect> Areas, Expected;
  };
  const TCase cases[] = {
      {"a body moved by a pixel", {{10, 10, 20, 20}, {11, 10, 20, 20}}, {{10, 10, 21, 20}}},
      {"apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, {{0, 0, 10, 10}, {50, 50, 10, 10}}},
      {"a thin cross", {{0, 45, 100, 10}, {45, 0, 10, 100}}, {{0, 45, 100, 10}, {45, 0, 10, 100}}},
      {"a merge that reaches a third",
       {{0, 0, 10, 10}, {2, 2, 10, 10}, {11, 2, 4, 10}},
       {{0, 0, 15, 12}}},
      {"empty ones dropped", {{0, 0, 0, 10}, {5, 5, 10, 10}}, {{5, 5, 10, 10}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(MergeOverlapping(c.Areas), c.Expected);
  }
}

TEST(Uncovered, CoversEveryPixelNoAreaCoversExactlyOnce) {
  constexpr int W = 40, H = 30;
  struct TCase {
    const char* What;
    std::vector<TPixelRect> Areas;
  };
  const TCase cases[] = {
      {"none", {}},
      {"one inside", {{10, 5, 8, 6}}},
      {"overlapping, as merged areas may be", {{0, 0, 20, 20}, {10, 10, 20, 15}, {12, 2, 3, 3}}},
      {"touching side by side", {{0, 0, 10, 30}, {10, 0, 10, 30}}},
      {"reaching past the target", {{-5, -5, 10, 10}, {35, 25, 20, 20}}},
      {"the whole target", {{0, 0, W, H}}},
      {"empty", {{5, 5, 0, 3}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int counts[H][W] = {};
    for (const TPixelRect& r : Uncovered(c.Areas, W, H)) {
      EXPECT_FALSE(IsEmpty(r));
      for (int y = r.Top; y < r.Top + r.Height; ++y)
        for (int x = r.Left; x < r.Left + r.Width; ++x) {
          ASSERT_TRUE(x >= 0 && x < W && y >= 0 && y < H);
          ++counts[y][x];
        }
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inArea = std::any_of(c.Areas.begin(), c.Areas.end(), [&](const TPixelRect& r) {
          return x >= r.Left && x < r.Left + r.Width && y >= r.Top && y < r.Top + r.Height;
        });
        ASSERT_EQ(counts[y][x], inArea ? 0 : 1) << "pixel " << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace scene
