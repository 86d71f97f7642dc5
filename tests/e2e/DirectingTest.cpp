// Directing the scene as a teacher or a speaker does, on the real program: the pace of time
// (L, J, K, Backspace) read from Titan's place in screen captures, the orbits (O) and the names
// on the sky (N) found in the pictures, a press on a name, a clicker's Page Down and its blank
// key (B). The screen is 1920 x 1080 and the window full screen.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "E2eSupport.h"
#include "MenuDriver.h"
#include "TextInk.h"

namespace e2e {
namespace {

using TClock = std::chrono::steady_clock;

// Titan, the large orange moon left of the planet in the settled view: the centre of its
// orange pixels, none elsewhere being as much redder than blue and green (the planet and its
// rings are pale).
std::optional<QPointF> TitanCentre(const QImage& screen) {
  double x = 0, y = 0;
  int count = 0;
  for (int py = 150; py < 800; ++py)
    for (int px = 0; px < 900; ++px) {
      const QRgb c = screen.pixel(px, py);
      if (qRed(c) > 120 && qRed(c) - qBlue(c) > 90 && qRed(c) - qGreen(c) > 35) {
        x += px;
        y += py;
        ++count;
      }
    }
  if (count < 2000) return std::nullopt;
  return QPointF(x / count, y / count);
}

// The screen once it stands still (two captures a second apart the same), the scene paused: a
// loaded machine may still be making the full textures, which take the place of the small
// first ones when they are done, seconds after the glide.
QImage StillPicture() {
  QImage last = CaptureScreen();
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(1s);
    QImage next = CaptureScreen();
    if (next == last) break;
    last = std::move(next);
  }
  return last;
}

// A capture and when it was made (the middle of the grab).
struct TLook {
  QImage Screen;
  TClock::time_point At;
};
TLook Look() {
  const TClock::time_point before = TClock::now();
  QImage screen = CaptureScreen();
  return {std::move(screen), before + (TClock::now() - before) / 2};
}

double Speed(QPointF v) {
  return std::hypot(v.x(), v.y());
}

// Pixels of light grey text in `r`: bright and without colour (the orbits are bluish, Titan
// orange, and stars too few to count).
int GreyTextPixels(const QImage& screen, QRect r) {
  int count = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = screen.pixel(x, y);
      if (std::abs(qRed(c) - qGreen(c)) < 12 && std::abs(qGreen(c) - qBlue(c)) < 12 &&
          qGray(c) > 140)
        ++count;
    }
  return count;
}
const QRect Readout(700, 1000, 520, 70);

// The readout's place near the bottom centre: everything else of two pictures.
int ChangedOutsideTheReadout(const QImage& a, const QImage& b) {
  const QRect readout(700, 960, 520, 80);
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!readout.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++changed;
  return changed;
}

struct Directing : ::testing::Test {
  TProcess Program{ORVANE_BINARY};
  void SetUp() override {
    ASSERT_TRUE(WaitForWindow("^Moons of Orvane$")) << Program.Output();
    Xdotool("mousemove 1500 150");
    ASSERT_TRUE(ShowsTheGlidedInPlanet(CaptureAfterTheGlide()));
  }
};

// Titan's travel on the screen per second of the clock while the scene runs between two
// pauses: K, `running` of the clock, K, and the still pictures before and after compared, so
// that how late a loaded machine shows its frames does not count, only when the keys came.
struct TPaced {
  QImage Still;  // the paused picture the next step starts from
  QPointF Step(std::chrono::milliseconds running) {
    const TClock::time_point resumed = TClock::now();
    Xdotool("key k");
    std::this_thread::sleep_for(running);
    const TClock::time_point paused = TClock::now();
    Xdotool("key k");
    std::this_thread::sleep_for(600ms);  // the paused frame on the screen
    QImage after = CaptureScreen();
    const auto from = TitanCentre(Still), to = TitanCentre(after);
    Still = std::move(after);
    if (!from || !to) return {};
    return (*to - *from) / std::chrono::duration<double>(paused - resumed).count();
  }
};

TEST_F(Directing, TheKeysOfTimeSetThePaceOfTheBodies) {
  // K: two pictures a second apart differ at most in the readout.
  Xdotool("key k");
  std::this_thread::sleep_for(800ms);
  const TLook a = Look();
  std::this_thread::sleep_for(1s);
  const TLook b = Look();
  EXPECT_EQ(ChangedOutsideTheReadout(a.Screen, b.Screen), 0);
  EXPECT_GT(GreyTextPixels(b.Screen, Readout), 40) << "no readout while paused";
  TPaced paced{b.Screen};
  // At 1x over 12 s, then at 10x (L three times) over 2 s: about the same stretch of Titan's
  // orbit, each long beside how late a key may be answered.
  const QPointF usual = paced.Step(12s);
  ASSERT_GT(Speed(usual), 1) << SavePicture(paced.Still, "directing-usual");
  for (int i = 0; i < 3; ++i)
    Xdotool("key l");
  const QPointF fast = paced.Step(2s);
  SavePicture(paced.Still, "directing-x10");
  EXPECT_NEAR(Speed(fast) / Speed(usual), 10, 1) << "Titan at x10";
  // Resuming makes no jump: a short run goes as far as its time at the pace gives.
  EXPECT_NEAR(Speed(paced.Step(1s)) / Speed(fast), 1, 0.25) << "a jump on resuming";

  // J 13 times from 10x: 5, 2, 1, 1/2, 1/5, 1/10, -1/10, -1/5, -1/2, -1, -2, -5, -10.
  for (int i = 0; i < 13; ++i)
    Xdotool("key j");
  const QPointF back = paced.Step(1500ms);
  // Backwards is what counts here; the pace, roughly (the 10 % bound is the forward one's).
  EXPECT_NEAR(Speed(back) / Speed(usual), 10, 3) << "Titan at x-10";
  EXPECT_LT(back.x() * fast.x() + back.y() * fast.y(), 0) << "Titan does not run backwards";

  // Backspace: 1x forwards again; running so, the readout is gone once its while is over.
  Xdotool("key BackSpace");
  const QPointF again = paced.Step(3s);
  EXPECT_NEAR(Speed(again) / Speed(usual), 1, 0.25);
  EXPECT_GT(again.x() * usual.x() + again.y() * usual.y(), 0);
  Xdotool("key k");
  std::this_thread::sleep_for(2500ms);
  const QImage normal = CaptureScreen();
  SavePicture(normal, "directing-back-to-1x");
  EXPECT_LT(GreyTextPixels(normal, Readout), 10);
}

TEST_F(Directing, OrbitsAndNamesOnTheSkyAndAPressOnAName) {
  // Paused, so that only what the keys add changes the picture. K held for over a second, as
  // a loaded machine may see a short press: the X server's repeats do not resume the scene.
  Xdotool("keydown k");
  std::this_thread::sleep_for(1300ms);
  Xdotool("keyup k");
  std::this_thread::sleep_for(3s);  // the readout's while
  const QImage plain = StillPicture();
  const auto titan = TitanCentre(plain);
  ASSERT_TRUE(titan);
  Xdotool("key o");
  const QImage orbits = CaptureWhen([&](const QImage& s) { return s != plain; });
  SavePicture(orbits, "directing-orbits");
  // Lines across the sky on either side of Titan (its own orbit runs through it); none over
  // the planet's disc, which stands in front of the orbits' far halves.
  const auto changedIn = [&](QRect r) {
    int changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(plain.pixel(x, y)) + 8 < qGray(orbits.pixel(x, y))) ++changed;
    return changed;
  };
  const int tx = static_cast<int>(titan->x()), ty = static_cast<int>(titan->y());
  EXPECT_GT(changedIn(QRect(tx - 160, ty - 60, 80, 120)), 20) << "no orbit left of Titan";
  EXPECT_GT(changedIn(QRect(tx + 80, ty - 60, 80, 120)), 20) << "no orbit right of Titan";
  int overThePlanet = 0;
  for (int y = 540 - 230; y <= 540 + 230; ++y)
    for (int x = 960 - 230; x <= 960 + 230; ++x)
      if (std::hypot(x - 960, y - 540) < 230 && plain.pixel(x, y) != orbits.pixel(x, y))
        ++overThePlanet;
  EXPECT_EQ(overThePlanet, 0);

  // N: "Titan" beside Titan, light grey on the sky right of its disc.
  Xdotool("key n");
  const QImage names = CaptureWhen([&](const QImage& s) { return s != orbits; });
  SavePicture(names, "directing-names");
  const QRect besideTitan(tx + 50, ty - 20, 120, 40);
  EXPECT_GT(GreyTextPixels(names, besideTitan), 25) << "no name beside Titan";
  EXPECT_LT(GreyTextPixels(orbits, besideTitan), 5);
  // A press on the name makes Titan current: the label at the top says what Titan's button
  // makes it say. The name begins a few pixels beyond the disc's edge.
  int nameLeft = besideTitan.left();
  while (nameLeft < besideTitan.right() &&
         GreyTextPixels(names, QRect(nameLeft, besideTitan.top(), 1, besideTitan.height())) == 0)
    ++nameLeft;
  ClickAt({nameLeft + 10, ty});
  const TInk pressed = LabelInk(CaptureScreen());
  ClickAt(ButtonCentre(6));
  EXPECT_TRUE(SameInk(pressed, LabelInk(CaptureScreen()))) << "the label does not say Titan";
}

TEST_F(Directing, PageDownFliesToTheNextBodyAndBBlanksUntilAKey) {
  Xdotool("key Next");
  std::this_thread::sleep_for(1500ms);
  const TInk paged = LabelInk(CaptureScreen());
  ClickAt(ButtonCentre(1));  // Mimas
  EXPECT_TRUE(SameInk(paged, LabelInk(CaptureScreen()))) << "Page Down did not make Mimas current";

  Xdotool("key b");
  const auto allBlack = [](const QImage& s) {
    return CountColour(s, s.rect(), Qt::black, 0) == s.width() * s.height();
  };
  const QImage blank = CaptureWhen(allBlack);
  SavePicture(blank, "directing-blank");
  EXPECT_TRUE(allBlack(blank));
  Xdotool("key x");
  const QImage back = CaptureWhen([](const QImage& s) { return ShowsThePanel(s); });
  EXPECT_TRUE(ShowsThePanel(back)) << SavePicture(back, "directing-after-blank");
}

}  // namespace
}  // namespace e2e
