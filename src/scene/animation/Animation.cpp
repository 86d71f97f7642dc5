/*
 * Drives an animated value on the shared clock, TAniThread. Start either adds the animation to the
 * clock or, with no real duration or no window, applies the end at once through StartImmediately.
 * ProcessTick moves FTime by each tick's delta, handling the delay, rate, looping and
 * auto-reverse. Once a pass is over, it leaves the clock and calls OnFinish. While the tree is
 * loading, enabling only records the flag, and LoadingFinished starts it.
 */
#include "scene/animation/Animation.h"

#include <cmath>

#include "scene/animation/AniThread.h"

namespace scene {

// Marked first, so a tick arriving meanwhile returns at once; removed, so the clock keeps no
// pointer to it.
TAnimation::~TAnimation() {
  SetDestroying();
  RemoveFromClock();
}

void TAnimation::RemoveFromClock() {
  // With no clock there is nothing to remove.
  if (TAniThread* clock = TAniThread::Current()) clock->RemoveAnimation(this);
}

bool TAnimation::ParentIsHidden() const {
  return Parent() && Parent()->IsVisualObject() && !Parent()->IsVisibleObject();
}

bool TAnimation::TreeIsLoading() const {
  // Objects added to a tree after its loading began are not marked themselves.
  for (const TSceneNode* o = this; o; o = o->Parent())
    if (o->IsLoading()) return true;
  return false;
}

// During loading only the flag changes; LoadingFinished starts the animation later.
void TAnimation::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  if (TreeIsLoading()) return;
  if (value)
    Start();
  else
    Stop();
}

void TAnimation::LoadingFinished() {
  TSceneNode::LoadingFinished();
  if (FEnabled) Start();
}

void TAnimation::NotifyProcess() {
  if (OnProcess) OnProcess(*this);
}

void TAnimation::NotifyFinish() {
  if (OnFinish) OnFinish(*this);
}

float TAnimation::NormalizedTime() const {
  if (FDuration <= 0 || FDelayTime > 0) return 0;
  return Interpolate(FTime / FDuration, FInterpolation, FAnimationType);
}

void TAnimation::Start() {
  // FTickCount marks the single turn of an auto-reverse run; a non-looping run starts without one.
  if (!FLoop) FTickCount = 0;
  if (ParentIsHidden()) return;
  // FSavedInverse is the direction to return to when the run ends. A restart while running
  // restores it, rather than saving the reversed direction.
  if (FAutoReverse) {
    if (FRunning)
      FInverse = FSavedInverse;
    else
      FSavedInverse = FInverse;
  }
  if (std::fabs(FDuration) < 0.001f || !Parent() || !Parent()->IsInWindow()) {
    StartImmediately();
    return;
  }
  TAniThread::Instance();  // fails (no platform installed) before anything has changed
  FDelayTime = FDelay;
  FRunning = true;
  FTime = FInverse ? FDuration : 0;
  // With a delay, the start value is captured once the delay has run out, in ProcessTick.
  if (FDelay == 0) {
    CaptureStartValue();
    ApplyCurrentValue();
    NotifyProcess();
  }
  TAniThread& clock = TAniThread::Instance();
  clock.AddAnimation(this);
  // With the clock's timer off, Stop jumps straight to the end value.
  if (clock.TimerEnabled())
    FEnabled = true;
  else
    Stop();
}

void TAnimation::StartImmediately() {
  // A run that was going on the clock ends here; leaving it listed while not running would
  // keep the timer going for nothing.
  RemoveFromClock();
  // Puts FDuration back even if a callback throws.
  struct RestoreDuration {
    TAnimation& self;
    float saved;
    ~RestoreDuration() { self.FDuration = saved; }
  } restore{*this, FDuration};
  FDelayTime = 0;
  // A pass of 1 with FTime at its end, or at 0 when inverse, applies the final value.
  FDuration = 1;
  FTime = FInverse ? 0 : 1;
  FRunning = true;
  ApplyCurrentValue();
  NotifyProcess();
  FRunning = false;
  FTime = 0;
  NotifyFinish();
}

void TAnimation::ProcessTick(double /*time*/, double deltaTime) {
  if (IsDestroying()) return;
  if (ParentIsHidden()) Stop();
  if (!FRunning || FPause) return;

  // The tick that ends the delay applies the start value without advancing. FDelayTime is then 0,
  // so later ticks skip this branch.
  if (FDelay > 0 && FDelayTime != 0) {
    if (FDelayTime > 0) {
      FDelayTime = static_cast<float>(FDelayTime - deltaTime);
      if (FDelayTime > 0) return;
      FDelayTime = 0;
      FTime = FInverse ? FDuration : 0;
      CaptureStartValue();
      ApplyCurrentValue();
      NotifyProcess();
    }
    return;
  }

  const double step = FRate == 1 ? deltaTime : deltaTime * FRate;
  const double time = FInverse ? FTime - step : FTime + step;
  FTime = static_cast<float>(time);
  // Example: Duration 2, rate 3, FTime 1.5 and a delta of 0.2 give a time of 2.1, which wraps to
  // 0.1. Inverse, a time of -0.3 wraps to 1.7.
  if (FRate != 1 && FLoop && !FAutoReverse && FDuration > 0 && (time >= FDuration || time < 0)) {
    // The pass wraps at the end it ran past, with what is left of the tick.
    const double into = std::fmod(time, static_cast<double>(FDuration));
    FTime = static_cast<float>(into < 0 ? into + FDuration : into);
    if (FTime >= FDuration) FTime = 0;  // a sliver under a whole pass, rounded up to it
  } else if (FTime >= FDuration) {
    // The excess of this tick is dropped: a pass never lasts less than Duration.
    FTime = FDuration;
    if (FLoop) {
      if (FAutoReverse) {
        FInverse = true;
        FTime = FDuration;
      } else {
        FTime = 0;
      }
    } else if (FAutoReverse && FTickCount == 0) {
      FTickCount = 1;
      FInverse = true;
      FTime = FDuration;
    } else {
      FRunning = false;
    }
  } else if (FTime <= 0) {
    FTime = 0;
    if (!FLoop) {
      if (FAutoReverse && FTickCount == 0) {
        FTickCount = 1;
        FInverse = false;
      } else {
        FRunning = false;
      }
    } else if (FAutoReverse) {
      FInverse = false;
    } else {
      FTime = FDuration;
    }
  }

  ApplyCurrentValue();
  NotifyProcess();

  // The direction is restored before OnFinish, so a handler that restarts the animation starts it
  // the same way as before.
  if (!FRunning) {
    if (FAutoReverse) FInverse = FSavedInverse;
    RemoveFromClock();
    NotifyFinish();
  }
}

// Applies the value at the end of the current direction, then reports the finish.
void TAnimation::Stop() {
  if (!FRunning) return;
  RemoveFromClock();
  if (FAutoReverse) FInverse = FSavedInverse;
  FTime = FInverse ? 0 : FDuration;
  ApplyCurrentValue();
  NotifyProcess();
  FRunning = false;
  NotifyFinish();
}

// Leaves the value as it is now, without applying the end, and disables the animation.
void TAnimation::StopAtCurrent() {
  if (!FRunning) return;
  RemoveFromClock();
  if (FAutoReverse) FInverse = FSavedInverse;
  FTime = FInverse ? 0 : FDuration;
  FRunning = false;
  FEnabled = false;
  NotifyFinish();
}

const TPropertyTable& TAnimation::ClassProperties() {
  using T = TAnimation;
  // Built once and chained to TSceneNode's table. Only Duration and Delay have accessors here; the
  // rest are listed by name.
  static const TPropertyTable table(
      &TSceneNode::ClassProperties(),
      {OtherProperty("Enabled"),
       FloatProperty<T>(
           "Duration", [](T& a) { return a.Duration(); }, [](T& a, float v) { a.SetDuration(v); }),
       FloatProperty<T>(
           "Delay", [](T& a) { return a.Delay(); }, [](T& a, float v) { a.SetDelay(v); }),
       OtherProperty("Loop"), OtherProperty("AutoReverse"), OtherProperty("Inverse"),
       OtherProperty("AnimationType"), OtherProperty("Interpolation"), OtherProperty("Trigger"),
       OtherProperty("TriggerInverse"), OtherProperty("OnProcess"), OtherProperty("OnFinish")});
  return table;
}

}  // namespace scene
