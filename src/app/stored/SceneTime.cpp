/*
 * Holds the rate as a position on a single ladder and keeps the scene's time as an anchor pair.
 * Every change first fixes the scene time reached at the old rate and only then changes the rate
 * or the pause.
 */
#include "app/stored/SceneTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/basics/Translations.h"

namespace app {

namespace {

constexpr int Sizes = static_cast<int>(TSceneTime::Steps.size());
// With 13 sizes, step 16 is Steps[3], which is 1 forwards.
constexpr int Forwards1x = Sizes + 3;  // 1/10, 1/5, 1/2, then 1
static_assert(TSceneTime::Steps[3] == 1);

}  // namespace

TSceneTime::TSceneTime(double now) : FStep(Forwards1x), FClockAnchor(now) {}

// For steps below Sizes the ladder is read backwards and negated. Step 0 gives -1000, step 12
// gives -1/10, step 13 gives 1/10 and step 25 gives 1000.
double TSceneTime::Rate() const {
  return FStep < Sizes ? -Steps[static_cast<size_t>(Sizes - 1 - FStep)]
                       : Steps[static_cast<size_t>(FStep - Sizes)];
}

// Seconds(now) is computed here at the rate still in force. Callers therefore anchor before they
// change FStep or FPaused, so the time already run is not counted at the new rate.
void TSceneTime::Anchor(double now) {
  FSceneAnchor = Seconds(now);
  FClockAnchor = now;
}

bool TSceneTime::Faster(double now) {
  if (FStep == 2 * Sizes - 1) return false;
  Anchor(now);
  ++FStep;
  return true;
}

bool TSceneTime::Slower(double now) {
  if (FStep == 0) return false;
  Anchor(now);
  --FStep;
  return true;
}

void TSceneTime::Normal(double now) {
  Anchor(now);
  FStep = Forwards1x;
}

void TSceneTime::SetPaused(bool paused, double now) {
  Anchor(now);
  FPaused = paused;
}

// The rate must equal a ladder size exactly; 0.3 is rejected. A rate of -0.5 finds index 2 and
// gives step 10.
bool TSceneTime::Set(double seconds, double rate, bool paused, double now) {
  const auto size = std::find(Steps.begin(), Steps.end(), std::abs(rate));
  if (size == Steps.end()) return false;
  const int at = static_cast<int>(size - Steps.begin());
  FStep = rate < 0 ? Sizes - 1 - at : Sizes + at;
  FPaused = paused;
  FSceneAnchor = seconds;
  FClockAnchor = now;
  return true;
}

void TSceneTime::Step(double seconds) {
  FSceneAnchor += seconds;
}

double TSceneTime::Seconds(double now) const {
  return FPaused ? FSceneAnchor : FSceneAnchor + Rate() * (now - FClockAnchor);
}

std::string TSceneTime::Readout(double now) const {
  // Paused, the pace it resumes at as well: a key that changes it says so.
  return (FPaused ? ui::Translate("SceneTime", "paused") + ", " : std::string()) +
         RateText(Rate()) + ", " + DurationText(Seconds(now));
}

std::string RateText(double rate) {
  const char* sign = rate < 0 ? "-" : "";
  const double size = std::abs(rate);
  char number[32];
  // Sizes below 1 are written as a fraction; for example, 0.1 gives 1/size = 10 and so "1/10".
  if (size < 1)
    std::snprintf(number, sizeof number, "%s1/%.0f", sign, 1 / size);
  else
    std::snprintf(number, sizeof number, "%s%.0f", sign, size);
  // "x10": the times sign as the language writes it.
  return ui::Substitute(ui::Translate("SceneTime", "x%1"), {number});
}

std::string DurationText(double seconds) {
  // Held within what a whole number of seconds holds (far beyond any session's).
  const double whole = std::trunc(std::isfinite(seconds) ? std::clamp(seconds, -1e15, 1e15) : 0);
  // As an example, 90061 s gives 1 day, 1 hour, 1 minute and 1 second. Once a larger part is
  // shown, the smaller parts are shown too, even when they are zero.
  long long left = static_cast<long long>(std::abs(whole));
  const long long days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60;
  left %= 60;
  std::string text = whole < 0 ? "-" : "";
  // Each part as "%1 d" in the desktop's language, a space between parts.
  const auto add = [&](long long value, const char* unit) {
    // This check leaves out the space after a leading minus sign, so the text reads "-5 s".
    if (!text.empty() && text != "-") text += ' ';
    text += ui::Substitute(ui::Translate("SceneTime", unit), {std::to_string(value)});
  };
  if (days) add(days, ui::TranslateLater("SceneTime", "%1 d"));
  if (days || hours) add(hours, ui::TranslateLater("SceneTime", "%1 h"));
  if (days || hours || minutes) add(minutes, ui::TranslateLater("SceneTime", "%1 min"));
  add(left, ui::TranslateLater("SceneTime", "%1 s"));
  return text;
}

}  // namespace app
