// Navigating the real program with the pointer as a person would: a drag swings the view about
// the planet, the wheel moves the camera in and out, the middle button drags like the left,
// and a drag whose release the window never saw does not leave the view following the pointer.
#include <gtest/gtest.h>

#include <thread>

#include "E2eSupport.h"

namespace e2e {
namespace {

// A drag with `button` (1 left, 2 middle) from one point to another in small steps.
void Drag(int button, int fromX, int fromY, int toX, int toY) {
  Xdotool("mousemove " + std::to_string(fromX) + " " + std::to_string(fromY));
  std::this_thread::sleep_for(100ms);
  Xdotool("mousedown " + std::to_string(button));
  for (int i = 1; i <= 10; ++i) {
    Xdotool("mousemove " + std::to_string(fromX + (toX - fromX) * i / 10) + " " +
            std::to_string(fromY + (toY - fromY) * i / 10));
    std::this_thread::sleep_for(30ms);
  }
  Xdotool("mouseup " + std::to_string(button));
  std::this_thread::sleep_for(700ms);  // the next frame is drawn
}

struct Viewer : ::testing::Test {
  TProcess program{ORVANE_BINARY};
  QImage settled;
  void SetUp() override {
    ASSERT_TRUE(WaitForWindow("^Moons of Orvane$")) << program.Output();
    settled = CaptureAfterTheGlide();
    ASSERT_TRUE(ShowsTheGlidedInPlanet(settled)) << SavePicture(settled, "navigation-start");
    // A still view leaves the sky as it is. On a busy machine the glide's last frames may come
    // late: look again until two captures half a second apart agree.
    std::this_thread::sleep_for(500ms);
    QImage now = CaptureScreen();
    for (int i = 0; i < 20 && SkyChange(settled, now) >= 50; ++i) {
      settled = now;
      std::this_thread::sleep_for(500ms);
      now = CaptureScreen();
    }
    ASSERT_LT(SkyChange(settled, now), 50);
  }
};

TEST_F(Viewer, DragsWithTheLeftAndMiddleButtonsTurnTheViewAboutThePlanet) {
  Drag(1, 300, 100, 500, 120);
  const QImage left = CaptureScreen();
  SavePicture(left, "navigation-left-drag");
  EXPECT_GT(SkyChange(settled, left), 2000);
  EXPECT_TRUE(ShowsTheGlidedInPlanet(left)) << "the planet stays in the centre at its size";

  Drag(2, 1500, 100, 1300, 60);
  const QImage middle = CaptureScreen();
  SavePicture(middle, "navigation-middle-drag");
  EXPECT_GT(SkyChange(left, middle), 2000);
  EXPECT_TRUE(ShowsTheGlidedInPlanet(middle));
  EXPECT_TRUE(program.Running());
}

TEST_F(Viewer, WheelMovesTheCameraInAndOut) {
  Xdotool("mousemove 300 100");
  for (int i = 0; i < 5; ++i)
    Xdotool("click 4");  // towards the planet: from -26 to -21
  std::this_thread::sleep_for(700ms);
  const QImage in = CaptureScreen();
  SavePicture(in, "navigation-wheel-in");
  // At -21 the planet's rim lies 320 pixels above and below the centre.
  EXPECT_GT(Brightness(in, 960, 540 - 300), 40);
  EXPECT_GT(Brightness(in, 960, 540 + 300), 40);
  EXPECT_LT(Brightness(in, 960, 540 - 345), 40);
  for (int i = 0; i < 5; ++i)
    Xdotool("click 5");
  std::this_thread::sleep_for(700ms);
  EXPECT_TRUE(ShowsTheGlidedInPlanet(CaptureScreen())) << "back at -26";
}

TEST_F(Viewer, ADragWhoseReleaseWasLostEndsAtTheNextMove) {
  // Pressed on the planet (a body: the window holds nothing), then the window disappears
  // before the release, which goes elsewhere. Once it is back, moving the pointer with no
  // button held must not turn the view.
  const auto window = WaitForWindow("^Moons of Orvane$");
  ASSERT_TRUE(window);
  Xdotool("mousemove 960 540");
  std::this_thread::sleep_for(100ms);
  Xdotool("mousedown 1");
  std::this_thread::sleep_for(200ms);
  Xdotool("windowunmap --sync " + std::to_string(*window));
  Xdotool("mouseup 1");
  Xdotool("windowmap --sync " + std::to_string(*window));
  // The window drawn again once it is back: a loaded machine (a sanitized build beside other
  // tests) shows it late, so the sky is looked at until two looks agree.
  QImage before = CaptureScreen();
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(300ms);
    QImage again = CaptureScreen();
    const bool still = SkyChange(before, again) == 0;
    before = std::move(again);
    if (still) break;
  }
  for (int x = 1000; x <= 1400; x += 40) {
    Xdotool("mousemove " + std::to_string(x) + " 600");
    std::this_thread::sleep_for(30ms);
  }
  std::this_thread::sleep_for(700ms);
  const QImage after = CaptureScreen();
  SavePicture(after, "navigation-lost-release");
  EXPECT_LT(SkyChange(before, after), 50);
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e
