// The shot and take readers fed any bytes, as a file or the clipboard from someone else would
// bring them: each either refuses with EShotError, whose message holds nothing a terminal would
// act on and nothing that is not UTF-8 whatever the bytes, or reads a value that writes back to a
// text reading the same; a take read keeps within a day and the most frames, and is shown
// between its frames with finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/stored/Shot.h"
#include "app/stored/ShotMotion.h"
#include "ui/basics/EscapedText.h"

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

void CheckShown(const app::EShotError& error) {
  const std::string_view message = error.what();
  if (ui::EscapedText(message) != message) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const app::TShot shot = app::ReadShot(text, "fuzz");
    if (!(app::ReadShot(app::ShotText(shot), "again") == shot)) std::abort();
    CheckFinite(shot.Pose);
  } catch (const app::EShotError& e) {
    CheckShown(e);
  }
  try {
    const app::TTake take = app::ReadTake(text, "fuzz");
    if (!(app::ReadTake(app::TakeText(take), "again") == take)) std::abort();
    const double first = take.front().Clock, last = take.back().Clock;
    if (first < 0 || last > app::MaxTakeSeconds || take.size() > app::MaxTakeFrames) std::abort();
    for (int i = 0; i <= 8; ++i)
      CheckFinite(app::TakePoseAt(take, first + (last - first) * i / 8));
  } catch (const app::EShotError& e) {
    CheckShown(e);
  }
  return 0;
}
