// Key presses and releases between a window and its form, a held key's repeats marked as such.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "ui/qt/KeyInput.h"

namespace ui::qt {

// A window's key presses and releases on their way to its form, the repeats of a held key
// marked as such. Qt on X11 tells a repeat by the release and the press that the X server
// sends for it with one timestamp, looking for the press when the release comes; when the
// press has not come in yet, Qt reports a release and a fresh press instead. So a release is
// held back until the next key event: a press of the same key with the release's timestamp is
// the repeat it is (the release is dropped); anything else lets the release through first.
// Events without a timestamp (0, made by a program) are taken as Qt marks them.
class TKeyRelay {
 public:
  using TDown = std::function<void(const TKeyPress& press, bool repeat)>;
  using TUp = std::function<void(const TKeyPress& release)>;
  TKeyRelay(TDown down, TUp up) : FDown(std::move(down)), FUp(std::move(up)) {}

  // A press, `repeat` as Qt marks it; `time` its timestamp in milliseconds.
  void Press(const TKeyPress& press, bool repeat, std::uint64_t time);
  // A release: passed on (later) unless Qt marks it as a repeat's or the next press shows it
  // is one.
  void Release(const TKeyPress& release, bool repeat, std::uint64_t time);
  // The window lost the keyboard: a release held back is dropped (the form forgets its held
  // keys then anyway).
  void Lost() { FHeldRelease.reset(); }

 private:
  void LetGo();
  TDown FDown;
  TUp FUp;
  struct THeldRelease {
    TKeyPress Release;
    std::uint64_t Time;
  };
  std::optional<THeldRelease> FHeldRelease;
};

}  // namespace ui::qt
