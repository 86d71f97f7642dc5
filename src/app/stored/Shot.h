// A shot: the view kept as a small text that people share (a file, a chat, an e-mail), and a
// take: the views of a rehearsal, frame by frame.
//
// A shot's text is a first line naming the format and its version, then one `name = value` a
// line, each name once, all of them present, in any order; blank lines and lines starting with
// '#' are passed over, spaces around names and values too, and a line may end in "\r\n":
//
//   orvane-shot 1
//   time = 1234.5             the scene's seconds since start (negative: before it)
//   rate = 100                scene seconds a second: +-1/10 ... +-1000 on the pace's ladder
//   paused = no               yes or no
//   body = Titan              the current body, by the name the panel shows
//   distance = 26             the camera's distance from the planet's centre, 5 to 80
//   turn = 1 0 0 0            the view's orientation (real, then i, j, k; of length 1)
//   angles = -15 0 0          the pivot's angles about X, Y, Z, which the keys and drags turn from
//   name = yes                the current body's name at the top
//   info = no                 the information texts
//   panel = yes               the side panel
//   orbits = no               the moons' paths (O)
//   sky-names = no            the names beside the bodies (N)
//   angle.Orvane = 324        each body's turn about the planet's axis, in degrees, at `time`
//   angle.Mimas = 38.5        ... one for each of the eight bodies
//
// A take's text is "orvane-take 1", then one line a frame drawn, then "end = FRAMES":
//
//   frame = CLOCK TIME DISTANCE W X Y Z BODY SHOWN A1 ... A8
//
// CLOCK is the frame's seconds since the take began (rising from frame to frame, at most
// MaxTakeSeconds), TIME, DISTANCE, W X Y Z (the turn) and A1 to A8 (the bodies' angles, planet
// first) as in a shot, BODY 1 to 8 in the panel's order, SHOWN five letters for name, info,
// panel, orbits and sky names, each "-" when hidden ("N-P--"). A take holds at most
// MaxTakeFrames frames.
//
// Numbers are written in the shortest form that reads back to the same bits. Reading checks
// everything before anything is used: a text that fails raises EShotError, whose message names
// the source, the line and the reason ("view.orvane-shot:3: \"rate\" is not a number"). A
// text whose first line (past a byte order mark, blank and comment lines) is not the format's
// is called not a shot (or take) whatever follows, its size too. A later version of a format
// is refused as such, never read in part. What the message quotes from the text, and the
// source's name, are shown escaped (ui/basics/EscapedText.h): they come from someone else.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scene/math/Quaternion3D.h"

namespace app {

// What the view shows besides the scene.
struct TShotShown {
  bool Name = true;       // the current body's name at the top ("Show names")
  bool Info = false;      // the information texts ("Show info")
  bool Panel = true;      // the side panel
  bool Orbits = false;    // O
  bool SkyNames = false;  // N
  friend bool operator==(const TShotShown&, const TShotShown&) = default;
};

// What a picture of the view depends on: the camera, the bodies and what is shown.
struct TShotPose {
  double Time = 0;            // the scene's seconds since start
  float Distance = 26;        // the camera's distance from the planet's centre
  scene::TQuaternion3D Turn;  // the pivot's orientation, which carries the camera and light
  int Body = 1;               // the current body, 1 to 8
  TShotShown Shown;
  std::array<float, 8> Angles{};  // each body's turn about the planet's axis, degrees
  friend bool operator==(const TShotPose&, const TShotPose&) = default;
};

struct TShot {
  TShotPose Pose;
  double Rate = 1;
  bool Paused = false;
  scene::TPoint3D PivotAngles{0, 0, 0};
  friend bool operator==(const TShot&, const TShot&) = default;
};

struct TTakeFrame {
  double Clock = 0;  // seconds since the take began
  TShotPose Pose;
  friend bool operator==(const TTakeFrame&, const TTakeFrame&) = default;
};

using TTake = std::vector<TTakeFrame>;

class EShotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The formats' first lines' words, and the extensions their files carry.
constexpr std::string_view ShotFormat = "orvane-shot", TakeFormat = "orvane-take";
constexpr std::string_view ShotExtension = "orvane-shot", TakeExtension = "orvane-take";
constexpr int ShotVersion = 1, TakeVersion = 1;
// The most a file may hold, and a line.
constexpr std::size_t MaxShotBytes = 64 * 1024, MaxTakeBytes = 256 * 1024 * 1024;
constexpr std::size_t MaxLineBytes = 4096;
// The camera's distance a shot may ask for, and the scene's time.
constexpr float MinShotDistance = 5, MaxShotDistance = 80;
constexpr double MaxShotTime = 1e10;
// The longest a take runs (a day, its last frame's clock) and the most frames it holds (where a
// take in the window ends itself).
constexpr double MaxTakeSeconds = 86400;
constexpr std::size_t MaxTakeFrames = 900000;

std::string ShotText(const TShot& shot);
// `source` names the text in messages (a file's path, "the clipboard").
TShot ReadShot(std::string_view text, const std::string& source);

std::string TakeText(const TTake& take);
TTake ReadTake(std::string_view text, const std::string& source);

// A file's whole text, the file being of `format` (ShotFormat or TakeFormat). Refused
// (EShotError naming the file) when it cannot be read, when its first line is not one of the
// format's, judged from its first bytes whatever its size, or when it holds more than the
// format's most (MaxShotBytes, MaxTakeBytes).
std::string ReadShotFileText(const std::string& path, std::string_view format);

// Writes `text` to `path` whole or not at all (beside it first, then in its place, as pictures
// are saved); raises ui::EFileSystemError with the system's reason when it cannot.
void SaveShotFileText(const std::string& path, const std::string& text);

// The shortest text that reads back to the same value.
std::string ExactNumber(double value);
std::string ExactNumber(float value);

}  // namespace app
