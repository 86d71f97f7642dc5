// Generations: numbers that name one state of something a frame may draw from (a mesh's
// geometry, a texture the device made or refilled, an image the device kept). Each call of
// NewGeneration gives a number never given before in the process, so two states compare equal
// only when they are the same state of the same thing, whatever addresses the objects had.
// 0 names nothing (no resource, or one the device dropped).
#pragma once

#include <cstdint>

namespace scene {

using TGeneration = std::uint64_t;

// A generation never given before (any thread).
TGeneration NewGeneration();

}  // namespace scene
