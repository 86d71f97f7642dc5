// What shots and takes cost: the view read as a shot, as every frame drawn during a take reads
// it; a take of an hour at 60 frames a second written and read back, as Ctrl+R's end and
// `--record --take` do; and one frame's pose between two of the take's frames.
#include <benchmark/benchmark.h>

#include "BenchMainWindow.h"
#include "app/stored/ShotMotion.h"

namespace {

void BM_ViewAsShot(benchmark::State& state) {
  bench::TBenchMainWindow window;
  for (auto _ : state)
    benchmark::DoNotOptimize(app::Form2->CurrentShot());
}
BENCHMARK(BM_ViewAsShot)->Unit(benchmark::kMicrosecond);

// An hour at 60 frames a second, the bodies and the camera moving a little every frame.
app::TTake HourTake() {
  app::TTake take(3600 * 60);
  for (size_t i = 0; i < take.size(); ++i) {
    app::TTakeFrame& frame = take[i];
    frame.Clock = static_cast<double>(i) / 60;
    frame.Pose.Time = 3 + frame.Clock * 10;
    frame.Pose.Distance = 26 + static_cast<float>(i % 100) / 7;
    frame.Pose.Turn = scene::TQuaternion3D::FromAxisAngle({0.3f, 1, 0}, static_cast<float>(i) / 9);
    for (size_t b = 0; b < frame.Pose.Angles.size(); ++b)
      frame.Pose.Angles[b] = static_cast<float>((i * (b + 3)) % 36000) / 100;
  }
  return take;
}

void BM_WriteAnHourLongTake(benchmark::State& state) {
  const app::TTake take = HourTake();
  size_t bytes = 0;
  for (auto _ : state)
    bytes = app::TakeText(take).size();
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteAnHourLongTake)->Unit(benchmark::kMillisecond);

void BM_ReadAnHourLongTake(benchmark::State& state) {
  const std::string text = app::TakeText(HourTake());
  for (auto _ : state)
    benchmark::DoNotOptimize(app::ReadTake(text, "take"));
}
BENCHMARK(BM_ReadAnHourLongTake)->Unit(benchmark::kMillisecond);

void BM_TakePoseBetweenFrames(benchmark::State& state) {
  const app::TTake take = HourTake();
  double clock = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app::TakePoseAt(take, clock));
    clock = clock > 3500 ? 0 : clock + 1.0 / 61;
  }
}
BENCHMARK(BM_TakePoseBetweenFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
