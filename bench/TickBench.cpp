// One tick of the animation clock with the whole main window running, as 60 times a second
// while the bodies move: the planet's spin and the seven orbits advance, each rotation
// rebuilds its object's matrix, marks its subtree and asks for a render.
#include <benchmark/benchmark.h>

#include "BenchMainWindow.h"

namespace {

void BM_AnimationTick(benchmark::State& state) {
  bench::TBenchMainWindow window;  // the glide is over: only the bodies move
  const float before = app::Form2->Sphere1->RotationAngle().Y();
  for (auto _ : state)
    window.Clock.Platform.Tick(1.0 / 60);
  if (app::Form2->Sphere1->RotationAngle().Y() == before)
    state.SkipWithError("the planet did not turn: nothing was animated");
}

BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
