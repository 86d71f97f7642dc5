// orvane-record: the program `orvane --record` runs in its place (see
// app/process/RecorderProgram.h). Reads the same command line and makes the recording it asks for.
#include <cstdio>

#include "app/headless/HeadlessRecording.h"
#include "app/process/CommandLine.h"
#include "ui/qt/QtTranslations.h"

int main(int argc, char** argv) {
  // Messages and progress in the desktop's language, as the viewer's.
  ui::qt::TQtTranslations translations;
  scene::TServiceInstallation<ui::ITranslations> language(translations);
  const app::TCommandLine line = app::ReadAndPrintCommandLine(argc, argv);
  if (line.ExitCode) return *line.ExitCode;
  if (!line.Recording) {
    std::fputs((ui::Translate("Recording",
                              "orvane-record: makes the recordings of orvane --record; run that "
                              "instead.") +
                "\n")
                   .c_str(),
               stderr);
    return 2;
  }
  return app::RecordHeadless(argc, argv, *line.Recording, line.Usage);
}
