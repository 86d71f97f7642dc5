/*
 * Draws one picture without a display: the run is built from the request, then inside RunHeadless
 * the scene is set either to a kept shot's pose or to a moment, and saved as the view alone or as
 * the whole window.
 */
#include "app/headless/HeadlessScreenshot.h"

#include "app/headless/HeadlessScene.h"
#include "app/stored/ShotMotion.h"
#include "ui/basics/Translations.h"

namespace app {

int SaveHeadlessScreenshot(int argc, char** argv, const TScreenshotRequest& request) {
  const THeadlessRun run{
      request.Width, request.Height, ui::Translate("Headless", "the screenshot"), 1, "",
      request.Shown};
  return RunHeadless(argc, argv, run, [&](THeadlessScene& scene) {
    if (request.Shot) {
      // Without --at, a shot is drawn at the time kept in it.
      const double moment = request.AtGiven ? request.AtSeconds : request.Shot->Pose.Time;
      scene.ShowPose(PoseAt(request.Shot->Pose, moment));
      if (request.Window) scene.ShowPace(moment, request.Shot->Rate, request.Shot->Paused);
    } else {
      scene.ShowMoment(request.AtSeconds);
    }
    if (request.Window)
      scene.SaveWindowPicture(request.File);
    else
      scene.SaveScreenshot(request.File);
    return 0;
  });
}

}  // namespace app
