// Moons of Orvane: the entry point. Reads the command line (--help, --version, --screenshot and
// --record answer without opening a window; --record in the recorder's program), registers the
// main window, then the About window, and runs the application until "Exit" or the main window
// is closed.
#include <QCoreApplication>

#include "app/headless/HeadlessScreenshot.h"
#include "app/process/CommandLine.h"
#include "app/process/RecorderProgram.h"
#include "app/programs/Program.h"
#include "app/windows/MainWindow.h"
#include "ui/qt/QtTranslations.h"

int main(int argc, char** argv) {
  // Every text in the desktop's language, the command line's first.
  ui::qt::TQtTranslations translations;
  scene::TServiceInstallation<ui::ITranslations> language(translations);
  const app::TCommandLine line = app::ReadAndPrintCommandLine(argc, argv);
  if (line.ExitCode) return *line.ExitCode;
  if (line.Screenshot) return app::SaveHeadlessScreenshot(argc, argv, *line.Screenshot);
  if (line.Recording) return app::RunRecorder(argv);
  app::StartFullScreen = !line.Windowed;
  app::StartScreen = line.Screen;
  app::StartShot = line.StartShot;
  // Qt's own words (its file dialog's, its message boxes' buttons) in the same language.
  return app::RunOrvane(argc, argv, {}, [&translations] {
    translations.InstallQtOwn(*QCoreApplication::instance());
  });
}
