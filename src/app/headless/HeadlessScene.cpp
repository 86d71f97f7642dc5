#include "app/headless/HeadlessScene.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "app/process/HugePages.h"
#include "app/stored/SceneTextures.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "scene/animation/Animation.h"
#include "ui/basics/Translations.h"
#include "ui/files/ImageFileWriter.h"
#include "ui/qt/OffscreenWindowHost.h"
#include "ui/qt/OverlayFont.h"
#include "ui/qt/QtImageFileWriter.h"
#include "ui/window/Shell.h"

namespace app {

namespace {

constexpr double TicksPerSecond = 60;

// The windows exist without native ones: the main window is hosted off-screen, and "running"
// it is making the picture.
class THeadlessShellPlatform : public ui::IShellPlatform {
 public:
  THeadlessShellPlatform(ui::qt::TOffscreenWindowHost& host, std::function<void()> run)
      : FHost(host), FRun(std::move(run)) {}
  void CreateWindowFor(ui::TFormBase&) override {}
  void ShowWindow(ui::TFormBase&) override {}
  void RunLoop(ui::TFormBase&) override { FRun(); }
  void Quit() override {}
  void DestroyWindows(std::vector<std::unique_ptr<ui::TFormBase>>& forms) override {
    // The views free their device objects with the device current.
    FHost.MakeDeviceCurrent();
    FHost.Unhost();
    forms.clear();
  }

 private:
  ui::qt::TOffscreenWindowHost& FHost;
  std::function<void()> FRun;
};

// `seconds` on the tick it is within a millionth of a tick of: "3.1" and 3 + 1/10 are then the
// same tick's moment, to the bit, however they were reckoned.
double OnTick(double seconds) {
  const double ticks = std::round(seconds * TicksPerSecond);
  return std::abs(seconds * TicksPerSecond - ticks) < 1e-6 ? ticks / TicksPerSecond : seconds;
}

}  // namespace

void THeadlessScene::RunClockTo(double seconds) {
  const double to = OnTick(seconds);
  const auto tick = [&](double at) {
    FClock.TickAt(at);
    FClock.RunQueuedTasks();
  };
  for (double n = std::floor(FClock.Clock * TicksPerSecond + 1e-6) + 1; n / TicksPerSecond < to;
       ++n)
    tick(n / TicksPerSecond);
  if (to > FClock.Clock) tick(to);
}

void THeadlessScene::ShowMoment(double seconds) {
  if (FMade) PutBack(*FMade);
  if (seconds >= 0) {
    FMade.reset();
    RunClockTo(seconds);
    return;
  }
  if (!FMade) {
    FMade.emplace();
    for (TOrbitAnimation* animation : Form2->FloatAnimations)
      if (auto* body = dynamic_cast<scene::TControl3D*>(animation->Parent()))
        FMade->emplace_back(body, body->Placement());
  }
  for (TOrbitAnimation* animation : Form2->FloatAnimations)
    animation->TurnBy(seconds);
}

namespace {

void KeepPlacementsIn(const scene::TSceneNode& node, THeadlessScene::TPlacements& kept) {
  for (scene::TSceneNode* child : node.Children()) {
    const auto* animation = dynamic_cast<const scene::TAnimation*>(child);
    auto* object = dynamic_cast<scene::TControl3D*>(child->Parent());
    if (animation && animation->Running() && object &&
        std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.first == object; }))
      kept.emplace_back(object, object->Placement());
    KeepPlacementsIn(*child, kept);
  }
}

}  // namespace

THeadlessScene::TPlacements THeadlessScene::KeepPlacements() const {
  TPlacements kept;
  KeepPlacementsIn(*Form2, kept);
  return kept;
}

void THeadlessScene::PutBack(const TPlacements& placements) {
  for (const auto& [object, placement] : placements)
    object->SetPlacement(placement);
}

void THeadlessScene::ShowPose(const TShotPose& pose) {
  Form2->ShowPose(pose);
}

void THeadlessScene::ShowPace(double moment, double rate, bool paused) {
  Form2->ShowPace(moment, rate, paused);
}

void THeadlessScene::SaveWindowPicture(const std::string& fileName) {
  Form2->SaveWindowPicture(fileName);
}

ui::TBitmap THeadlessScene::Picture() {
  return Form2->ScreenshotPicture();
}

void THeadlessScene::SaveScreenshot(const std::string& fileName) {
  Form2->SaveScreenshot(fileName);
}

int RunHeadless(int argc, char** argv, const THeadlessRun& run,
                const std::function<int(THeadlessScene&)>& work) {
  StartWithHugePages(argv);
  // Qt serves the fonts, the 2D layer's painting and the encoders; no window is made, so its
  // platform without a display does.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nothing is printed but an error: Qt's notes on the environment (a missing runtime folder
  // and the like) are not this command's to show.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  QGuiApplication qt(argc, argv);
  ui::qt::RegisterOverlayFonts();
  std::string error;
  auto device = scene::gl::THeadlessGLContext::Create(error);
  if (!device) {
    const std::string text =
        ui::Substitute(ui::Translate("Headless", "%1 cannot be made: %2."), {run.What, error});
    std::fprintf(stderr, "orvane: %s\n", text.c_str());
    return 1;
  }
  if (const int most = device->MaxRenderTargetSize(); run.Width > most || run.Height > most) {
    const std::string text = ui::Substitute(
        ui::Translate("Headless", "%1 cannot be made: %2 draws at most %3 x %4 pixels."),
        {run.What, device->Renderer(), std::to_string(most), std::to_string(most)});
    std::fprintf(stderr, "orvane: %s\n%s", text.c_str(), run.AfterRefusal.c_str());
    return run.RefusedSizeStatus;
  }
  scene::TManualAnimationPlatform clock;
  scene::TServiceInstallation<scene::IAnimationPlatform> clockInstallation(clock);
  // Filled band by band at the first draw: there is no window start to overlap with.
  TSceneTexturesFunction textureMaker([] { return std::make_unique<TPackedSceneTextures>(); });
  scene::TServiceInstallation<ISceneTexturesMaker> textures(textureMaker);
  ui::qt::TQtImageFileWriter imageFileWriter;
  scene::TServiceInstallation<ui::IImageFileWriter> imageFiles(imageFileWriter);
  // No documents folder is installed: nothing is made in the user's folders.
  ui::qt::TOffscreenWindowHost host(std::move(device));
  THeadlessScene scene(clock);
  int status = 0;
  THeadlessShellPlatform platform(host, [&] {
    // Each picture is the view of its moment exactly as a first frame draws it, whatever came
    // before: a recording's frames are the screenshots of their moments to the pixel, so the
    // sky is drawn every frame instead of laid in from a kept image.
    Form2->DrawEveryFrameWhole();
    host.Host(*Form2, run.Width, run.Height);
    Form2->ShowOrbits(run.Shown.Orbits);
    Form2->ShowSkyNames(run.Shown.Names);
    status = work(scene);
  });
  try {
    ui::TShell application(platform);
    Application = &application;
    application.RegisterWindow(Form2);
    application.RegisterWindow(Form1);
    application.Run();
  } catch (const std::exception& e) {
    Application = nullptr;
    std::fprintf(stderr, "orvane: %s\n", e.what());
    return 1;
  }
  Application = nullptr;
  return status;
}

}  // namespace app
