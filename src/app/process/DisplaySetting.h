// The display the viewer's windows open on, as the environment and the command line name it,
// read before Qt's application object is made: Qt ends the process with abort() and a core dump
// when its platform cannot start, with advice to reinstall the program, which helps no one who
// simply has no display. The program says what is missing instead and ends with status 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

struct TDisplaySetting {
  std::string X11;       // -display, else $DISPLAY: the X server's display (":0"); "" for none
  std::string Wayland;   // $WAYLAND_DISPLAY: the compositor's socket; "" for none
  std::string Platform;  // -platform, else $QT_QPA_PLATFORM: Qt's platform plugins separated
                         // by ';', each maybe with ':' and its options; "" leaves it to Qt

  // From the program's arguments (its path first) and the environment, where `variable`
  // answers a variable's value ("" when it is not set).
  static TDisplaySetting Read(const std::vector<std::string>& arguments,
                              const std::function<std::string(const char*)>& variable);
  // From main's arguments and the process's environment.
  static TDisplaySetting OfProcess(int argc, char** argv);

  // Why no window can be opened, a line for the standard error; "" when a display is named,
  // or a platform chosen that either needs none (offscreen, minimal, vnc, eglfs, ...) or finds
  // its own (wayland, which has a default socket).
  std::string Missing() const;
  // The line for the standard error once Qt's platform has failed to reach the display named.
  std::string Unopened() const;
};

// While it lives (around the making of Qt's application object), Qt's fatal end when its
// platform cannot start becomes the program's own: Qt's warnings are printed as they come,
// then, when one of them told that a display could not be reached, `setting.Unopened()`,
// otherwise Qt's own reason after "orvane: ", and the process ends with status 1 (no abort, no
// core dump). One at a time.
class TDisplayOpening {
 public:
  explicit TDisplayOpening(const TDisplaySetting& setting);
  ~TDisplayOpening();
  TDisplayOpening(const TDisplayOpening&) = delete;
  TDisplayOpening& operator=(const TDisplayOpening&) = delete;
};

}  // namespace app
