// The scene's pace: the ladder of rates through zero's neighbours, pausing apart from the rate,
// the scene's time reckoned across changes, and the readout's words.
#include "app/stored/SceneTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

TEST(SceneTime, TheLadderRunsFromBackwardsThousandToThousandWithoutZero) {
  TSceneTime time;
  EXPECT_TRUE(time.Usual());
  std::vector<double> up;
  while (time.Faster(0))
    up.push_back(time.Rate());
  EXPECT_EQ(up, (std::vector<double>{2, 5, 10, 20, 50, 100, 200, 500, 1000}));
  EXPECT_EQ(time.Rate(), 1000);  // the top holds
  time.Normal(0);
  std::vector<double> down;
  while (time.Slower(0))
    down.push_back(time.Rate());
  EXPECT_EQ(down, (std::vector<double>{0.5, 0.2, 0.1, -0.1, -0.2, -0.5, -1, -2, -5, -10, -20, -50,
                                       -100, -200, -500, -1000}));
  time.Normal(0);
  EXPECT_EQ(time.Rate(), 1);
}

TEST(SceneTime, SceneSecondsAddUpAcrossRatesPausesAndSteps) {
  TSceneTime time(100);  // the clock stands at 100 s when the scene starts
  EXPECT_EQ(time.Seconds(110), 10);
  time.Faster(110);  // x2 from 10 s of scene
  EXPECT_EQ(time.Seconds(115), 20);
  time.SetPaused(true, 115);
  EXPECT_EQ(time.Seconds(200), 20);
  EXPECT_FALSE(time.Usual());
  time.Step(-1);
  EXPECT_EQ(time.Seconds(300), 19);
  time.SetPaused(false, 300);  // resumes at x2
  EXPECT_EQ(time.Rate(), 2);
  EXPECT_EQ(time.Seconds(301), 21);
  for (int i = 0; i < 5; ++i)  // x2 down to -1/10
    time.Slower(301);
  EXPECT_DOUBLE_EQ(time.Seconds(311), 20);
}

TEST(SceneTime, TheReadoutSaysTheRateOrPausedAndTheTime) {
  const struct {
    double rate;
    const char* text;
  } rates[] = {{1, "x1"},      {100, "x100"},   {-10, "x-10"},
               {0.1, "x1/10"}, {-0.5, "x-1/2"}, {0.2, "x1/5"}};
  for (const auto& r : rates)
    EXPECT_EQ(RateText(r.rate), r.text);
  const struct {
    double seconds;
    const char* text;
  } spans[] = {{0, "0 s"},
               {19.9, "19 s"},
               {65, "1 min 5 s"},
               {5000, "1 h 23 min 20 s"},
               {3600, "1 h 0 min 0 s"},
               {86400 * 2 + 3 * 3600 + 1, "2 d 3 h 0 min 1 s"},
               {-5.5, "-5 s"},
               {1e300, "11574074074 d 1 h 46 min 40 s"}};
  for (const auto& s : spans)
    EXPECT_EQ(DurationText(s.seconds), s.text) << s.seconds;
  TSceneTime time;
  for (int i = 0; i < 6; ++i)
    time.Faster(0);
  EXPECT_EQ(time.Readout(50), "x100, 1 h 23 min 20 s");
  time.SetPaused(true, 50);
  EXPECT_EQ(time.Readout(99), "paused, x100, 1 h 23 min 20 s");
}

}  // namespace
}  // namespace app
