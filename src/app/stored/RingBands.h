// Where the rings hide what lies behind them: the bands of the ring picture that cover at least
// half of the light behind (alpha 128 or more), as fractions of the ring disc's radius (the
// picture's 1024 pixels from its centre to its edge). The bright middle ring and the outer
// ring; the faint inner ring, the wide division and the faint outer band let more through than
// they hide. Gaps of a few pixels inside a band (under a twentieth of a unit) are part of it.
#pragma once

namespace app {

struct TRingBand {
  float Inner = 0, Outer = 0;  // from the disc's centre, fractions of its radius
};

inline constexpr TRingBand RingDenseBands[] = {{681 / 1024.0f, 857 / 1024.0f},
                                               {891 / 1024.0f, 1000 / 1024.0f}};

}  // namespace app
