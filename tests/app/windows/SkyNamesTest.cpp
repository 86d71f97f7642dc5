// The names on the sky: beside each disc seen, the nearer body's name kept where two collide,
// none for a body unseen or a name wholly outside the view; in the window, none for a body
// whose centre a nearer body or the rings' dense bands hide, and a press there reaches what
// the eye sees.
#include "app/windows/SkyNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MainWindowFixture.h"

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

using SkyNamesInTheWindow = testing::TMainWindowFixture;

// Whether body `index`'s name stands on the sky now.
bool NameShown(const TForm2& form, int index) {
  return form.SkyNameLabels[static_cast<size_t>(index - 1)]->Visible();
}

TEST_F(SkyNamesInTheWindow, FlownToTitanThePlanetBehindItHasNoNameAndAPressThereReachesTitan) {
  form->KeyDown('N', U'n', 0);
  form->FlyTo(7);
  form->PrepareToPaint();
  // Titan fills the middle of the view, in front of the planet's centre.
  ASSERT_EQ(form->Label1->Text(), "Titan");
  EXPECT_TRUE(NameShown(*form, 7));
  EXPECT_FALSE(NameShown(*form, 1));
  // Where the planet's name would stand, right of its rim on its centre line, a press is one
  // on Titan, which covers it: Titan stays current.
  const scene::TPoint3D right = scene::Normalize(form->Camera1->AbsoluteLeft().ToPoint());
  const scene::TPoint3D rim = scene::testing::ViewPixel(
      *form->Camera1, right * (0.5f * form->Sphere1->Width() * 10), 1332, 829);
  const float x = rim.X + NameGap + 20, y = rim.Y;
  form->MouseDown(scene::mbLeft, 0, x, y);
  form->MouseUp(scene::mbLeft, 0, x, y, true);
  EXPECT_EQ(form->Label1->Text(), "Titan");
}

TEST_F(SkyNamesInTheWindow, AMoonInFrontOfAMoonsCentreTakesItsName) {
  form->KeyDown('N', U'n', 0);
  form->PrepareToPaint();
  ASSERT_TRUE(NameShown(*form, 4));  // Tethys
  // Mimas on the line from the eye to Tethys's centre, near the eye: its disc is wider than
  // Tethys's, so the two names would not collide (its turn is none yet: its position is where
  // it stands).
  const scene::TPoint3D eye = form->Camera1->AbsolutePosition().ToPoint();
  const scene::TPoint3D tethys = form->Sphere5->AbsolutePosition().ToPoint();
  const scene::TPoint3D mimas = eye + (tethys - eye) * 0.1f;
  form->Sphere3->Position().SetPoint({mimas.X, mimas.Y, mimas.Z});
  ASSERT_EQ(form->Sphere3->AbsolutePosition().ToPoint(), mimas);
  form->PrepareToPaint();
  EXPECT_TRUE(NameShown(*form, 2));
  EXPECT_FALSE(NameShown(*form, 4));
}

// The names on the sky are drawn each over a dark halo that keeps them legible on a bright
// disc; every other text of the window (the name at the top, the information, the panel's
// captions) as it was, without one.
TEST_F(SkyNamesInTheWindow, AreDrawnOverAHaloAndNoOtherTextIs) {
  form->KeyDown('N', U'n', 0);
  form->MenuItem3Click(*form->MenuItem3);  // "Show info"
  form->WindowPicture();
  std::vector<std::string> halos, texts;
  for (const auto& painted : Host.PaintedOnto)
    for (const std::string& line : painted.Calls) {
      if (line.starts_with("halo ")) halos.push_back(line);
      if (line.starts_with("text ")) texts.push_back(line);
    }
  std::vector<std::string> named;
  for (const ui::TLabel* label : form->SkyNameLabels)
    if (label->Visible()) named.push_back(label->Text());
  ASSERT_FALSE(named.empty());
  ASSERT_EQ(halos.size(), named.size());
  for (size_t i = 0; i < named.size(); ++i) {
    EXPECT_TRUE(halos[i].starts_with("halo '" + named[i] + "' at ")) << halos[i];
  }
  // Besides them, the name at the top, the information's two texts and the eight buttons.
  EXPECT_GE(texts.size(), named.size() + 11);
}

// Mimas lifted out of the ring plane and moved so that the line from the eye to its centre
// crosses the plane at a given distance from the planet's centre (the rings' radius is 11).
TEST_F(SkyNamesInTheWindow, AMoonBehindTheRingsDenseBandsHasNoName) {
  form->KeyDown('N', U'n', 0);
  const scene::TPoint3D eye = form->Camera1->AbsolutePosition().ToPoint();
  const struct {
    float crossing;
    bool shown;
  } cases[] = {
      {6.5f, true},    // the faint inner ring
      {8, false},      // the bright middle ring
      {9.4f, true},    // the wide division
      {10.2f, false},  // the outer ring
      {10.9f, true},   // the faint outer band
  };
  for (const auto& c : cases) {
    // On the left of the planet, where no other name stands.
    const scene::TPoint3D crossing{-c.crossing, 0, 0};
    const scene::TPoint3D mimas = eye + (crossing - eye) * 1.25f;
    form->Sphere3->Position().SetPoint({mimas.X, mimas.Y, mimas.Z});
    form->PrepareToPaint();
    EXPECT_EQ(NameShown(*form, 2), c.shown) << "crossing at " << c.crossing;
  }
}

}  // namespace
}  // namespace app
