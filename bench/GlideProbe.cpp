// The start-up glide as a person sees it, read from outside the program: starts the viewer,
// waits for the planet at the screen's middle (as probe_visible does), then reads two lines
// through the screen's centre from the X server as fast as it can (every millisecond or so,
// both in one go: see TCross::Read): the row across the whole width and the column down the
// whole height. A new frame on the screen is a read in which a pixel of either line differs
// from the read before. During the glide every frame changes them: the camera comes closer, so
// the planet, its rings and the stars behind move along both lines (hundreds of pixels a
// frame); the planet also turns and the moons move. A paint that puts the same picture on the
// screen again is no new frame to a person, and none here.
//
// The span watched runs from the first frame (the planet shows) to the glide's end, as the
// program's own clock has it. The glide (3 s, started by MainWindow's FormCreate while the
// window is built, before its first frame) is over at the latest 3 s after the first frame
// shows, so the span ends there; its margin is the time from the glide's start to the first
// frame, less the time the frame that shows the glide's last step takes to reach the screen
// (tens of ms here). On a loaded machine that frame may come after the end and go uncounted;
// the stretch from the last frame in the span to its end then counts as a gap, so a stall at
// the end still shows.
//
// Prints, as "key value" lines, in milliseconds from the program's start or between frames:
//   first-visible-ms N        the planet shows (the first frame)
//   glide-first-gap-ms N      the first frame to the second
//   glide-longest-gap-ms N    the longest time between two successive frames in the span
//   glide-frames N            frames seen in the span, the first one included
//   glide-longest-read-ms N   the longest time between two reads in the span: the gaps are
//                             accurate to that much
// Then ends the viewer. Fails when nothing shows within 20 s or the program ends while it is
// watched. With --trace FILE every frame is written to FILE, one line each: its time (ms
// since the program's start), the gap before it, and how many pixels of the row and of the
// column changed (fewer once the camera stands still and the stars with it: that is where the
// glide ended), with half a second of the settled view after the span for comparison.
// Usage: probe_glide [--trace FILE] PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ScreenWatch.h"

namespace {

// The glide's length (MainWindow.cpp, FormCreate: the camera's animation to SettledCameraZ).
constexpr double GlideMs = 3000;
// How long the reads go on after the span's end, for the trace: the first frames of the
// settled view, to show where the glide ended.
constexpr double AfterEndMs = 500;

// One line of pixels on the screen and its pixels at the previous read.
struct TLine {
  int16_t X, Y;
  uint16_t Width, Height;
  std::vector<uint8_t> Pixels;

  // Takes a read's reply: the number of pixels that differ from the previous read (0 the first
  // time), or -1 for a failed read.
  int Take(xcb_get_image_reply_t* reply) {
    if (!reply) return -1;
    const uint8_t* data = xcb_get_image_data(reply);
    const size_t length = static_cast<size_t>(xcb_get_image_data_length(reply));
    const size_t count = size_t{Width} * Height;
    // Bytes per pixel: a line's scanlines carry no padding at 32 bits a pixel.
    const size_t unit = length % count == 0 ? length / count : 1;
    int changed = 0;
    if (Pixels.size() == length)
      for (size_t i = 0; i < length; i += unit)
        changed += std::memcmp(data + i, Pixels.data() + i, unit) != 0;
    Pixels.assign(data, data + length);
    std::free(reply);
    return changed;
  }
};

// The row and the column through the screen's centre, read over a connection of their own.
class TCross {
 public:
  // False when there is no display.
  bool Open() {
    int screenNumber = 0;
    FConnection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(FConnection)) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
    for (int i = 0; i < screenNumber; ++i)
      xcb_screen_next(&screens);
    const xcb_screen_t& screen = *screens.data;
    FRoot = screen.root;
    FRow = {0, static_cast<int16_t>(screen.height_in_pixels / 2), screen.width_in_pixels, 1, {}};
    FColumn = {static_cast<int16_t>(screen.width_in_pixels / 2), 0, 1, screen.height_in_pixels, {}};
    return true;
  }
  ~TCross() { xcb_disconnect(FConnection); }

  // Reads both lines; false when a read failed. Both reads lie between a grab of the server
  // and its release, all four requests sent in one go before waiting for the replies: the
  // server runs them back to back, so both lines come from the same frame (between two plain
  // reads the viewer's next frame could land, and one frame would be seen twice, once on each
  // line), and the grab lasts only as long as the server takes to copy the pixels, however
  // late this program gets the processor back.
  bool Read(int& rowChanged, int& columnChanged) {
    xcb_grab_server(FConnection);
    const xcb_get_image_cookie_t row = Request(FRow), column = Request(FColumn);
    xcb_ungrab_server(FConnection);
    xcb_flush(FConnection);
    rowChanged = FRow.Take(xcb_get_image_reply(FConnection, row, nullptr));
    columnChanged = FColumn.Take(xcb_get_image_reply(FConnection, column, nullptr));
    return rowChanged >= 0 && columnChanged >= 0;
  }

 private:
  xcb_get_image_cookie_t Request(const TLine& line) {
    return xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, line.X, line.Y, line.Width,
                         line.Height, ~0u);
  }

  xcb_connection_t* FConnection = nullptr;
  xcb_window_t FRoot = 0;
  TLine FRow{}, FColumn{};
};

struct TFrame {
  double Ms;  // since the program's start
  int RowChanged, ColumnChanged;
};

}  // namespace

int main(int argc, char** argv) {
  const char* tracePath = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--trace") == 0) {
    tracePath = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: probe_glide [--trace FILE] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const char* probe = "probe_glide";
  bench::TScreenWatch screen;
  if (!screen.Open(probe)) return 1;
  if (screen.PlanetShows()) {
    std::fprintf(stderr, "probe_glide: the middle of the screen is lit before the start\n");
    return 1;
  }
  TCross cross;
  if (!cross.Open()) {
    std::fprintf(stderr, "probe_glide: no display\n");
    return 1;
  }

  const bench::TClock::time_point start = bench::TClock::now();
  const pid_t child = bench::StartProgram(probe, argv + 1);
  bench::TClock::time_point shown;
  const bench::TWaitOutcome outcome = bench::WaitForPlanet(probe, screen, child, start, shown);
  if (outcome != bench::TWaitOutcome::Shown) {
    if (outcome == bench::TWaitOutcome::TimedOut) bench::EndProgram(child);
    screen.Close();
    return 1;
  }
  // The first frame, as it stands: what later reads are compared with.
  int rowChanged = 0, columnChanged = 0;
  bool readable = cross.Read(rowChanged, columnChanged), ended = false;
  const double firstMs = bench::MsBetween(start, shown), endMs = firstMs + GlideMs;
  std::vector<TFrame> frames{{firstMs, 0, 0}};
  double lastReadMs = firstMs, longestReadMs = 0;
  int spanReads = 0;
  while (readable && lastReadMs <= endMs + AfterEndMs) {
    readable = cross.Read(rowChanged, columnChanged);
    const double ms = bench::MsBetween(start, bench::TClock::now());
    if (!readable) break;
    if (ms <= endMs) {
      longestReadMs = std::max(longestReadMs, ms - lastReadMs);
      ++spanReads;
    }
    lastReadMs = ms;
    if (rowChanged || columnChanged) frames.push_back({ms, rowChanged, columnChanged});
    if ((ended = bench::ProgramEnded(child))) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!ended) bench::EndProgram(child);
  screen.Close();
  if (!readable || ended) {
    std::fprintf(stderr, readable ? "probe_glide: the program ended while it was watched\n"
                                  : "probe_glide: could not read the screen\n");
    return 1;
  }

  // The frames in the span, and the gaps between them; the stretch from the last of them to
  // the span's end counts as a gap too (a stall that runs on over the end is at least as long).
  const auto spanEnd = std::find_if(frames.begin(), frames.end(),
                                    [endMs](const TFrame& frame) { return frame.Ms > endMs; });
  const auto inSpan = static_cast<size_t>(spanEnd - frames.begin());
  double longestGap = endMs - frames[inSpan - 1].Ms;
  for (size_t i = 1; i < inSpan; ++i)
    longestGap = std::max(longestGap, frames[i].Ms - frames[i - 1].Ms);
  const double firstGap = (inSpan > 1 ? frames[1].Ms : endMs) - frames[0].Ms;
  std::printf("first-visible-ms %.0f\n", firstMs);
  std::printf("glide-first-gap-ms %.0f\n", firstGap);
  std::printf("glide-longest-gap-ms %.0f\n", longestGap);
  std::printf("glide-frames %zu\n", inSpan);
  std::printf("glide-longest-read-ms %.1f\n", longestReadMs);

  if (tracePath) {
    std::FILE* trace = std::fopen(tracePath, "w");
    if (!trace) {
      std::fprintf(stderr, "probe_glide: could not write %s\n", tracePath);
      return 1;
    }
    std::fprintf(trace,
                 "# the glide ends by %.1f ms; %d reads until then, at most %.1f ms apart\n"
                 "# ms gap-ms row-pixels-changed column-pixels-changed\n",
                 endMs, spanReads, longestReadMs);
    for (size_t i = 0; i < frames.size(); ++i) {
      if (i == inSpan) std::fprintf(trace, "# the glide's end: the frames below are not counted\n");
      std::fprintf(trace, "%.1f %.1f %d %d\n", frames[i].Ms,
                   i ? frames[i].Ms - frames[i - 1].Ms : 0.0, frames[i].RowChanged,
                   frames[i].ColumnChanged);
    }
    std::fclose(trace);
  }
  return 0;
}
