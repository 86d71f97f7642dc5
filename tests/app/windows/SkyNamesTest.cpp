// The names on the sky: beside each disc seen, the nearer body's name kept where two collide,
// none for a body unseen or a name wholly outside the view.
#include "app/windows/SkyNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

TSkyBody Body(int index, float x, float y, float distance, bool seen = true) {
  TSkyBody b;
  b.Index = index;
  b.X = x;
  b.Y = y;
  b.Radius = 10;
  b.Distance = distance;
  b.TextWidth = 60;
  b.Seen = seen;
  return b;
}

std::vector<int> Indices(const std::vector<TSkyName>& names) {
  std::vector<int> indices;
  for (const TSkyName& n : names)
    indices.push_back(n.Index);
  return indices;
}

TEST(SkyNames, StandBesideTheDiscCentredOnItsLine) {
  const std::vector<TSkyName> names = PlaceSkyNames({Body(3, 100, 200, 50)}, 800, 600);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].Left, 100 + 10 + NameGap);
  EXPECT_EQ(names[0].Top, 200 - NameHeight / 2);
  EXPECT_EQ(names[0].Width, 60);
}

TEST(SkyNames, TheFartherOfTwoCollidingNamesIsLeftOut) {
  const struct {
    const char* name;
    std::vector<TSkyBody> bodies;
    std::vector<int> shown;  // nearest first
  } cases[] = {
      {"apart", {Body(2, 100, 100, 30), Body(3, 100, 300, 20)}, {3, 2}},
      {"the farther listed first", {Body(2, 100, 100, 30), Body(3, 130, 105, 20)}, {3}},
      {"the farther listed last", {Body(2, 100, 100, 20), Body(3, 130, 105, 30)}, {2}},
      {"one unseen leaves room", {Body(2, 100, 100, 20, false), Body(3, 130, 105, 30)}, {3}},
      {"wholly outside the view", {Body(2, -200, 100, 20), Body(3, 100, 700, 20)}, {}},
      {"partly inside the view", {Body(2, 760, 100, 20)}, {2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Indices(PlaceSkyNames(c.bodies, 800, 600)), c.shown) << c.name;
}

}  // namespace
}  // namespace app
