// The scene's pace from the keyboard: L, J, K, Backspace, full stop and comma change how the
// bodies' animations run (never the camera's), the menu's "Auto-rotate" mark follows K, and the
// readout says the pace while it is not the usual one and for a while after a change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gestures/GestureFakes.h"
#include "support/MainWindowFixture.h"

namespace app {
namespace {

struct Pace : testing::TMainWindowFixture {
  ui::testing::TManualTimers timers;
  scene::TServiceInstallation<ui::IOneShotTimerSource> timerSource{timers};

  void Press(ui::TKeyCode key, char32_t keyChar = 0) { form->KeyDown(key, keyChar, 0); }
  // Titan's turn (degrees, its orbit's direction positive) over `seconds` of the clock, in
  // ticks of 10 ms.
  double TitanTurn(double seconds) {
    const double before = form->Sphere8->RotationAngle().Y();
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i)
      Clock.Platform.Tick(0.01);
    const double turn = std::remainder(before - form->Sphere8->RotationAngle().Y(), 360.0);
    return turn;
  }
  // Titan's turn in one second of its orbit at 1x: a whole orbit in 1152 s.
  static constexpr double Second = 360.0 / 1152;
};

TEST_F(Pace, FasterSlowerAndBackwardsTurnTheBodiesAtTheRate) {
  const double usual = TitanTurn(1);
  EXPECT_NEAR(usual, Second, Second * 0.02);
  for (int i = 0; i < 3; ++i)
    Press('L', U'l');
  EXPECT_NEAR(TitanTurn(1), 10 * usual, usual * 0.05);
  EXPECT_EQ(form->TimeReadout->Text().substr(0, 5), "x10, ");
  EXPECT_TRUE(form->TimeReadout->Visible());
  for (int i = 0; i < 7; ++i)  // 10, 5, 2, 1, 1/2, 1/5, 1/10, -1/10
    Press('J', U'j');
  EXPECT_EQ(form->SceneTime().Rate(), -0.1);
  EXPECT_NEAR(TitanTurn(10), -usual, usual * 0.05);
  // The camera's own animations keep the clock's pace: the glide is not the scene's.
  Press(ui::vkBack, U'\b');
  EXPECT_EQ(form->SceneTime().Rate(), 1);
  EXPECT_NEAR(TitanTurn(1), usual, usual * 0.05);
  // The readout stays for a while after the change, then goes.
  EXPECT_TRUE(form->TimeReadout->Visible());
  timers.FireAll();
  EXPECT_FALSE(form->TimeReadout->Visible());
}

TEST_F(Pace, NoBodyJumpsWhenTheDirectionTurnsOrAPassWraps) {
  // Up the ladder to 1000x and down it to -1000x, ticks of 10 ms at every step: each tick turns
  // every body by the rate's share of its pass, also across the ends of passes (at 1000x the
  // planet's 30 s pass ends every third tick) and at the change of direction.
  std::vector<scene::TSphere*> bodies{form->Sphere1};
  for (scene::TSphere* moon : form->Moons())
    bodies.push_back(moon);
  const auto checkTicks = [&](int ticks) {
    const double rate = form->SceneTime().Rate();
    for (int t = 0; t < ticks; ++t) {
      std::vector<double> before;
      for (const scene::TSphere* body : bodies)
        before.push_back(body->RotationAngle().Y());
      Clock.Platform.Tick(0.01);
      for (size_t i = 0; i < bodies.size(); ++i) {
        const double expected = rate * 0.01 * 360 / form->FloatAnimations[i]->Duration();
        const double turn = std::remainder(before[i] - bodies[i]->RotationAngle().Y(), 360.0);
        EXPECT_NEAR(turn, expected, std::abs(expected) * 0.02 + 1e-3)
            << "body " << i + 1 << " at x" << rate << ", tick " << t;
      }
    }
  };
  checkTicks(3);
  for (int i = 0; i < 9; ++i) {
    Press('L', U'l');
    checkTicks(4);
  }
  ASSERT_EQ(form->SceneTime().Rate(), 1000);
  for (int i = 0; i < 25; ++i) {
    Press('J', U'j');
    checkTicks(4);
  }
  EXPECT_EQ(form->SceneTime().Rate(), -1000);
}

TEST_F(Pace, KPausesAsAutoRotateDoesAndTheStepsMoveOnlyWhilePaused) {
  Press('K', U'k');
  EXPECT_FALSE(form->MenuItem1->IsChecked());
  EXPECT_EQ(TitanTurn(1), 0);
  EXPECT_EQ(form->TimeReadout->Text().substr(0, 12), "paused, x1, ");
  // A change of pace while paused shows in the readout, and the scene stays still.
  Press('L', U'l');
  EXPECT_EQ(form->TimeReadout->Text().substr(0, 12), "paused, x2, ");
  EXPECT_EQ(TitanTurn(1), 0);
  Press(ui::vkBack, 0);
  EXPECT_EQ(form->TimeReadout->Text().substr(0, 12), "paused, x1, ");
  // A second on along the orbit, then two back.
  const double paused = form->Sphere8->RotationAngle().Y();
  Press(0, U'.');
  const double afterStep = form->Sphere8->RotationAngle().Y();
  EXPECT_NEAR(std::remainder(paused - afterStep, 360.0), Second, 1e-3);
  Press(0, U',');
  Press(0, U',');
  EXPECT_NEAR(std::remainder(form->Sphere8->RotationAngle().Y() - afterStep, 360.0), Second * 2,
              1e-3);
  EXPECT_DOUBLE_EQ(form->SceneTime().Seconds(0), -1);
  // The menu's item resumes the same way, with no jump: one tick's worth.
  form->MenuItem1Click(*form->MenuItem1);
  EXPECT_TRUE(form->MenuItem1->IsChecked());
  EXPECT_NEAR(TitanTurn(0.01), Second * 0.01, Second * 0.001);
  const double running = form->Sphere8->RotationAngle().Y();
  Press(0, U'.');  // does nothing while the scene runs
  EXPECT_EQ(form->Sphere8->RotationAngle().Y(), running);
}

}  // namespace
}  // namespace app
