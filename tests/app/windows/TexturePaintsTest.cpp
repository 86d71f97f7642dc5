// The paints that take the full textures: the first frame draws with the small copies, and the
// window asks for the next paint after the animations' next tick, not at once (a paint asked
// for at once would come first and draw the same picture again, holding the next new picture
// back by a frame); once the full textures are taken it asks for nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/stored/SceneTextures.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "gestures/GestureFakes.h"
#include "scene/render/TextureUploader.h"
#include "scene/service/Service.h"
#include "support/FakeWindowHost.h"
#include "support/ManualAnimationPlatform.h"
#include "support/QuietPlatform.h"
#include "ui/window/Shell.h"

namespace app {
namespace {

// An uploader whose textures are made when the test says so.
class THeldUploader : public scene::ITextureUploader {
 public:
  explicit THeldUploader(bool& done) : FDone(done) {}
  bool Start(std::vector<std::shared_ptr<const scene::TTextureBands>> sources) override {
    FCount = sources.size();
    return true;
  }
  bool Done() const override { return FDone; }
  std::vector<std::unique_ptr<scene::TDeviceHandle>> Finish() override {
    return std::vector<std::unique_ptr<scene::TDeviceHandle>>(FCount);
  }
  void Wait() override {}

 private:
  bool& FDone;
  std::size_t FCount = 0;
};

TEST(TexturePaints, TheNextPaintIsAskedForAfterATickUntilTheFullTexturesAreTaken) {
  scene::testing::TManualAnimationScope clock;
  bool made = false;
  TSceneTexturesFunction maker([&] {
    return std::make_unique<TPackedSceneTextures>(std::make_unique<THeldUploader>(made));
  });
  scene::TServiceInstallation<ISceneTexturesMaker> textures(maker);
  ui::testing::TManualTimers timers;
  scene::TServiceInstallation<ui::IOneShotTimerSource> timerSource(timers);
  testing::TQuietPlatform platform;
  ui::testing::TFakeHost host;
  std::optional<ui::TShell> application{std::in_place, platform};
  Application = &*application;
  application->RegisterWindow(Form2);
  application->RegisterWindow(Form1);
  application->Run();
  TForm2& form = *Form2;
  form.SetHost(&host);
  form.ClientResized(1332, 829);
  // A paint as the window makes it: the textures first, then the view. Returns the repaints
  // asked for meanwhile.
  const auto paint = [&] {
    const int before = host.Invalidations;
    form.PrepareToPaint();
    form.Viewport3D1->PaintTo({0, 1332, 829});
    return host.Invalidations - before;
  };
  const auto tick = [&] {
    const int before = host.Invalidations;
    timers.FireAll();
    return host.Invalidations - before;
  };

  EXPECT_EQ(paint(), 0) << "the first frame, with the small copies, asks for no paint at once";
  EXPECT_EQ(tick(), 1) << "... but after a tick";
  EXPECT_EQ(paint(), 0) << "the second starts the upload";
  EXPECT_EQ(tick(), 1);
  made = true;
  EXPECT_EQ(paint(), 0) << "the third takes the full textures";
  EXPECT_TRUE(form.Textures()->Complete());
  EXPECT_EQ(timers.Running(), 0) << "and asks for nothing more";

  form.SetHost(nullptr);
  application.reset();
  Application = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace
}  // namespace app
