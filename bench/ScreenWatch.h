// What the probes that watch the viewer from outside share (probe_visible, probe_glide): the X
// connection to the screen, starting the program and ending it again, and the test of whether
// the planet shows at the screen's middle.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace bench {

using TClock = std::chrono::steady_clock;

inline double MsBetween(TClock::time_point from, TClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The default screen of the display named by DISPLAY.
struct TScreenWatch {
  Display* Connection = nullptr;
  Window Root = 0;
  int Width = 0, Height = 0;

  // Opens the connection; says so under the probe's name and returns false without a display.
  bool Open(const char* probe) {
    Connection = XOpenDisplay(nullptr);
    if (!Connection) {
      std::fprintf(stderr, "%s: no display\n", probe);
      return false;
    }
    const int screen = DefaultScreen(Connection);
    Root = RootWindow(Connection, screen);
    Width = DisplayWidth(Connection, screen);
    Height = DisplayHeight(Connection, screen);
    return true;
  }
  void Close() {
    if (Connection) XCloseDisplay(Connection);
    Connection = nullptr;
  }

  // Whether a pixel of the 9 x 9 square at the screen's middle is lit: the planet lies there
  // from the first frame on, on a black sky.
  bool PlanetShows() const {
    XImage* image =
        XGetImage(Connection, Root, Width / 2 - 4, Height / 2 - 4, 9, 9, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int py = 0; py < 9 && !lit; ++py)
      for (int px = 0; px < 9 && !lit; ++px) {
        const unsigned long pixel = XGetPixel(image, px, py);
        const unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        lit = r + g + b > 3 * 40;
      }
    XDestroyImage(image);
    return lit;
  }
};

// Starts argv[0] with its arguments (argv ends with a null); the child's PID.
inline pid_t StartProgram(const char* probe, char** argv) {
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[0], argv);
    std::fprintf(stderr, "%s: could not start %s: %s\n", probe, argv[0], std::strerror(errno));
    _exit(127);
  }
  return child;
}

// Whether the program has already ended (it is then reaped).
inline bool ProgramEnded(pid_t child) {
  return waitpid(child, nullptr, WNOHANG) == child;
}

// Ends the program and waits for it, then a little longer, so that the next run starts on a
// black screen.
inline void EndProgram(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

enum class TWaitOutcome { Shown, Ended, TimedOut };

// Reads the screen's middle every 2 ms until the planet shows there: Shown then, with `shown`
// the time the read that saw it returned. Ended when the program ended first (it is then
// reaped, and must not be ended again), TimedOut when nothing showed within 20 s of `start`;
// both are said under the probe's name.
inline TWaitOutcome WaitForPlanet(const char* probe, const TScreenWatch& screen, pid_t child,
                                  TClock::time_point start, TClock::time_point& shown) {
  while (TClock::now() - start < std::chrono::seconds(20)) {
    if (screen.PlanetShows()) {
      shown = TClock::now();
      return TWaitOutcome::Shown;
    }
    if (ProgramEnded(child)) {
      std::fprintf(stderr, "%s: the program ended before it showed anything\n", probe);
      return TWaitOutcome::Ended;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::fprintf(stderr, "%s: nothing showed within 20 s\n", probe);
  return TWaitOutcome::TimedOut;
}

}  // namespace bench
