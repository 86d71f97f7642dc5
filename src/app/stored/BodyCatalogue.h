// The eight bodies the viewer knows: their names and the values the information texts show.
//
// A body is known by its index alone, 1 (the planet) to 8 (the outermost moon).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

constexpr int BodyCount = 8;

// Seconds per turn of each body, the planet's spin first, then the moons' orbits outwards.
constexpr std::array<float, BodyCount> BodyTurnSeconds = {30, 64, 94, 128, 188, 308, 1152, 5680};

// The name of body `index` (1 to 8) as shots and the command line write it, in English.
std::string_view BodyName(int index);
// The name shown for body `index`, in the desktop's language.
std::string ShownBodyName(int index);

// The captions of the information texts, one per line, in the desktop's language.
std::string BodyCaptions();

// The values of body `index` (1 to 8), one per line in the order of the captions, in the
// desktop's language.
std::string BodyEntry(int index);

}  // namespace app
