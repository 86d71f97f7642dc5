// The main window made without a window or a display, for `--screenshot` and `--record`: hosted
// off-screen on a headless GL context, its clock run by hand, and its view drawn as the menu's
// "Screenshot" draws it.
//
// The clock ticks as the event loop's timer would, at every 1/60 s of the clock, and once more
// at the moment asked for when that is between two ticks. The animations add up their ticks,
// so the scene at a moment depends on the ticks that led there; the ticks lie where they do
// whatever moment is asked for, so running the clock on to a later moment gives the picture
// that running it there at once gives, for every moment on a tick (all frames of a recording
// whose moments are whole 60ths of a second).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/process/CommandLine.h"
#include "scene/animation/ManualAnimationPlatform.h"
#include "scene/objects/Control3D.h"
#include "ui/paint/Bitmap.h"

namespace app {

class THeadlessScene {
 public:
  explicit THeadlessScene(scene::TManualAnimationPlatform& clock) : FClock(clock) {}

  // Runs the clock on to `seconds` since the window was made (never back).
  void RunClockTo(double seconds);
  // The scene at `seconds` since the window was made, also before it: from 0 on the clock runs
  // on to it (RunClockTo); before 0 the window stands as it is made, camera and all, and only
  // the planet and the moons are turned back to that moment, as their animations turn them (as
  // a shot seen at an earlier moment turns them). Moments before 0 are shown while the clock
  // is still at 0, before any later one.
  void ShowMoment(double seconds);
  // Where the running animations have placed their objects now, kept to be put back: the
  // clock runs only forwards, so a moment drawn after a later one is drawn from what was kept
  // when the clock passed it.
  using TPlacements = std::vector<std::pair<scene::TControl3D*, scene::TControl3D::TPlacement>>;
  TPlacements KeepPlacements() const;
  void PutBack(const TPlacements& placements);
  // Shows a kept view (TForm2::ShowPose) in place of what the clock has made.
  void ShowPose(const TShotPose& pose);
  // The scene's time and pace as a shot sets them (TForm2::ShowPace): the readout follows.
  void ShowPace(double moment, double rate, bool paused);
  // The view now, opaque, as SaveScreenshot saves it.
  ui::TBitmap Picture();
  // Saves the whole window now, panel, texts and readout too (TForm2::SaveWindowPicture).
  void SaveWindowPicture(const std::string& fileName);
  // Saves the view now as the menu's "Screenshot" does once its dialog is answered.
  void SaveScreenshot(const std::string& fileName);

 private:
  scene::TManualAnimationPlatform& FClock;
  // The bodies where the window is made, kept at the first moment shown before it.
  std::optional<TPlacements> FMade;
};

struct THeadlessRun {
  int Width = 0, Height = 0;  // the view's size in pixels
  std::string What;           // "the screenshot": how messages name what is made
  // The status for a size the device cannot draw, and what is printed after the reason.
  int RefusedSizeStatus = 1;
  std::string AfterRefusal;
  TSkyShown Shown = {};  // orbits and names, as O and N show them
};

// Makes the main window at the run's size and calls `work` with it, the clock at 0. Returns
// what `work` returns; 1 after printing the reason when the device or the window cannot be
// made or `work` raised, RefusedSizeStatus when the device cannot draw the size.
int RunHeadless(int argc, char** argv, const THeadlessRun& run,
                const std::function<int(THeadlessScene&)>& work);

}  // namespace app
