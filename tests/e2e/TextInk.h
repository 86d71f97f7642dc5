// Reading the overlay's texts and pressing the side panel's buttons on a 1920 x 1080 screen:
// the panel lies at (40, 40) to (185, 393), its buttons 80 x 26 at x = 72, the first at y = 64,
// one every 40 units.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"

namespace e2e {

// The centre of the panel's button `row`, in the order of the bodies (0 = "Orvane",
// 2 = "Enceladus", 5 = "Rhea", 7 = "Iapetus").
inline QPoint ButtonCentre(int row) {
  return {112, 77 + 40 * row};
}

inline void ClickAt(QPoint p, int clicks = 1) {
  Xdotool("mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()));
  std::this_thread::sleep_for(150ms);
  Xdotool("click --repeat " + std::to_string(clicks) + " --delay 80 1");
  std::this_thread::sleep_for(800ms);  // the next frames are drawn
}

// The ink of a text drawn in one colour: its fully covered pixels, those within 4 levels of
// the colour in every channel. Stars of the sky can match too, but only as lone dots, so only
// columns holding at least `perColumn` such pixels count: how many pixels they hold, and the
// leftmost and rightmost of those columns.
struct TInk {
  int Count = 0, Left = 1 << 30, Right = -1;
  std::vector<int> Columns;  // the pixels of each column of the rectangle
  int Middle() const { return (Left + Right) / 2; }
  int Width() const { return Right - Left; }
};
inline TInk ColumnInk(const QImage& image, QRect r, QColor colour, int perColumn) {
  TInk ink;
  for (int x = r.left(); x <= r.right(); ++x) {
    int column = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= 4 && std::abs(c.green() - colour.green()) <= 4 &&
          std::abs(c.blue() - colour.blue()) <= 4)
        ++column;
    }
    if (column < perColumn) column = 0;
    ink.Columns.push_back(column);
    if (column == 0) continue;
    ink.Count += column;
    ink.Left = std::min(ink.Left, x);
    ink.Right = std::max(ink.Right, x);
  }
  return ink;
}

// The label across the top: light grey text, centred.
inline TInk LabelInk(const QImage& screen) {
  return ColumnInk(screen, QRect(0, 0, 1920, 40), QColor(0xBA, 0xBA, 0xBA), 2);
}
// The same text in two pictures whatever the scene behind it did: its columns hold the same
// number of pixels, give or take one, but for a few columns a star crossed.
inline bool SameInk(const TInk& a, const TInk& b) {
  if (a.Columns.size() != b.Columns.size() || a.Count == 0) return false;
  int differing = 0;
  for (size_t x = 0; x < a.Columns.size(); ++x)
    if (std::abs(a.Columns[x] - b.Columns[x]) > 1) ++differing;
  return differing <= 3;
}
}  // namespace e2e
