#include "app/headless/HeadlessScreenshot.h"

#include "app/headless/HeadlessScene.h"

namespace app {

int SaveHeadlessScreenshot(int argc, char** argv, const TScreenshotRequest& request) {
  const THeadlessRun run{request.Width, request.Height, "the screenshot", 1, "", request.Shown};
  return RunHeadless(argc, argv, run, [&](THeadlessScene& scene) {
    scene.RunClockTo(request.AtSeconds);
    scene.SaveScreenshot(request.File);
    return 0;
  });
}

}  // namespace app
