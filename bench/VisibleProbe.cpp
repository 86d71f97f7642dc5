// Start-up as a person meets it, read from outside the program: starts the viewer, then reads
// the middle of the screen from the X server until the planet shows there, and prints the
// milliseconds from the program's start to that moment ("first-visible-ms N"). Then ends the
// viewer. Fails when nothing shows within 20 seconds. With --save FILE the screen as it was
// then is written to FILE (a binary PPM), to look at what the first frame shows.
// Usage: probe_visible [--save FILE] PROGRAM [ARGUMENT...]
#include <cstdio>
#include <cstring>

#include "ScreenWatch.h"

namespace {

// Writes the whole screen as a binary PPM.
void SaveScreen(Display* display, Window root, int width, int height, const char* path) {
  XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
  std::FILE* file = std::fopen(path, "wb");
  if (!image || !file) {
    std::fprintf(stderr, "probe_visible: could not save the screen to %s\n", path);
  } else {
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
      }
  }
  if (file) std::fclose(file);
  if (image) XDestroyImage(image);
}

}  // namespace

int main(int argc, char** argv) {
  const char* save = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--save") == 0) {
    save = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: probe_visible [--save FILE] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const char* probe = "probe_visible";
  bench::TScreenWatch screen;
  if (!screen.Open(probe)) return 1;
  if (screen.PlanetShows()) {
    std::fprintf(stderr, "probe_visible: the middle of the screen is lit before the start\n");
    return 1;
  }
  const bench::TClock::time_point start = bench::TClock::now();
  const pid_t child = bench::StartProgram(probe, argv + 1);
  bench::TClock::time_point shown;
  const bench::TWaitOutcome outcome = bench::WaitForPlanet(probe, screen, child, start, shown);
  if (outcome == bench::TWaitOutcome::Shown) {
    std::printf("first-visible-ms %.0f\n", bench::MsBetween(start, shown));
    std::fflush(stdout);
    if (save) SaveScreen(screen.Connection, screen.Root, screen.Width, screen.Height, save);
  }
  if (outcome != bench::TWaitOutcome::Ended) bench::EndProgram(child);
  screen.Close();
  return outcome == bench::TWaitOutcome::Shown ? 0 : 1;
}
