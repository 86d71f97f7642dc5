/*
 * Moves poses through scene time and blends them. PoseAt turns each body's angle by the time
 * elapsed, and PoseBetween brings two poses to one time before blending distance, turn and angles.
 * TakePoseAt finds the two frames of a take around a clock and blends them, and Eased gives an
 * S-shaped curve for a blend fraction.
 */
#include "app/stored/ShotMotion.h"

#include <algorithm>
#include <cmath>

#include "app/stored/BodyCatalogue.h"

namespace app {

namespace {

// Into 0 (inclusive) to 360 (exclusive).
double Degrees360(double degrees) {
  // fmod keeps the sign of its input: -30 stays -30 and then becomes 330.
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360 : d;
}

// Into -180 to 180: the short way round.
double Degrees180(double degrees) {
  const double d = Degrees360(degrees);
  // 270 becomes -90, while 180 stays 180.
  return d > 180 ? d - 360 : d;
}

scene::TQuaternion3D Slerp(const scene::TQuaternion3D& a, const scene::TQuaternion3D& b, double s) {
  double aq[4] = {a.RealPart, a.ImagPart.X, a.ImagPart.Y, a.ImagPart.Z};
  double bq[4] = {b.RealPart, b.ImagPart.X, b.ImagPart.Y, b.ImagPart.Z};
  double dot = 0;
  for (int i = 0; i < 4; ++i)
    dot += aq[i] * bq[i];
  // The shorter of the two arcs between the same two orientations.
  if (dot < 0) {
    dot = -dot;
    for (double& c : bq)
      c = -c;
  }
  double wa = 1 - s, wb = s;
  // When the two are nearly parallel, sin(angle) is near zero, so plain linear weights are used;
  // the normalising below puts the result back to length 1.
  if (dot < 0.9995) {
    const double angle = std::acos(std::min(dot, 1.0));
    wa = std::sin((1 - s) * angle) / std::sin(angle);
    wb = std::sin(s * angle) / std::sin(angle);
  }
  double q[4], length = 0;
  for (int i = 0; i < 4; ++i) {
    q[i] = wa * aq[i] + wb * bq[i];
    length += q[i] * q[i];
  }
  length = std::sqrt(length);
  return {{static_cast<float>(q[1] / length), static_cast<float>(q[2] / length),
           static_cast<float>(q[3] / length)},
          static_cast<float>(q[0] / length)};
}

}  // namespace

TShotPose PoseAt(const TShotPose& pose, double time) {
  TShotPose at = pose;
  // At the pose's own time the pose is returned unchanged.
  if (time == pose.Time) return at;
  at.Time = time;
  for (size_t i = 0; i < at.Angles.size(); ++i)
    at.Angles[i] = static_cast<float>(
        Degrees360(pose.Angles[i] - 360 * (time - pose.Time) / BodyTurnSeconds[i]));
  return at;
}

TShotPose PoseBetween(const TShotPose& from, const TShotPose& to, double s, double time,
                      double switchAt) {
  const TShotPose a = PoseAt(from, time), b = PoseAt(to, time);
  if (s <= 0) return a;
  if (s >= 1) return b;
  // Body and Shown are not blended: they come from a while s < switchAt, and from b after that.
  TShotPose between = s < switchAt ? a : b;
  between.Time = time;
  between.Distance = static_cast<float>(a.Distance + (double(b.Distance) - a.Distance) * s);
  between.Turn = Slerp(a.Turn, b.Turn, s);
  for (size_t i = 0; i < between.Angles.size(); ++i)
    between.Angles[i] = static_cast<float>(
        Degrees360(a.Angles[i] + s * Degrees180(double(b.Angles[i]) - a.Angles[i])));
  return between;
}

double Eased(double s) {
  s = std::clamp(s, 0.0, 1.0);
  // This is a smoothstep: 0.25 gives 0.15625 and 0.5 gives 0.5.
  return s * s * (3 - 2 * s);
}

TShotPose TakePoseAt(const TTake& take, double clock) {
  // The take must hold at least one frame; ReadTake refuses a take without one.
  if (clock <= take.front().Clock) return take.front().Pose;
  if (clock >= take.back().Clock) return take.back().Pose;
  const auto after =
      std::upper_bound(take.begin(), take.end(), clock,
                       [](double c, const TTakeFrame& frame) { return c < frame.Clock; });
  const TTakeFrame& a = *(after - 1);
  const TTakeFrame& b = *after;
  if (clock == a.Clock) return a.Pose;
  const double s = (clock - a.Clock) / (b.Clock - a.Clock);
  const double time = a.Pose.Time + (b.Pose.Time - a.Pose.Time) * s;
  // With switchAt at 1, Body and Shown stay frame a's until the clock reaches frame b.
  return PoseBetween(a.Pose, b.Pose, s, time, 1);
}

}  // namespace app
