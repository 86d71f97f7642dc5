// The main window for a presenter: Page Down and Page Up fly through the bodies in the side
// panel's order, B blanks the window until any key or click, which does nothing more.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "support/RecordingMenuPresenter.h"
#include "ui/window/PointerInput.h"

namespace app {
namespace {

using Presenting = testing::TMainWindowFixture;

TEST_F(Presenting, PageDownAndPageUpFlyThroughThePanelsOrderRoundTheEnds) {
  const struct {
    ui::TKeyCode key;
    const char* body;
    float cameraZ;
  } steps[] = {
      {ui::vkNext, "Mimas", -14},   {ui::vkNext, "Enceladus", -16}, {ui::vkPrior, "Mimas", -14},
      {ui::vkPrior, "Orvane", -11}, {ui::vkPrior, "Iapetus", -30},  {ui::vkNext, "Orvane", -11},
  };
  for (const auto& s : steps) {
    form->KeyDown(s.key, 0, 0);
    EXPECT_EQ(form->Label1->Text(), s.body);
    EXPECT_EQ(CameraZ(), s.cameraZ) << s.body;
  }
  // A body chosen by a click is where the next page starts.
  form->FlyTo(6);
  form->KeyDown(ui::vkNext, 0, 0);
  EXPECT_EQ(form->Label1->Text(), "Titan");
}

TEST_F(Presenting, BBlanksUntilAnyKeyOrClickWhichDoNothingMore) {
  form->KeyDown('B', U'b', 0);
  ASSERT_TRUE(form->Blanked());
  EXPECT_EQ(form->Children().back(), form->BlankCover);  // over every overlay
  EXPECT_EQ(form->BlankCover->Width(), 1332);
  EXPECT_EQ(form->BlankCover->Height(), 829);
  // The scene goes on under it.
  const float titan = form->Sphere8->RotationAngle().Y();
  for (int i = 0; i < 10; ++i)
    Clock.Platform.Tick(0.1);
  EXPECT_NE(form->Sphere8->RotationAngle().Y(), titan);
  // A key brings the view back and does nothing else: L leaves the pace as it was, Enter on a
  // focused button flies nowhere.
  form->KeyDown('L', U'l', 0);
  EXPECT_FALSE(form->Blanked());
  EXPECT_EQ(form->SceneTime().Rate(), 1);
  form->KeyDown(ui::vkTab, U'\t', 0);
  form->KeyDown('B', U'b', 0);
  form->KeyDown(ui::vkReturn, U'\r', 0);
  EXPECT_FALSE(form->Blanked());
  EXPECT_EQ(form->Label1->Text(), "Orvane");
  // A click anywhere too, even over the side panel's buttons.
  form->KeyDown('B', U'b', 0);
  form->MouseDown(scene::mbLeft, 0, 100, 115);  // over "Mimas"
  form->MouseUp(scene::mbLeft, 0, 100, 115, true);
  EXPECT_FALSE(form->Blanked());
  EXPECT_EQ(form->Label1->Text(), "Orvane");
}

// The click that shows the view again does nothing more, even as half of a double-click: the
// presses come as the platform's pointer input reports them, 80 ms apart.
TEST_F(Presenting, TheWakingClickIsNoHalfOfADoubleClick) {
  ui::TPointerInput input(*form);
  std::int64_t now = 0;
  const auto click = [&](float x, float y, std::int64_t after) {
    now += after;
    const ui::TPlatformPointer at{{x, y}, {x, y}, 0, now};
    input.Move(at);
    input.Press(scene::mbLeft, at);
    input.Release(scene::mbLeft, at);
  };
  const struct {
    const char* where;
    float x, y;
  } places[] = {{"the planet", 666, 414}, {"the sky", 1200, 700}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.where);
    form->FlyTo(3);
    ASSERT_TRUE(form->Panel1->Visible());
    form->KeyDown('B', U'b', 0);
    click(place.x, place.y, 1000);
    EXPECT_FALSE(form->Blanked());
    click(place.x, place.y, 80);
    EXPECT_TRUE(form->Panel1->Visible()) << "the double-click did nothing";
    EXPECT_EQ(form->Label1->Text(), "Enceladus") << "nor did either click select a body";
    EXPECT_FALSE(form->Dragging());
    // Afterwards a double-click shows or hides the panel as ever.
    click(place.x, place.y, 1000);
    click(place.x, place.y, 80);
    EXPECT_FALSE(form->Panel1->Visible());
    form->Panel1->SetVisible(true);
  }
  // A right click wakes the view and opens no menu; the next one opens it.
  ui::testing::TRecordingMenuPresenter menus;
  scene::TServiceInstallation<ui::IMenuPresenter> installed{menus};
  form->KeyDown('B', U'b', 0);
  const auto rightClick = [&] {
    now += 1000;
    input.Press(scene::mbRight, {{600, 400}, {600, 400}, 0, now});
    input.Release(scene::mbRight, {{600, 400}, {600, 400}, 0, now});
  };
  rightClick();
  EXPECT_FALSE(form->Blanked());
  EXPECT_EQ(menus.Shown.size(), 0u);
  rightClick();
  EXPECT_EQ(menus.Shown.size(), 1u);
}

// O shows the seven orbits: circles about the planet's centre through each moon, in the plane
// the moons travel, never picked; hidden at start.
TEST_F(Presenting, OShowsTheMoonsOrbitsThroughTheMoons) {
  ASSERT_FALSE(form->OrbitsShown());
  form->KeyDown('O', U'o', 0);
  ASSERT_TRUE(form->OrbitsShown());
  for (int step = 0; step < 3; ++step) {
    for (size_t i = 0; i < form->OrbitPaths.size(); ++i) {
      const TOrbitPath& path = *form->OrbitPaths[i];
      EXPECT_TRUE(path.Visible());
      EXPECT_FALSE(path.HitTest());
      EXPECT_EQ(path.Data().Primitive(), scene::TMeshPrimitive::Lines);
      // The moon's centre lies on its path's circle, in its plane.
      const scene::TPoint3D moon = form->Moons()[i]->AbsolutePosition().ToPoint();
      const scene::TPoint3D local = path.AbsoluteToLocal3D(moon);
      EXPECT_NEAR(std::hypot(local.X, local.Z) / path.Width(), 1, 1e-4) << i;
      EXPECT_NEAR(local.Y, 0, 1e-3) << i;
    }
    for (int t = 0; t < 20; ++t)  // the moons move on
      Clock.Platform.Tick(0.5);
  }
  form->KeyDown('O', U'o', 0);
  EXPECT_FALSE(form->OrbitsShown());
}

// N names the bodies the eye sees beside their discs; a press on a name is a press on its body.
TEST_F(Presenting, NNamesTheBodiesSeenAndAPressOnANameSelectsItsBody) {
  for (ui::TLabel* label : form->SkyNameLabels)
    EXPECT_FALSE(label->Visible());
  form->KeyDown('N', U'n', 0);
  ASSERT_TRUE(form->SkyNamesShown());
  form->PrepareToPaint();
  ui::TLabel& titan = *form->SkyNameLabels[6];
  ASSERT_TRUE(titan.Visible());
  EXPECT_EQ(titan.Text(), "Titan");
  // Just to the right of Titan's disc, on its centre line.
  const ui::TPointF centre = Over(*form->Sphere8);
  EXPECT_GT(titan.Position().X, centre.X);
  EXPECT_LT(titan.Position().X, centre.X + 150);
  EXPECT_NEAR(titan.Position().Y + titan.Height() / 2, centre.Y, 2);
  // The planet's name beside the planet, right of its rim.
  ui::TLabel& orvane = *form->SkyNameLabels[0];
  EXPECT_TRUE(orvane.Visible());
  EXPECT_GT(orvane.Position().X, Over(*form->Sphere1).X + 100);
  // A press on "Titan" makes Titan current.
  const float x = titan.Position().X + 10, y = titan.Position().Y + 10;
  form->MouseDown(scene::mbLeft, 0, x, y);
  form->MouseUp(scene::mbLeft, 0, x, y, true);
  EXPECT_EQ(form->Label1->Text(), "Titan");
  form->KeyDown('N', U'n', 0);
  form->PrepareToPaint();
  EXPECT_FALSE(titan.Visible());
}

}  // namespace
}  // namespace app
