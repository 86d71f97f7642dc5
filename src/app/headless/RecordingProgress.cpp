/*
 * Builds and writes a recording's progress line: ProgressText forms the words, FittedLine cuts
 * them to the terminal's width, and TRecordingProgress writes them through an IProgressTerminal,
 * rewriting one line in place at most every 200 ms. The line is wiped by Clear, which the
 * destructor also calls. Nothing is written when the progress was made not shown.
 */
#include "app/headless/RecordingProgress.h"
#include "ui/basics/Translations.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace app {

std::string ProgressText(long done, long total, long rateFrames, double rateSeconds) {
  // With no frames to make the line reads 100%; integer division truncates, so 599 of 600 reads
  // 99%.
  const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
  std::string text =
      ui::Substitute(ui::Translate("Recording", "frame %1 of %2 (%3%)"),
                     {std::to_string(done), std::to_string(total), std::to_string(percent)});
  if (rateFrames > 0 && rateSeconds > 0) {
    const double rate = static_cast<double>(rateFrames) / rateSeconds;
    // Time left in whole seconds at the measured rate: 480 frames left at 24 frames/s gives 20,
    // shown as 0:20.
    const long left = std::lround(static_cast<double>(total - done) / rate);
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", rate);
    text += ", " +
            ui::LocalNumbers(ui::Substitute(ui::Translate("Recording", "%1 frames/s"), {number}));
    if (left >= 3600)
      std::snprintf(number, sizeof number, "%ld:%02ld:%02ld", left / 3600, left / 60 % 60,
                    left % 60);
    else
      std::snprintf(number, sizeof number, "%ld:%02ld", left / 60, left % 60);
    text += ", " + ui::Substitute(ui::Translate("Recording", "%1 left"), {number});
  }
  return text;
}

namespace {

class TStandardErrorTerminal : public IProgressTerminal {
 public:
  int Columns() const override {
    winsize size{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
  }
  void Put(const std::string& bytes) override {
    std::fputs(bytes.c_str(), stderr);
    std::fflush(stderr);
  }
};

}  // namespace

IProgressTerminal& StandardErrorTerminal() {
  static TStandardErrorTerminal terminal;
  return terminal;
}

std::string FittedLine(const std::string& text, int columns) {
  if (columns <= 0) return text;
  // UTF-8, one column a character (the languages it is written in have no wide ones): cut
  // before the character that would take the last column, never inside one.
  std::size_t end = 0;
  // `left` counts the columns still free; each byte that starts a character (not 10xxxxxx) takes
  // one, and the loop stops on the character that would take the last column, so with 5 columns 4
  // characters are kept, each with all its bytes.
  for (int left = columns - 1; end < text.size(); ++end)
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && left-- == 0) break;
  return text.substr(0, end);
}

TRecordingProgress::TRecordingProgress(long total, bool shown)
    : FTotal(total), FTerminal(StandardErrorTerminal()), FShown(shown) {}

TRecordingProgress::TRecordingProgress(long total, IProgressTerminal& terminal)
    : FTotal(total), FTerminal(terminal), FShown(true) {}

TRecordingProgress::~TRecordingProgress() {
  Clear();
}

bool TRecordingProgress::StandardErrorIsATerminal() {
  return isatty(STDERR_FILENO) == 1;
}

void TRecordingProgress::Update(long done) {
  if (!FShown) return;
  const auto now = std::chrono::steady_clock::now();
  // While FFirstDone is 0 the start is taken again, so timing begins at the first update with
  // frames done, and the frames up to it are left out of the rate.
  if (FFirstDone == 0) {
    FFirstDone = done;
    FFirst = now;
  }
  // The first line and the one for the last frame are always written, whatever the time since the
  // line before.
  if (FWritten && done < FTotal && now - FLastWritten < std::chrono::milliseconds(200)) return;
  FLastWritten = now;
  const double seconds = std::chrono::duration<double>(now - FFirst).count();
  Write(ProgressText(done, FTotal, done - FFirstDone, seconds));
}

void TRecordingProgress::Finishing() {
  if (FShown)
    Write(ProgressText(FTotal, FTotal, 0, 0) + ", " +
          ui::Translate("Recording", "completing the clip"));
}

void TRecordingProgress::Write(const std::string& text) {
  // Back to the line's start, the text, and the rest of the line wiped.
  std::string line = "\r";
  line +=
      FittedLine("orvane: " + ui::Substitute(ui::Translate("Recording", "recording %1"), {text}),
                 FTerminal.Columns());
  // The erase-to-end-of-line sequence removes what an earlier, longer line left to the right.
  line += "\033[K";
  FTerminal.Put(line);
  FWritten = true;
}

void TRecordingProgress::Clear() {
  if (!FWritten) return;
  FTerminal.Put("\r\033[K");
  FWritten = false;
}

}  // namespace app
