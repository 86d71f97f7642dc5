// The command line as the entry point reads it: what ends the program at once and with which
// status, what it prints where, and whether the main window opens full screen.
#include "app/process/CommandLine.h"
#include "app/stored/ShotMotion.h"
#include "app/windows/KeyHelp.h"
#include "ui/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// The whole standard output expected for --version: the test build's version is spliced into the
// literal at compile time, followed by one newline, and VersionLine must give the same text
// without that newline.
const std::string Version = "orvane " ORVANE_TEST_VERSION "\n";

// Builds the argument list as Qt's parser receives it, with a program path first, then each option
// converted from UTF-8, so non-ASCII file names such as "Éncelade.png" reach the parser intact.
QStringList Arguments(const std::vector<const char*>& options) {
  QStringList arguments{QStringLiteral("/usr/bin/orvane")};
  for (const char* option : options)
    arguments << QString::fromUtf8(option);
  return arguments;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Replaces only the first occurrence of `what`; when it is absent, the expectation records which
// text was missing.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return text.replace(at, what.size(), with);
}

// Each row gives the options, whether the window opens framed rather than full screen, and the
// --screen value expected (empty when none is given); Qt's own options such as -platform and
// -style must pass without error or output.
TEST(CommandLine, RunsTheViewerFullScreenOrWindowed) {
  const struct {
    std::vector<const char*> options;
    bool windowed;
    std::string screen = "";
  } rows[] = {
      {{}, false},
      {{"--windowed"}, true},
      {{"-windowed"}, true},
      // Qt's own options pass on to the application object.
      {{"-platform", "xcb", "--windowed"}, true},
      {{"--platform=offscreen"}, false},
      {{"-style", "fusion", "-reverse"}, false},
      // The monitor is found once there is a display (the end-to-end tests).
      {{"--screen", "HDMI-1"}, false, "HDMI-1"},
      {{"--windowed", "--screen=1"}, true, "1"},
  };
  for (const auto& row : rows) {
    // The arguments are built a second time only to label a failing row with the command line
    // joined by spaces.
    const TCommandLine line = ReadCommandLine(Arguments(row.options));
    const std::string what = Arguments(row.options).join(' ').toStdString();
    // No exit code means the program goes on to open its window.
    EXPECT_EQ(line.ExitCode, std::nullopt) << what;
    EXPECT_EQ(line.Windowed, row.windowed) << what;
    EXPECT_EQ(line.Screen, row.screen) << what;
    EXPECT_EQ(line.Out, "") << what;
    EXPECT_EQ(line.Err, "") << what;
  }
}

TEST(CommandLine, HelpAndVersionAnswerOnTheStandardOutputAndEnd) {
  // Both spellings of help end at once with status 0, write only to the standard output, and list
  // the program's own options.
  for (const char* option : {"--help", "-h"}) {
    const TCommandLine line = ReadCommandLine(Arguments({option}));
    EXPECT_EQ(line.ExitCode, 0) << option;
    EXPECT_TRUE(Contains(line.Out, "Usage: orvane [options]")) << line.Out;
    EXPECT_TRUE(Contains(line.Out, "--windowed")) << line.Out;
    EXPECT_TRUE(Contains(line.Out, "--version")) << line.Out;
    // Qt's options work but are Qt's to describe.
    EXPECT_FALSE(Contains(line.Out, "platform")) << line.Out;
    EXPECT_EQ(line.Err, "");
  }
  const TCommandLine all = ReadCommandLine(Arguments({"--help-all"}));
  EXPECT_EQ(all.ExitCode, 0);
  EXPECT_TRUE(Contains(all.Out, "--windowed")) << all.Out;
  EXPECT_TRUE(Contains(all.Out, " -platform <value>")) << all.Out;
  EXPECT_EQ(all.Err, "");
  // A version request wins over another valid option: --windowed beside it still yields only the
  // version line.
  for (const char* option : {"--version", "-v"}) {
    const TCommandLine line = ReadCommandLine(Arguments({option, "--windowed"}));
    EXPECT_EQ(line.ExitCode, 0) << option;
    EXPECT_EQ(line.Out, Version);
    EXPECT_EQ(line.Err, "");
  }
  // Ties the VersionLine function to the same text as the --version output.
  EXPECT_EQ(VersionLine() + "\n", Version);
}

// `--help` closes with every key and mouse action as F1 lists them, and the manual page and
// README name each key of the list.
TEST(CommandLine, HelpTheManualPageAndTheReadmeListEveryKey) {
  // The help text is taken from the standard output of a --help run, as a user would see it.
  const std::string help = ReadCommandLine(Arguments({"--help"})).Out;
  // Reads a file under the source tree; a file that cannot be opened gives an empty string, which
  // the assertions below stop on.
  const auto read = [](const char* path) {
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
  const std::string manual = read("packaging/orvane.1"), readme = read("README.md");
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  EXPECT_TRUE(Contains(help, "Keys and mouse:")) << help;
  // Each row of KeyHelpRows must appear in --help with both its keys and its action.
  for (const TKeyHelpRow& row : KeyHelpRows) {
    EXPECT_TRUE(Contains(help, row.Keys) && Contains(help, row.Action)) << row.Keys;
    // Each key of the row ("Double-click, Space": both).
    std::istringstream keys(row.Keys);
    // std::ws drops the blank after each comma, so "Double-click, Space" yields "Double-click" and
    // then "Space", and each is looked for separately in both documents.
    for (std::string key; std::getline(keys >> std::ws, key, ',');) {
      EXPECT_TRUE(Contains(manual, key)) << "the manual page lacks " << key;
      EXPECT_TRUE(Contains(readme, key)) << "README lacks " << key;
    }
  }
}

// In another language the whole help is in it, Qt's parser's own words too, and so are the
// messages of a misused command line.
TEST(CommandLine, HelpAndMessagesComeInTheDesktopsLanguage) {
  // German translations are installed as the ITranslations service through `installed`, and each
  // ReadCommandLine below runs with them.
  ui::qt::TQtTranslations german(QStringList{QStringLiteral("de")});
  scene::TServiceInstallation<ui::ITranslations> installed(german);
  const std::string help = ReadCommandLine(Arguments({"--help"})).Out;
  for (const char* english : {"Usage:", "[options]", "Options:", "Displays", "Keys and mouse",
                              "Open in a framed", "<file>"})
    EXPECT_FALSE(Contains(help, english)) << english << " in\n" << help;
  // The expected German text comes from the same translator, so the test follows the catalogue
  // rather than spelling the words out.
  EXPECT_TRUE(Contains(help, german.Find("KeyHelp", "Keys and mouse:"))) << help;
  for (const TKeyHelpRow& row : KeyHelpRows)
    EXPECT_TRUE(Contains(help, german.Find("KeyHelp", row.Action))) << row.Action;
  // An unknown option ends with status 2 and the translated message, with %1 filled by Substitute
  // with the name without its dashes.
  const TCommandLine unknown = ReadCommandLine(Arguments({"--bogus"}));
  EXPECT_EQ(unknown.ExitCode, 2);
  EXPECT_TRUE(Contains(
      unknown.Err,
      "orvane: " + ui::Substitute(german.Find("CommandLine", "Unknown option '%1'."), {"bogus"}) +
          "\n"))
      << unknown.Err;
  // --at without --screenshot is a misuse, and its explanation must be translated too.
  const TCommandLine misused = ReadCommandLine(Arguments({"--at", "5"}));
  EXPECT_TRUE(Contains(
      misused.Err,
      german.Find("CommandLine", "--at goes with --screenshot (a recording starts at --from).")))
      << misused.Err;
}

TEST(CommandLine, ScreenshotTakesAFileWithASizeAndAMoment) {
  // Each row pairs options with the whole request expected. Without --size and --at, a request is
  // 1920x1080 at moment 3. The first brace pair holds the orbits and names flags, in that order.
  // The flag after the two brace pairs is set only when --at was given, even as 0, and the last
  // flag only by --window. Moments as early as -86400 are accepted.
  const struct {
    std::vector<const char*> options;
    TScreenshotRequest request;
  } rows[] = {
      {{"--screenshot", "view.jpg"}, {"view.jpg", 1920, 1080, 3}},
      {{"--screenshot=Éncelade.png", "--size", "640x400"}, {"Éncelade.png", 640, 400, 3}},
      {{"--at", "0", "--screenshot", "/tmp/a b.bmp"},
       {"/tmp/a b.bmp", 1920, 1080, 0, {}, {}, true}},
      {{"--screenshot", "v.tif", "--size=1x16384", "--at=12.5"},
       {"v.tif", 1, 16384, 12.5, {}, {}, true}},
      {{"--names", "--screenshot", "n.png", "--orbits"}, {"n.png", 1920, 1080, 3, {true, true}}},
      {{"--screenshot", "o.png", "--orbits"}, {"o.png", 1920, 1080, 3, {true, false}}},
      {{"--window", "--screenshot", "w.png"}, {"w.png", 1920, 1080, 3, {}, {}, false, true}},
      // Before the start, down to as far before it as the latest moment is after it.
      {{"--screenshot", "early.png", "--at", "-2.5"},
       {"early.png", 1920, 1080, -2.5, {}, {}, true}},
      {{"--screenshot", "e.png", "--at=-86400"}, {"e.png", 1920, 1080, -86400, {}, {}, true}},
  };
  // --screenshot takes its value either as the next argument or after '=', and other options may
  // come before or after it.
  for (const auto& row : rows) {
    const TCommandLine line = ReadCommandLine(Arguments(row.options));
    EXPECT_EQ(line.ExitCode, std::nullopt) << line.Err;
    ASSERT_TRUE(line.Screenshot) << row.options[0];
    EXPECT_EQ(*line.Screenshot, row.request) << line.Screenshot->File;
  }
  // Without --screenshot there is no screenshot request at all.
  EXPECT_FALSE(ReadCommandLine(Arguments({"--windowed"})).Screenshot);
}

TEST(CommandLine, RecordTakesAFileALengthARateASizeAStartAndASpeed) {
  // Each row gives the request with its frame count and the moment of its last frame. The count is
  // seconds times fps, but at least one: 2 s at 30 gives 60, and 0.01 s at 1 gives 1. Frame n
  // falls at From + n * speed / fps. So 10x from 0 at 5 fps over 3 s ends at 14 * 10 / 5 = 28, and
  // speed -1 from 0.9 over 10 frames ends at 0.9 - 9 / 10 = 0.
  const struct {
    std::vector<const char*> options;
    TRecordingRequest request;
    long frames;
    double lastMoment;
  } rows[] = {
      {{"--record", "clip.mp4", "--seconds", "2"},
       {"clip.mp4", 1920, 1080, 2, 30, 3, 1},
       60,
       3 + 59.0 / 30},
      {{"--record=f-%03d.png", "--seconds=1", "--fps=10", "--size=320x180"},
       {"f-%03d.png", 320, 180, 1, 10, 3, 1},
       10,
       3.9},
      // A 10x time-lapse from the glide's start.
      {{"--speed", "10", "--from", "0", "--record", "a.gif", "--seconds", "3", "--fps", "5"},
       {"a.gif", 1920, 1080, 3, 5, 0, 10},
       15,
       28},
      // Odd sizes where 4:2:0 is not required; at least one frame.
      {{"--record", "a.webm", "--seconds", "0.01", "--size", "321x181", "--fps", "1"},
       {"a.webm", 321, 181, 0.01, 1, 3, 1},
       1,
       3},
      {{"--record", "v.gif", "--seconds", "3600", "--fps", "120", "--from", "86400", "--speed",
        "1000"},
       {"v.gif", 1920, 1080, 3600, 120, 86400, 1000},
       432000,
       86400 + 431999 * 1000.0 / 120},
      // Backwards: 60 frames from an hour in, 100 s of the scene a second, down to 3600 - 59 * 100
      // / 30.
      {{"--record", "r-%03d.png", "--seconds", "2", "--from", "3600", "--speed", "-100", "--orbits",
        "--names"},
       {"r-%03d.png", 1920, 1080, 2, 30, 3600, -100, {true, true}},
       60,
       3600 - 59 * 100.0 / 30},
      // To the start exactly.
      {{"--record", "r.gif", "--seconds", "1", "--fps", "10", "--from", "0.9", "--speed", "-1"},
       {"r.gif", 1920, 1080, 1, 10, 0.9, -1},
       10,
       0},
      // Backwards past the start: the scene has its moments before it too.
      {{"--record", "c.mp4", "--seconds", "2", "--speed", "-2"},
       {"c.mp4", 1920, 1080, 2, 30, 3, -2},
       60,
       3 - 59 * 2.0 / 30},
      // From before the start, as far before it as the latest start is after it.
      {{"--record", "e.gif", "--seconds", "1", "--fps", "10", "--from", "-86400"},
       {"e.gif", 1920, 1080, 1, 10, -86400, 1},
       10,
       -86400 + 0.9},
  };
  for (const auto& row : rows) {
    const TCommandLine line = ReadCommandLine(Arguments(row.options));
    EXPECT_EQ(line.ExitCode, std::nullopt) << line.Err;
    // A recording and a screenshot exclude each other.
    EXPECT_FALSE(line.Screenshot);
    ASSERT_TRUE(line.Recording) << row.request.File;
    EXPECT_EQ(*line.Recording, row.request) << row.request.File;
    EXPECT_EQ(line.Recording->FrameCount(), row.frames) << row.request.File;
    EXPECT_EQ(line.Recording->FrameMoment(0), row.request.From) << row.request.File;
    // The last moment is compared with EXPECT_DOUBLE_EQ because it comes out of a division, as 3 +
    // 59 / 30 does.
    EXPECT_DOUBLE_EQ(line.Recording->FrameMoment(row.frames - 1), row.lastMoment)
        << row.request.File;
  }
}

// --shot, --to and --take read their files with the command line: the views they keep go into
// the request, a file that is not one ends the program with 2, its line and reason, and no usage.
TEST(CommandLine, ShotsAndTakesAreReadWithTheCommandLine) {
  // The shot and take files are written into gtest's temporary folder, and their names are joined
  // to it without adding a separator.
  const std::string folder = ::testing::TempDir();
  // Shot a has moment 100 and rate 10; b is paused and keeps its default moment; the take has two
  // entries, the second at clock 1.5.
  TShot a, b;
  a.Pose.Time = 100;
  a.Rate = 10;
  b.Pose.Body = 5;
  b.Paused = true;
  TTake take(2);
  take[1].Clock = 1.5;
  // The stream is a temporary, so the file is closed and complete at the end of the statement,
  // before its path is returned.
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder + name) << text;
    return folder + name;
  };
  // The bad file has a "time" on its second line that is not a number.
  const std::string aFile = write("a.orvane-shot", ShotText(a)),
                    bFile = write("b.orvane-shot", ShotText(b)),
                    takeFile = write("t.orvane-take", TakeText(take)),
                    badFile = write("bad.orvane-shot", "orvane-shot 1\ntime = soon\n");

  TCommandLine line = ReadCommandLine(Arguments({"--shot", aFile.c_str()}));
  EXPECT_EQ(line.ExitCode, std::nullopt) << line.Err;
  // --shot alone gives the window its starting view.
  EXPECT_EQ(line.StartShot, a);
  line = ReadCommandLine(Arguments({"--screenshot", "s.png", "--shot", bFile.c_str()}));
  ASSERT_TRUE(line.Screenshot);
  // With --screenshot, the shot goes into the request instead, and the window's StartShot stays
  // empty.
  EXPECT_EQ(line.Screenshot->Shot, b);
  EXPECT_FALSE(line.StartShot);
  // From A's moment at A's pace, from A's view to B's, B's at the last frame exactly.
  line = ReadCommandLine(Arguments({"--record", "c.mp4", "--shot", aFile.c_str(), "--to",
                                    bFile.c_str(), "--seconds", "2", "--fps", "10"}));
  ASSERT_TRUE(line.Recording) << line.Err;
  // 2 s at 10 fps is 20 frames, and a's rate of 10 moves the moment 10 / 10 per frame. So frame 19
  // is at 100 + 19 = 119, where the pose is b's as PoseAt places it.
  EXPECT_EQ(line.Recording->FrameCount(), 20);
  EXPECT_EQ(line.Recording->FrameMoment(0), 100);
  EXPECT_EQ(line.Recording->FrameMoment(19), 119);
  EXPECT_EQ(line.Recording->FramePose(0), a.Pose);
  EXPECT_EQ(line.Recording->FramePose(19), PoseAt(b.Pose, 119));
  // A paused shot keeps its moment, unless --speed is given.
  line = ReadCommandLine(
      Arguments({"--record", "c.mp4", "--shot", bFile.c_str(), "--seconds", "1", "--speed", "-5"}));
  ASSERT_TRUE(line.Recording) << line.Err;
  // B is paused, yet --speed -5 at the default 30 fps moves it: frame 29 is at 0 - 29 * 5 / 30,
  // before the start, which a shot may reach.
  EXPECT_EQ(line.Recording->FrameMoment(29), -29 * 5.0 / 30) << "before the start: a shot may";
  line =
      ReadCommandLine(Arguments({"--record", "c.mp4", "--shot", bFile.c_str(), "--seconds", "1"}));
  // Without --speed, the paused shot stays at 0 on every frame.
  EXPECT_EQ(line.Recording->FrameMoment(29), 0);
  // A take of 1.5 s at 10 frames a second: 16 frames, from its first to its last.
  line =
      ReadCommandLine(Arguments({"--record", "c.mp4", "--take", takeFile.c_str(), "--fps", "10"}));
  ASSERT_TRUE(line.Recording) << line.Err;
  EXPECT_EQ(line.Recording->Take, take);
  // A take counts both its ends: 1.5 s * 10 fps = 15 intervals, so 16 frames. By contrast,
  // --seconds 2 at 10 fps above gives 20 frames, not 21.
  EXPECT_EQ(line.Recording->FrameCount(), 16);

  // Moments before the start: a shot's, and a clip's from there.
  TShot early = a;
  // A copy of a moved an hour before the start, inside the -86400 to 86400 range.
  early.Pose.Time = -3600;
  const std::string earlyFile = write("early.orvane-shot", ShotText(early));
  line = ReadCommandLine(Arguments({"--screenshot", "s.png", "--shot", earlyFile.c_str()}));
  ASSERT_TRUE(line.Screenshot) << line.Err;
  EXPECT_EQ(line.Screenshot->Shot, early);
  line = ReadCommandLine(Arguments(
      {"--record", "c.mp4", "--shot", earlyFile.c_str(), "--seconds", "1", "--fps", "10"}));
  ASSERT_TRUE(line.Recording) << line.Err;
  // A's rate carries over: frame 9 is at -3600 + 9 * 10 / 10 = -3591.
  EXPECT_EQ(line.Recording->FrameMoment(9), -3600 + 9 * 10.0 / 10);

  // A take of a day: at one frame a second within what a recording may have, at 30 not.
  TTake day(2);
  // At 1 fps this take gives MaxTakeSeconds * 1 + 1 = 86401 frames, within the limit.
  day[1].Clock = MaxTakeSeconds;
  const std::string dayFile = write("day.orvane-take", TakeText(day));
  line = ReadCommandLine(Arguments({"--record", "c.gif", "--take", dayFile.c_str(), "--fps", "1"}));
  ASSERT_TRUE(line.Recording) << line.Err;
  EXPECT_EQ(line.Recording->FrameCount(), 86401);
  // At 30 fps there are 86400 * 30 + 1 = 2592001 frames, and at 5 fps 432001, one past 432000.
  // Each ends with status 2, with the message on the first line and the usage after it.
  for (const auto& [fps, frames] :
       std::vector<std::pair<const char*, std::string>>{{"30", "2592001"}, {"5", "432001"}}) {
    line =
        ReadCommandLine(Arguments({"--record", "c.gif", "--take", dayFile.c_str(), "--fps", fps}));
    EXPECT_EQ(line.ExitCode, 2);
    EXPECT_FALSE(line.Recording);
    EXPECT_EQ(line.Err.substr(0, line.Err.find('\n')),
              "orvane: The clip would have " + frames +
                  " frames, more than the 432000 a recording may have: give a lower --fps, or a "
                  "shorter take or --seconds.");
    EXPECT_TRUE(Contains(line.Err, "\nUsage: orvane [options]")) << line.Err;
  }
  // An hour at 120 fps is 3600 * 120 + 1 = 432001 frames, one too many; at 119 fps it is 428401
  // and is accepted.
  TTake hour(2);
  hour[1].Clock = 3600;
  const std::string hourFile = write("hour.orvane-take", TakeText(hour));
  line =
      ReadCommandLine(Arguments({"--record", "c.gif", "--take", hourFile.c_str(), "--fps", "120"}));
  EXPECT_EQ(line.ExitCode, 2) << "3600 s at 120 frames a second and the last frame: one too many";
  line =
      ReadCommandLine(Arguments({"--record", "c.gif", "--take", hourFile.c_str(), "--fps", "119"}));
  EXPECT_EQ(line.ExitCode, std::nullopt) << line.Err;

  TTake far(2);
  far[1].Clock = 1;
  const std::string farFile =
      write("far.orvane-take", Replaced(TakeText(far), "frame = 1 ", "frame = 1e10 "));
  const std::string oddName = folder + "a\x1B[2J\xC2\x9B.orvane-shot";
  // A file whose bad value holds a control character, which the message must quote escaped in the
  // same way.
  const std::string oddFile = write("odd.orvane-shot", "orvane-shot 1\ntime = \xC2\x9Bsoon\n");
  for (const auto& [options, error] : std::vector<std::pair<std::vector<const char*>, std::string>>{
           {{"--record", "c.gif", "--take", farFile.c_str(), "--size", "64x36", "--fps", "1"},
            farFile + ":3: \"clock\" is out of range: 1e10 is not within 0 to 86400."},
           {{"--shot", oddName.c_str()}, folder + "a\\x1B[2J\\u009B.orvane-shot: no such file."},
           {{"--shot", oddFile.c_str()},
            oddFile + ":2: \"time\" is not a number (\"\\u009Bsoon\")."},
           {{"--shot", badFile.c_str()}, badFile + ":2: \"time\" is not a number (\"soon\")."},
           {{"--screenshot", "s.png", "--shot", takeFile.c_str()},
            takeFile + ":1: this is a take, not a shot."},
           {{"--record", "c.gif", "--take", aFile.c_str()},
            aFile + ":1: this is a shot, not a take."},
           {{"--record", "c.gif", "--seconds", "1", "--shot", aFile.c_str(), "--to",
             (folder + "gone").c_str()},
            folder + "gone: no such file."}}) {
    // Every file error ends with status 2 and exactly one line on the standard error, with no
    // usage after it, and sets none of the three requests.
    line = ReadCommandLine(Arguments(options));
    EXPECT_EQ(line.ExitCode, 2);
    EXPECT_EQ(line.Err, "orvane: " + error + "\n");
    EXPECT_FALSE(line.Screenshot || line.Recording || line.StartShot);
  }
}

// --help, the manual page and README describe recording and each of its options.
TEST(CommandLine, HelpTheManualPageAndTheReadmeDescribeRecording) {
  const std::string help = ReadCommandLine(Arguments({"--help"})).Out;
  const auto read = [](const char* path) {
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
  // Each document is read whole and searched for every word, where "%04d" stands for the
  // numbered-picture pattern.
  const struct {
    const char* name;
    std::string text;
  } documents[] = {{"--help", help},
                   {"the manual page", read("packaging/orvane.1")},
                   {"README", read("README.md")}};
  for (const auto& document : documents)
    for (const char* word :
         {"record", "seconds", "fps", "from", "speed", "mp4", "webm", "gif", "%04d"})
      EXPECT_TRUE(Contains(document.text, word)) << document.name << " lacks " << word;
}

TEST(CommandLine, WhatItDoesNotUnderstandEndsWithStatusTwoAndTheUsage) {
  // Each row gives the options and the first line expected on the standard error. The rows cover
  // unknown and malformed options and missing values. They also cover options given without the
  // one they go with, and values out of range with what was typed quoted. Finally, --help loses to
  // a mistake, and an odd .mp4 size is refused.
  const struct {
    std::vector<const char*> options;
    const char* error;
  } rows[] = {
      {{"--fullscreen"}, "orvane: Unknown option 'fullscreen'."},
      {{"-x"}, "orvane: Unknown option 'x'."},
      {{"--windowed=yes"}, "orvane: Unexpected value after '--windowed'."},
      {{"-platform"}, "orvane: Missing value after '-platform'."},
      {{"picture.jpg"}, "orvane: Unexpected argument 'picture.jpg'."},
      // A mistake wins over a request for the help.
      {{"--help", "--bogus"}, "orvane: Unknown option 'bogus'."},
      {{"--screenshot"}, "orvane: Missing value after '--screenshot'."},
      {{"--screenshot", ""}, "orvane: --screenshot needs a file name."},
      {{"--size", "640x480"}, "orvane: --size goes with --screenshot or --record."},
      {{"--record", "c.mp4", "--seconds", "1", "--window"},
       "orvane: --window goes with --screenshot."},
      {{"--windowed", "--at", "5"},
       "orvane: --at goes with --screenshot (a recording starts at --from)."},
      {{"--screenshot", "a.png", "--screen", "1"},
       "orvane: --screen goes with a window, not with --screenshot."},
      {{"--screen"}, "orvane: Missing value after '--screen'."},
      {{"--screenshot", "a.png", "--size", "0x480"},
       "orvane: --size takes WIDTHxHEIGHT in pixels, each 1 to 16384, not '0x480'."},
      {{"--screenshot", "a.png", "--size", "16385x10"},
       "orvane: --size takes WIDTHxHEIGHT in pixels, each 1 to 16384, not '16385x10'."},
      {{"--screenshot", "a.png", "--size", "640*480"},
       "orvane: --size takes WIDTHxHEIGHT in pixels, each 1 to 16384, not '640*480'."},
      {{"--screenshot", "a.png", "--size", "-640x480"},
       "orvane: --size takes WIDTHxHEIGHT in pixels, each 1 to 16384, not '-640x480'."},
      {{"--screenshot", "a.png", "--at", "-86400.5"},
       "orvane: --at takes seconds from -86400 to 86400, not '-86400.5'."},
      {{"--screenshot", "a.png", "--at", "nan"},
       "orvane: --at takes seconds from -86400 to 86400, not 'nan'."},
      {{"--screenshot", "a.png", "--at", "1e9"},
       "orvane: --at takes seconds from -86400 to 86400, not '1e9'."},
      {{"--screenshot", "a.png", "--at", "soon"},
       "orvane: --at takes seconds from -86400 to 86400, not 'soon'."},
      // What was typed is quoted with its controls escaped.
      {{"--screenshot", "a.png", "--at", "\x1B[2J\xC2\x9B\xFF"},
       "orvane: --at takes seconds from -86400 to 86400, not '\\x1B[2J\\u009B\uFFFD'."},
      {{"--record", "c.avi\x1B]0;t\x07", "--seconds", "1"},
       "orvane: --record takes a .mp4, .webm or .gif file, or numbered pictures "
       "(frames-%04d.png), not 'c.avi\\x1B]0;t\\x07'."},
      {{"--record", "c.mp4", "--seconds", "1", "--screenshot", "a.png"},
       "orvane: --screenshot and --record go one at a time."},
      {{"--record", "c.mp4", "--seconds", "1", "--at", "4"},
       "orvane: --at goes with --screenshot (a recording starts at --from)."},
      {{"--screenshot", "a.png", "--fps", "10"},
       "orvane: --seconds, --fps, --from, --speed, --to and --take go with --record."},
      {{"--seconds", "2"},
       "orvane: --seconds, --fps, --from, --speed, --to and --take go with --record."},
      {{"--take", "t.orvane-take"},
       "orvane: --seconds, --fps, --from, --speed, --to and --take go with --record."},
      {{"--record", "c.mp4", "--seconds", "1", "--to", "b.orvane-shot"},
       "orvane: --to goes with --shot: the clip moves from one shot to the other."},
      {{"--record", "c.mp4", "--take", "t.orvane-take", "--seconds", "1"},
       "orvane: --take goes without --shot, --seconds, --from and --speed: the take holds its "
       "views and its length."},
      {{"--screenshot", "a.png", "--shot", "a.orvane-shot", "--names"},
       "orvane: --orbits and --names go without --shot and --take: they say what is shown."},
      {{"--record", "c.mp4", "--seconds", "1", "--shot", "a.orvane-shot", "--from", "3"},
       "orvane: --from goes without --shot: the shot holds the first moment."},
      {{"--record", "c.mp4"}, "orvane: --record needs --seconds (or --take)."},
      {{"--record", "", "--seconds", "1"}, "orvane: --record needs a file name."},
      {{"--record", "c.mp4", "--seconds", "1", "--screen", "0"},
       "orvane: --screen goes with a window, not with --record."},
      {{"--record", "c.avi", "--seconds", "1"},
       "orvane: --record takes a .mp4, .webm or .gif file, or numbered pictures "
       "(frames-%04d.png), not 'c.avi'."},
      {{"--record", "f-%d-%d.png", "--seconds", "1"},
       "orvane: --record takes a .mp4, .webm or .gif file, or numbered pictures "
       "(frames-%04d.png), not 'f-%d-%d.png'."},
      {{"--record", "c.mp4", "--seconds", "0"},
       "orvane: --seconds takes seconds of clip above 0 and at most 3600, not '0'."},
      {{"--record", "c.mp4", "--seconds", "3600.5"},
       "orvane: --seconds takes seconds of clip above 0 and at most 3600, not '3600.5'."},
      {{"--record", "c.mp4", "--seconds", "inf"},
       "orvane: --seconds takes seconds of clip above 0 and at most 3600, not 'inf'."},
      {{"--record", "c.mp4", "--seconds", "1", "--fps", "0"},
       "orvane: --fps takes whole frames a second from 1 to 120, not '0'."},
      {{"--record", "c.mp4", "--seconds", "1", "--fps", "121"},
       "orvane: --fps takes whole frames a second from 1 to 120, not '121'."},
      {{"--record", "c.mp4", "--seconds", "1", "--fps", "29.97"},
       "orvane: --fps takes whole frames a second from 1 to 120, not '29.97'."},
      {{"--record", "c.mp4", "--seconds", "1", "--from", "-86401"},
       "orvane: --from takes seconds from -86400 to 86400, not '-86401'."},
      {{"--orbits"},
       "orvane: --orbits and --names go with --screenshot or --record (in the window, O and N "
       "show them)."},
      {{"--record", "c.mp4", "--seconds", "1", "--speed", "0"},
       "orvane: --speed takes a factor from -1000 to 1000 but not 0, not '0'."},
      {{"--record", "c.mp4", "--seconds", "1", "--speed", "-1001"},
       "orvane: --speed takes a factor from -1000 to 1000 but not 0, not '-1001'."},
      {{"--record", "c.mp4", "--seconds", "1", "--size", "320x181"},
       "orvane: H.264 (.mp4) needs an even width and height, not 320x181."},
      {{"--record", "c.mp4", "--seconds", "1", "--size", "0x180"},
       "orvane: --size takes WIDTHxHEIGHT in pixels, each 1 to 16384, not '0x180'."},
  };
  // Any misuse ends with status 2, no recording, nothing on the standard output, and the usage
  // after the message.
  for (const auto& row : rows) {
    const TCommandLine line = ReadCommandLine(Arguments(row.options));
    EXPECT_FALSE(line.Recording) << row.error;
    EXPECT_EQ(line.ExitCode, 2) << row.error;
    // Only the first line is compared; find gives npos when there is no newline, and substr then
    // keeps the whole text.
    EXPECT_EQ(line.Err.substr(0, line.Err.find('\n')), row.error);
    EXPECT_TRUE(Contains(line.Err, "\nUsage: orvane [options]")) << line.Err;
    EXPECT_EQ(line.Out, "") << row.error;
  }
}

}  // namespace
}  // namespace app
