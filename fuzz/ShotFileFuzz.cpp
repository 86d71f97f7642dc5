// The shot and take readers fed any bytes, as a file or the clipboard from someone else would
// bring them: each either refuses with EShotError or reads a value that writes back to a text
// reading the same, and a take read is shown between its frames with finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/stored/Shot.h"
#include "app/stored/ShotMotion.h"

namespace {

void CheckFinite(const app::TShotPose& pose) {
  const scene::TQuaternion3D& q = pose.Turn;
  for (const double v : {pose.Time, double(pose.Distance), double(q.RealPart), double(q.ImagPart.X),
                         double(q.ImagPart.Y), double(q.ImagPart.Z)})
    if (!std::isfinite(v)) std::abort();
  for (const float angle : pose.Angles)
    if (!std::isfinite(angle) || angle < -360 || angle > 360) std::abort();
  if (pose.Body < 1 || pose.Body > 8) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const app::TShot shot = app::ReadShot(text, "fuzz");
    if (!(app::ReadShot(app::ShotText(shot), "again") == shot)) std::abort();
    CheckFinite(shot.Pose);
  } catch (const app::EShotError&) {
  }
  try {
    const app::TTake take = app::ReadTake(text, "fuzz");
    if (!(app::ReadTake(app::TakeText(take), "again") == take)) std::abort();
    const double first = take.front().Clock, last = take.back().Clock;
    for (int i = 0; i <= 8; ++i)
      CheckFinite(app::TakePoseAt(take, first + (last - first) * i / 8));
  } catch (const app::EShotError&) {
  }
  return 0;
}
