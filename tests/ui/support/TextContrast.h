// How well a reader tells a text from what lies right around its glyphs: the contrast ratio
// (1 to 21, as the web's accessibility guidelines reckon it; 3 is their least for large text)
// between the mean relative luminance of the glyphs' cores and that of the pixels just outside
// them.
//
// `ink(x, y)` is how much of pixel (x, y) the glyphs cover, 0 to 1 (the text drawn alone, say
// black on white); `luminance(x, y)` the relative luminance of the pixel in the picture
// measured, 0 to 1 (RelativeLuminance). The cores are the pixels the glyphs cover at least
// 90 %; the rim the pixels they do not touch that lie within `reach` pixels (across, down or
// diagonally) of one they cover at least half. A picture without either gives 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui::testing {

// Of an sRGB colour, channels 0 to 255.
inline double RelativeLuminance(int r, int g, int b) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

template <class TInk, class TLuminance>
double TextContrast(int width, int height, TInk ink, TLuminance luminance, int reach = 1) {
  double cores = 0, rim = 0;
  int coreCount = 0, rimCount = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double covered = ink(x, y);
      if (covered >= 0.9) {
        cores += luminance(x, y);
        ++coreCount;
        continue;
      }
      if (covered > 0) continue;
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy)
        for (int dx = -reach; dx <= reach && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && ink(nx, ny) >= 0.5;
        }
      if (near) {
        rim += luminance(x, y);
        ++rimCount;
      }
    }
  if (coreCount == 0 || rimCount == 0) return 1;
  const double a = cores / coreCount, b = rim / rimCount;
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace ui::testing
