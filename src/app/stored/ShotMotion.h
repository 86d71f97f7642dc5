// How the view moves between kept views: a shot seen at another moment, the way from one shot
// to another, and a take between its frames. The bodies turn as their animations turn them
// (BodyTurnSeconds a turn, their angles falling); everything at an end is that end's own value
// to the bit, so a clip's first and last frames are the shots' pictures exactly.
#pragma once

#include "app/stored/Shot.h"

namespace app {

// `pose` at the scene's moment `time`: the bodies turned on (or back) by the time between.
TShotPose PoseAt(const TShotPose& pose, double time);

// Between `from` (s = 0) and `to` (s = 1) at the scene's moment `time`: the camera's distance
// along a straight line, its turn along the shortest arc, each body between where the two put it
// at `time` the short way round; the current body and what is shown are `from`'s below
// `switchAt` and `to`'s from it.
TShotPose PoseBetween(const TShotPose& from, const TShotPose& to, double s, double time,
                      double switchAt);

// 0 to 1, slow at either end (smoothstep).
double Eased(double s);

// The take's pose at `clock` seconds since it began (clamped to its frames): the camera and the
// scene's moment between the two frames around it, what is shown switching at the frame it
// switched.
TShotPose TakePoseAt(const TTake& take, double clock);

}  // namespace app
