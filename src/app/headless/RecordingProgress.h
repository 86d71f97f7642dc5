// A recording's progress on a terminal: one line on the standard error, rewritten in place
// (frames done, frames drawn a second, time left), and wiped when the recording ends. Nothing
// is written when the standard error is no terminal (a log, a pipe, a test).
//
// The line is cut to the terminal's width as it is at each update (it may be resized while a
// recording runs), one column short of it: a line that filled the width would leave the cursor
// waiting to wrap, and a longer one would wrap, and "\r" goes back to the start of the last
// row only, so every update would leave a stale row above it.
#pragma once

#include <chrono>
#include <string>

namespace app {

// "frame 120 of 600 (20%), 24.5 frames/s, 0:20 left": the rate of the `rateFrames` frames made
// in `rateSeconds`, and the time left at that rate (hours as h:mm:ss); both left out while no
// rate can be reckoned.
std::string ProgressText(long done, long total, long rateFrames, double rateSeconds);

// Where the line is written: the standard error's terminal, or a test's stand-in.
class IProgressTerminal {
 public:
  virtual ~IProgressTerminal() = default;
  // The terminal's width in columns now; 0 when it is not known.
  virtual int Columns() const = 0;
  // Writes `bytes` (text and the terminal's control sequences) and flushes them.
  virtual void Put(const std::string& bytes) = 0;
};

// The standard error, its width asked of the terminal (TIOCGWINSZ) at every call.
IProgressTerminal& StandardErrorTerminal();

// `text` (UTF-8) as much of it fits on one row of a terminal `columns` wide without reaching
// its last column; whole when the width is not known (0).
std::string FittedLine(const std::string& text, int columns);

class TRecordingProgress {
 public:
  // Shown when `shown` (by default when the standard error is a terminal), on the standard
  // error.
  explicit TRecordingProgress(long total, bool shown = StandardErrorIsATerminal());
  // Shown on `terminal`, which must outlive the progress.
  TRecordingProgress(long total, IProgressTerminal& terminal);
  ~TRecordingProgress();

  // `done` frames are made: rewrites the line, at most about five times a second. The rate
  // counts from the first frame on, whose drawing also fills the scene's textures.
  void Update(long done);
  // Every frame is made and the clip is being completed (a GIF is written only then).
  void Finishing();
  // Wipes the line.
  void Clear();

  static bool StandardErrorIsATerminal();

 private:
  void Write(const std::string& text);

  long FTotal;
  IProgressTerminal& FTerminal;
  bool FShown, FWritten = false;
  long FFirstDone = 0;
  std::chrono::steady_clock::time_point FFirst, FLastWritten;
};

}  // namespace app
