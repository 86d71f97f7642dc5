// Where the names on the sky go (the key N): beside each body's disc on the screen, the nearest
// bodies' first, a name that would overlap one already placed left out (the farther body's).
// View units, top-left origin, y down.
#pragma once

#include <vector>

namespace app {

struct TSkyBody {
  int Index = 0;        // 1 to 8
  float X = 0, Y = 0;   // the disc's centre on the screen
  float Radius = 0;     // the disc's radius on the screen
  float Distance = 0;   // from the eye
  float TextWidth = 0;  // of the name
  bool Seen = false;    // its centre in front of the eye, nothing nearer hiding it (SkySight.h)
};

struct TSkyName {
  int Index = 0;
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

// The names' boxes: each NameHeight high, NameGap to the right of its disc, centred on the
// disc's centre line; none for a body not seen or whose box lies wholly outside the view.
inline constexpr float NameHeight = 20, NameGap = 5;
std::vector<TSkyName> PlaceSkyNames(std::vector<TSkyBody> bodies, float viewWidth,
                                    float viewHeight);

}  // namespace app
