// The main window running for a benchmark, without a display: made at 1920 x 1080 on a shell
// that shows nothing, its clock driven by hand and run past the start's glide (only the bodies
// move), and taken down with its globals when the benchmark ends.
#pragma once

#include <optional>

#include "BenchHost.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "support/ManualAnimationPlatform.h"
#include "support/QuietPlatform.h"
#include "ui/window/Shell.h"

namespace bench {

struct TBenchMainWindow {
  scene::testing::TManualAnimationScope Clock;
  app::testing::TQuietPlatform Platform;
  TBenchHost Host;
  std::optional<ui::TShell> Shell{std::in_place, Platform};

  TBenchMainWindow() {
    app::Application = &*Shell;
    Shell->RegisterWindow(app::Form2);
    Shell->RegisterWindow(app::Form1);
    Shell->Run();
    app::Form2->SetHost(&Host);
    app::Form2->ClientResized(1920, 1080);
    Clock.Platform.TickAt(10);
    Clock.Platform.RunQueuedTasks();
  }
  ~TBenchMainWindow() {
    app::Form2->SetHost(nullptr);
    Shell.reset();
    app::Application = nullptr;
    app::Form2 = nullptr;
    app::Form1 = nullptr;
  }
  TBenchMainWindow(const TBenchMainWindow&) = delete;
  TBenchMainWindow& operator=(const TBenchMainWindow&) = delete;
};

}  // namespace bench
