/*
 * Keeps at most one release back in FHeldRelease, and the next key event decides whether that
 * release belonged to a repeat.
 */
#include "ui/qt/KeyRelay.h"

namespace ui::qt {

void TKeyRelay::Press(const TKeyPress& press, bool repeat, std::uint64_t time) {
  if (FHeldRelease && time != 0 && FHeldRelease->Time == time &&
      FHeldRelease->Release.Key == press.Key && FHeldRelease->Release.KeyChar == press.KeyChar) {
    FHeldRelease.reset();
    repeat = true;
  }
  // A release of another key or timestamp goes out before this press.
  LetGo();
  FDown(press, repeat);
}

void TKeyRelay::Release(const TKeyPress& release, bool repeat, std::uint64_t time) {
  LetGo();
  if (!repeat) FHeldRelease = THeldRelease{release, time};
}

void TKeyRelay::LetGo() {
  if (!FHeldRelease) return;
  const TKeyPress release = FHeldRelease->Release;
  FHeldRelease.reset();
  FUp(release);
}

}  // namespace ui::qt
