// The pace of the scene's time as the user sets it, and the scene's time since start that it
// adds up: what the keys J, K, L, Backspace, full stop and comma change and the readout says.
//
// The rate steps through Steps forwards and their negatives backwards, in one ladder from
// -1000 to 1000 with no zero: Faster climbs it, Slower descends it (past 1/10 forwards lies
// -1/10). Pausing is kept apart from the rate: a paused scene resumes at the rate it had. Times
// are seconds; `now` is the animation clock's (only differences matter). The scene's time is
// reckoned from the rate's changes, as the readout needs it, not read from the animations.
#pragma once

#include <array>
#include <string>

namespace app {

class TSceneTime {
 public:
  // The rates' sizes, slowest first.
  static constexpr std::array<double, 13> Steps = {0.1, 0.2, 0.5, 1,   2,   5,   10,
                                                   20,  50,  100, 200, 500, 1000};

  // Starts the scene's time at 0, now, at 1x forwards and running.
  explicit TSceneTime(double now = 0);

  // Scene seconds per clock second: negative backwards, never 0 (see Paused).
  double Rate() const;
  bool Paused() const { return FPaused; }
  // 1x forwards and running: the pace the program starts with.
  bool Usual() const { return !FPaused && Rate() == 1; }

  // One step up or down the ladder; false at its end (nothing changes).
  bool Faster(double now);
  bool Slower(double now);
  // Back to 1x forwards (paused or not as before).
  void Normal(double now);
  void SetPaused(bool paused, double now);
  // The scene's time `seconds` now, at `rate` and paused or not; false, nothing changed, for a
  // rate off the ladder.
  bool Set(double seconds, double rate, bool paused, double now);
  // Moves the scene's time by `seconds` at once (a step while paused).
  void Step(double seconds);

  // Seconds of the scene since start, now.
  double Seconds(double now) const;
  // What the readout says: "paused" while paused, the rate, and the scene's time since start,
  // as "x100, 1 h 23 min 20 s", "x1/10, 12 s", "paused, x1, 3 min 0 s".
  std::string Readout(double now) const;

 private:
  void Anchor(double now);

  int FStep;  // in the ladder: 0 is -1000, Steps.size() - 1 is -1/10, then 1/10 up to 1000
  bool FPaused = false;
  double FClockAnchor, FSceneAnchor = 0;  // the scene's time at the last change, and when
};

// A rate as the readout writes it: "x100", "x-10", "x1/10", "x-1/2".
std::string RateText(double rate);
// A span of time as the readout writes it, whole seconds towards zero: "0 s", "20 s",
// "1 min 5 s", "1 h 23 min 20 s", "2 d 3 h 0 min 1 s", "-5 s".
std::string DurationText(double seconds);

}  // namespace app
