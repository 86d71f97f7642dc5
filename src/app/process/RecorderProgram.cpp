/*
 * Finds the recorder's executable and replaces this process with it, passing `argv` unchanged.
 * RecorderFile takes the running program's real path from /proc/self/exe and tries the folder
 * beside it, then ../lib/orvane; RunRecorder execs the first executable found, or prints a
 * translated reason and returns 1.
 */
#include "app/process/RecorderProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/basics/Translations.h"

namespace app {

namespace {

constexpr const char* RecorderName = "orvane-record";

// The recorder's file (see RunRecorder); empty when there is none.
std::string RecorderFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // When /proc cannot be read, no candidate is tried and RunRecorder reports the recorder missing.
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  // The build tree's copy wins: /usr/bin/orvane tries /usr/bin/orvane-record, then
  // /usr/lib/orvane/orvane-record.
  for (const std::filesystem::path& candidate :
       {folder / RecorderName, folder.parent_path() / "lib" / "orvane" / RecorderName})
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  return {};
}

}  // namespace

int RunRecorder(char** argv) {
  const std::string recorder = RecorderFile();
  if (recorder.empty()) {
    const std::string text = ui::Substitute(
        ui::Translate("Recording", "the recording cannot be made: its program, %1, is missing."),
        {RecorderName});
    std::fprintf(stderr, "orvane: %s\n", text.c_str());
    return 1;
  }
  execv(recorder.c_str(), argv);
  // execv returns only on failure, leaving errno set for this reason.
  const std::string reason = std::strerror(errno);
  const std::string text = ui::Substitute(
      ui::Translate("Recording", "the recording cannot be made: %1: %2."), {recorder, reason});
  std::fprintf(stderr, "orvane: %s\n", text.c_str());
  return 1;
}

}  // namespace app
