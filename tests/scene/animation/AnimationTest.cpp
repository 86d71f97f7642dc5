// The run of one float animation on a hand-driven clock: passes, loops, delay, reversal,
// stopping, pausing, the immediate path, Enabled and loading, hidden parents.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "scene/animation/AniThread.h"
#include "scene/animation/FloatAnimation.h"
#include "scene/objects/Control3D.h"
#include "support/AnimationProbe.h"
#include "support/ManualAnimationPlatform.h"

namespace scene {
namespace {

using testing::TManualAnimationScope;
using testing::TProbe;
using testing::TTestForm;
using Values = std::vector<float>;

// Each test gets a hand-ticked clock, a form holding one TProbe whose Value writes are collected
// in Writes, and a count of OnFinish calls.
struct AnimationRun : ::testing::Test {
  TManualAnimationScope clock;  // declared first: outlives the tree
  TTestForm form;
  TProbe* probe = new TProbe;
  int finished = 0;

  AnimationRun() { form.AddChild(probe); }

  testing::TManualAnimationPlatform& Platform() { return clock.Platform; }

  // Builds an animation of Value under the probe, or under parent when one is given, without
  // starting it.
  TFloatAnimation* Animate(float start, float stop, float duration, TSceneNode* parent = nullptr) {
    auto* a = new TFloatAnimation;
    a->SetParent(parent ? parent : probe);
    a->SetPropertyName("Value");
    a->SetStartValue(start);
    a->SetStopValue(stop);
    a->SetDuration(duration);
    a->OnFinish = [this](TSceneNode&) { ++finished; };
    return a;
  }
};

// Start writes 2; 0.25 s gives 2 + 10*0.25 = 4.5; 0.5 s gives 7; the 0.75 s tick overshoots to
// 1.25 s, clamps to exactly 12 and finishes, which empties the list and stops the timer.
TEST_F(AnimationRun, ForwardRunWritesAlongThePassAndEndsAtExactlyTheStopValue) {
  TFloatAnimation* a = Animate(2, 12, 1);
  a->Start();
  for (double dt : {0.25, 0.25, 0.75})
    Platform().Tick(dt);
  EXPECT_EQ(probe->Writes, (Values{2, 4.5f, 7, 12}));
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(TAniThread::Current()->AniList().empty());
  EXPECT_FALSE(Platform().TimerEnabled());
}

TEST_F(AnimationRun, LoopRestartsAtExactlyZeroWritingTheStartValueAndNeverTheStopValue) {
  TFloatAnimation* a = Animate(2, 12, 1);
  a->SetLoop(true);
  a->Start();
  for (double dt : {0.25, 0.25, 0.25, 0.5})
    Platform().Tick(dt);
  // The completing tick (1.25 s into the pass) writes the start value; its excess is dropped.
  EXPECT_EQ(a->NormalizedTime(), 0);
  // The pass restarted at 0, so this 0.25 s writes 4.5, not 7.
  Platform().Tick(0.25);
  EXPECT_EQ(probe->Writes, (Values{2, 4.5f, 7, 9.5f, 2, 4.5f}));
  EXPECT_TRUE(a->Running());
  EXPECT_EQ(finished, 0);
}

// A rate other than 1 scales the clock's ticks, backwards when negative; a loop wraps at either
// end carrying the tick's excess, however many passes one tick spans.
TEST_F(AnimationRun, RateScalesTheTicksAndALoopWrapsWithTheExcessEitherWay) {
  // Traces: 0.25 s at rate 2 reaches 0.5 (5), then 0.6 more wraps to 0.1 (1); backwards, 0.25 s
  // wraps to 0.75 (7.5), then 0.5 more to 0.25; 10.5 passes leave 0.5, then -10.2 wraps to 0.3;
  // 0.25 minus 0.1 is 0.15, plus 0.1 is 0.25.
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> ticks;  // (rate, seconds) in turn
    Values writes;
  } cases[] = {
      {"twice as fast", {{2, 0.25}, {2, 0.3}}, {0, 5, 1}},
      {"backwards from the start", {{-1, 0.25}, {-1, 0.5}}, {0, 7.5f, 2.5f}},
      {"a tick spanning many passes", {{1000, 0.0105}, {-1000, 0.0102}}, {0, 5, 3}},
      {"turning round mid-pass", {{1, 0.25}, {-1, 0.1}, {0.5, 0.2}}, {0, 2.5f, 1.5f, 2.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    probe->Writes.clear();
    TFloatAnimation* a = Animate(0, 10, 1);
    a->SetLoop(true);
    a->Start();
    for (const auto& [rate, seconds] : c.ticks) {
      a->SetRate(rate);
      Platform().Tick(seconds);
    }
    ASSERT_EQ(probe->Writes.size(), c.writes.size());
    for (size_t i = 0; i < c.writes.size(); ++i)
      EXPECT_NEAR(probe->Writes[i], c.writes[i], 1e-4) << i;
    EXPECT_TRUE(a->Running());
    // Deleting each case's animation leaves the next alone on the clock.
    delete a;
  }
}

// The first 0.3 s is all delay; the second tick ends it at 0.6 s, captures 5 and starts at 0
// without the extra 0.1 s; then 0.5 s writes 5 + 8*0.5 = 9.
TEST_F(AnimationRun, DelayWaitsThenCapturesAndStartsWithoutCarryingTheExcess) {
  TFloatAnimation* a = Animate(0, 13, 1);
  a->SetDelay(0.5f);
  a->SetStartFromCurrent(true);
  probe->Value = 3;
  a->Start();
  Platform().Tick(0.3);
  EXPECT_TRUE(probe->Writes.empty());
  EXPECT_EQ(a->NormalizedTime(), 0);
  probe->Value = 5;  // the value when the delay runs out is the one captured
  Platform().Tick(0.3);
  Platform().Tick(0.5);
  EXPECT_EQ(probe->Writes, (Values{5, 9}));
  EXPECT_EQ(a->StartValue(), 5);
}

// 0.5 s writes 5, 1.25 s clamps to 10 and turns, 0.5 s back writes 5, and 0.75 s overshoots to
// exactly 0 and finishes with Inverse false again.
TEST_F(AnimationRun, AutoReverseRunsForwardThenBackAndRestoresInverse) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->SetAutoReverse(true);
  a->Start();
  for (double dt : {0.5, 0.75, 0.5, 0.75})
    Platform().Tick(dt);
  EXPECT_EQ(probe->Writes, (Values{0, 5, 10, 5, 0}));
  EXPECT_FALSE(a->Running());
  EXPECT_FALSE(a->Inverse());
  EXPECT_EQ(finished, 1);
}

// Start writes the stop value 10, 0.25 s writes 7.5, and the 1 s tick overshoots to exactly 0.
TEST_F(AnimationRun, InverseRunsFromTheStopValueToTheStartValue) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->SetInverse(true);
  a->Start();
  Platform().Tick(0.25);
  Platform().Tick(1);
  EXPECT_EQ(probe->Writes, (Values{10, 7.5f, 0}));
  EXPECT_FALSE(a->Running());
}

// The paused 0.5 s is lost, not deferred: after unpausing, 0.25 s writes 2.5.
TEST_F(AnimationRun, PausedAnimationIgnoresTicks) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->Start();
  a->SetPause(true);
  Platform().Tick(0.5);
  a->SetPause(false);
  Platform().Tick(0.25);
  EXPECT_EQ(probe->Writes, (Values{0, 2.5f}));
}

// Stop mid-pass jumps to 10, or to 0 when inverse, and calls OnFinish once; a second Stop changes
// nothing, and the timer ends up off.
TEST_F(AnimationRun, StopAppliesTheEndValueOfTheDirection) {
  for (bool inverse : {false, true}) {
    probe->Writes.clear();
    finished = 0;
    TFloatAnimation* a = Animate(0, 10, 1);
    a->SetInverse(inverse);
    a->Start();
    Platform().Tick(0.5);
    a->Stop();
    EXPECT_EQ(probe->Writes.back(), inverse ? 0 : 10) << inverse;
    EXPECT_FALSE(a->Running());
    EXPECT_EQ(finished, 1);
    a->Stop();  // not running: nothing
    EXPECT_EQ(finished, 1);
    delete a;
  }
  EXPECT_FALSE(Platform().TimerEnabled());
}

// StopAtCurrent writes nothing, keeps 5 and disables the animation, yet still calls OnFinish.
TEST_F(AnimationRun, StopAtCurrentLeavesTheValueAndStartResumesWithoutAJump) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->SetStartFromCurrent(true);
  a->Start();
  Platform().Tick(0.5);
  a->StopAtCurrent();
  EXPECT_EQ(probe->Writes, (Values{0, 5}));
  EXPECT_FALSE(a->Running());
  EXPECT_FALSE(a->Enabled());
  EXPECT_EQ(finished, 1);
  a->StopAtCurrent();  // not running: nothing
  EXPECT_EQ(finished, 1);

  a->Start();
  Platform().Tick(0.5);
  // The new pass starts from the value where it stopped: 5 -> 10 over a second.
  EXPECT_EQ(probe->Writes, (Values{0, 5, 5, 7.5f}));
  EXPECT_EQ(a->StartValue(), 5);
}

TEST_F(AnimationRun, StartOnARunningAnimationRecapturesAndRestartsTheOnePass) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->SetStartFromCurrent(true);
  a->Start();
  Platform().Tick(0.5);
  a->Start();
  EXPECT_EQ(a->NormalizedTime(), 0);
  EXPECT_EQ(TAniThread::Current()->AniList().size(), 1u);
  Platform().Tick(0.5);
  EXPECT_EQ(probe->Writes, (Values{0, 5, 5, 7.5f}));
}

TEST_F(AnimationRun, ImmediatePathAppliesTheEndValueOnceWithoutTheClock) {
  // A very short run, or a parent outside any window, completes inside Start.
  TSceneNode detached;
  auto* outside = new TProbe;
  detached.AddChild(outside);
  // Durations of ±0.0005 s count as very short, and a 3 s run on a probe outside any window is
  // immediate too; each writes its direction's end value, never the probe's 7.
  const struct {
    float duration;
    bool inWindow, inverse;
    float written;
  } cases[] = {{0.0005f, true, false, 10},
               {-0.0005f, true, false, 10},
               {3, false, false, 10},
               {0.0005f, true, true, 0}};
  for (const auto& c : cases) {
    TProbe* target = c.inWindow ? probe : outside;
    target->Writes.clear();
    target->Value = 7;
    finished = 0;
    TFloatAnimation* a = Animate(0, 10, c.duration, target);
    a->SetStartFromCurrent(true);
    a->SetInverse(c.inverse);
    a->Start();
    EXPECT_EQ(target->Writes, Values{c.written}) << c.duration;
    EXPECT_EQ(a->StartValue(), 0);  // nothing captured on this path
    EXPECT_EQ(a->Duration(), c.duration);
    EXPECT_FALSE(a->Running());
    EXPECT_EQ(finished, 1);
    delete a;
  }
  // No case needed the clock, so no animation thread was created.
  EXPECT_EQ(TAniThread::Current(), nullptr);
}

// Starting again with duration 0 takes the immediate path, writes 10 and also removes the running
// entry and stops the timer.
TEST_F(AnimationRun, ImmediateRestartOfARunningAnimationTakesItOffTheClock) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->Start();
  a->SetDuration(0);
  a->Start();
  EXPECT_EQ(probe->Writes, (Values{0, 10}));
  EXPECT_TRUE(TAniThread::Current()->AniList().empty());
  EXPECT_FALSE(Platform().TimerEnabled());
}

// Without a TManualAnimationScope there is no platform, so a timed Start throws before it writes
// or runs anything.
TEST(AnimationWithoutPlatform, TimedStartFailsLoudlyAndChangesNothing) {
  TTestForm form;
  auto* probe = new TProbe;
  form.AddChild(probe);
  auto* a = new TFloatAnimation;
  a->SetParent(probe);
  a->SetPropertyName("Value");
  a->SetStopValue(10);
  EXPECT_THROW(a->Start(), std::logic_error);
  EXPECT_FALSE(a->Running());
  EXPECT_TRUE(probe->Writes.empty());
}

// While loading, SetEnabled only records the request; EndLoading starts the run, writes the start
// value 0 and turns the timer on.
TEST_F(AnimationRun, EnabledDuringLoadingOnlyRecordsAndLoadingCompletionStarts) {
  form.BeginLoading();
  TFloatAnimation* a = Animate(0, 10, 1);  // added after loading began
  a->SetEnabled(true);
  EXPECT_FALSE(a->Running());
  EXPECT_TRUE(probe->Writes.empty());
  form.EndLoading();
  EXPECT_TRUE(a->Running());
  EXPECT_EQ(probe->Writes, Values{0});
  EXPECT_TRUE(Platform().TimerEnabled());

  // After loading, False stops with the end value and True starts again.
  a->SetEnabled(false);
  EXPECT_EQ(probe->Writes, (Values{0, 10}));
  a->SetEnabled(true);
  EXPECT_TRUE(a->Running());
  EXPECT_EQ(probe->Writes, (Values{0, 10, 0}));
}

// A hidden parent refuses Start and leaves X at 0; once visible, 0.25 s writes 2.5.
TEST_F(AnimationRun, HiddenParentPreventsTheStartAndStopsARunningAnimation) {
  auto* body = new TControl3D;
  form.AddChild(body);
  TFloatAnimation* a = Animate(0, 10, 1, body);
  a->SetPropertyName("Position.X");
  body->SetVisible(false);
  a->Start();
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(body->Position().X(), 0);

  body->SetVisible(true);
  a->Start();
  Platform().Tick(0.25);
  EXPECT_EQ(body->Position().X(), 2.5f);
  // Hiding mid-run ends the animation at its end value 10 by the next tick and turns the timer
  // off.
  body->SetVisible(false);
  Platform().Tick(0.25);
  EXPECT_EQ(body->Position().X(), 10);
  EXPECT_FALSE(a->Running());
  EXPECT_FALSE(Platform().TimerEnabled());
}

// Caption is not a float property, so the time still runs out after 1.5 s and OnFinish is called,
// but nothing is written.
TEST_F(AnimationRun, NonFloatPropertyRunsItsTimeWithoutWriting) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->SetPropertyName("Caption");
  a->Start();
  EXPECT_TRUE(a->Running());
  Platform().Tick(1.5);
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(probe->Writes.empty());
}

// Deleting a running animation removes it from the list, and with the list empty the timer stops.
TEST_F(AnimationRun, FreeingARunningAnimationTakesItOffTheClock) {
  TFloatAnimation* a = Animate(0, 10, 1);
  a->Start();
  delete a;
  EXPECT_TRUE(TAniThread::Current()->AniList().empty());
  EXPECT_FALSE(Platform().TimerEnabled());
}

}  // namespace
}  // namespace scene
