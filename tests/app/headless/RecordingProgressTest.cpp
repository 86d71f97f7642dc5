// The words of a recording's progress line: frames done of all, the rate, the time left; and
// the line on terminals of every width, which it never wraps on and leaves clean.
#include "app/headless/RecordingProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace app {
namespace {

TEST(RecordingProgress, TellsTheFramesTheRateAndTheTimeLeft) {
  const struct {
    long done, total, rateFrames;
    double rateSeconds;
    const char* text;
  } rows[] = {
      // No rate before a second frame is made.
      {1, 600, 0, 0, "frame 1 of 600 (0%)"},
      {121, 600, 120, 5, "frame 121 of 600 (20%), 24.0 frames/s, 0:20 left"},
      {600, 600, 599, 20, "frame 600 of 600 (100%), 29.9 frames/s, 0:00 left"},
      // Hours as h:mm:ss: 108000 frames at 2 a second.
      {1000, 108000, 200, 100, "frame 1000 of 108000 (0%), 2.0 frames/s, 14:51:40 left"},
      {50, 100, 49, 49 * 60, "frame 50 of 100 (50%), 0.0 frames/s, 50:00 left"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ProgressText(row.done, row.total, row.rateFrames, row.rateSeconds), row.text);
}

// A terminal as the progress meets it: rows of characters and a cursor. A character written
// past the last column wraps to the next row first (as xterm does); "\r" goes back to the
// start of the cursor's row, "\033[K" wipes from the cursor to the row's end. The width it
// reports may differ from its own (0: it does not tell).
class TScreen : public IProgressTerminal {
 public:
  explicit TScreen(int width, int reported) : FWidth(width), FReported(reported) {}
  void Resize(int width) { FWidth = FReported = width; }

  int Columns() const override { return FReported; }
  void Put(const std::string& bytes) override {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        FColumn = 0;
      } else if (bytes.compare(i, 3, "\033[K") == 0) {
        Row().erase(std::min(Row().size(), FColumn));
        i += 2;
      } else {
        if (FColumn == static_cast<std::size_t>(FWidth)) {
          ++FRow;
          FColumn = 0;
        }
        std::string& row = Row();
        row.resize(std::max(row.size(), FColumn + 1), ' ');
        row[FColumn++] = bytes[i];
        Longest = std::max(Longest, row.size());
      }
    }
  }
  // The rows that hold something.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& row : FRows)
      if (row.find_first_not_of(' ') != std::string::npos) shown.push_back(row);
    return shown;
  }
  std::size_t RowsUsed() const { return FRows.size(); }
  std::size_t Column() const { return FColumn; }
  std::size_t Longest = 0;  // the most characters a row has held

 private:
  std::string& Row() {
    if (FRows.size() <= FRow) FRows.resize(FRow + 1);
    return FRows[FRow];
  }
  int FWidth, FReported;
  std::vector<std::string> FRows;
  std::size_t FRow = 0, FColumn = 0;
};

const std::string FirstLine = "orvane: recording frame 1 of 10 (10%)";
const std::string LastLine = "orvane: recording frame 10 of 10 (100%), completing the clip";

// A screen showing `text` on one row, or nothing.
std::vector<std::string> Rows(const std::string& text) {
  return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
}

// Every update stays on one row, short of the last column, showing as much of the line as fits;
// the end leaves the terminal clean.
TEST(RecordingProgress, StaysOnOneRowOfATerminalOfAnyWidthAndLeavesItClean) {
  const int exact = static_cast<int>(LastLine.size());
  const struct {
    const char* terminal;
    int width, reported;
    std::size_t shownColumns;  // of the line's text
  } rows[] = {
      {"wide", 200, 200, LastLine.size()},
      {"one column wider than the line", exact + 1, exact + 1, LastLine.size()},
      {"exactly the line's width", exact, exact, LastLine.size() - 1},
      {"50 columns", 50, 50, 49},
      {"10 columns", 10, 10, 9},
      {"2 columns", 2, 2, 1},
      {"1 column", 1, 1, 0},
      {"a width it does not tell", 300, 0, LastLine.size()},
  };
  for (const auto& row : rows) {
    TScreen screen(row.width, row.reported);
    {
      TRecordingProgress progress(10, screen);
      progress.Update(1);
      EXPECT_EQ(screen.Shown(), Rows(FirstLine.substr(0, row.shownColumns))) << row.terminal;
      progress.Update(10);
      progress.Finishing();
      EXPECT_EQ(screen.Shown(), Rows(LastLine.substr(0, row.shownColumns))) << row.terminal;
      if (row.reported > 0) {
        EXPECT_LT(screen.Longest, static_cast<std::size_t>(row.width)) << row.terminal;
      }
      progress.Clear();
      EXPECT_TRUE(screen.Shown().empty()) << row.terminal;
      progress.Update(10);
    }
    // Ended: the line written since is wiped too, and nothing ever wrapped.
    EXPECT_TRUE(screen.Shown().empty()) << row.terminal;
    EXPECT_EQ(screen.Column(), 0u) << row.terminal;
    EXPECT_EQ(screen.RowsUsed(), 1u) << row.terminal;
  }
}

// The width is asked at every update: a terminal narrowed while the recording runs gets lines
// that fit it from the next update on.
// A translated line is cut by characters, never inside one: each takes a column.
TEST(RecordingProgress, ALineInAnotherScriptIsCutBetweenCharacters) {
  const std::string line = "orvane: запись: кадр 3 из 10";  // 28 characters, 41 bytes
  EXPECT_EQ(FittedLine(line, 13), "orvane: запи");
  EXPECT_EQ(FittedLine(line, 29), line);
  EXPECT_EQ(FittedLine(line, 28), "orvane: запись: кадр 3 из 1");
  EXPECT_EQ(FittedLine("é", 1), "");
}

TEST(RecordingProgress, FollowsATerminalResizedWhileItRuns) {
  TScreen screen(100, 100);
  TRecordingProgress progress(10, screen);
  progress.Update(1);
  screen.Resize(30);
  progress.Finishing();
  EXPECT_EQ(screen.Shown(), Rows(LastLine.substr(0, 29)));
  EXPECT_EQ(screen.RowsUsed(), 1u);
}

}  // namespace
}  // namespace app
