/*
 * Tests the text forms of a shot and of a take, and the motion between poses. Writing then reading
 * must give back values equal to the bit, and each malformed text must be refused with an
 * EShotError that names the source, the line and the reason, already escaped. AwkwardShot supplies
 * values that survive only if every digit is kept. ExpectRefused runs tables of bad texts through
 * a reader lambda. File tests write into the test framework's temporary folder and pass through
 * ReadShotFileText, which screens a file's kind, size and first line before ReadShot or ReadTake
 * parse it.
 */
#include "app/stored/Shot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/stored/ShotMotion.h"
#include "ui/basics/EscapedText.h"

namespace app {
namespace {

// A shot whose numbers need every bit of their type to read back.
TShot AwkwardShot() {
  // Each value is chosen so that a shortened decimal would read back as a different number: a
  // double with 17 significant digits, floats one step off round values, a negative zero, and a
  // quaternion with parts near 0 and near 1.
  TShot shot;
  shot.Pose.Time = 1234.5678901234567;
  shot.Rate = -0.1;
  shot.Paused = true;
  shot.Pose.Body = 7;
  shot.Pose.Distance = 26.000002f;
  shot.Pose.Turn = {{0.13052619f, -0.0012345678f, 1e-8f}, 0.99144486f};
  shot.PivotAngles = {344.99997f, 0.1f, -0.0f};
  shot.Pose.Shown = {false, true, false, true, true};
  // nextafter towards 400 moves each angle up one float step, so that 45 * i + 0.1 is no longer
  // the float nearest a short decimal; for i = 0 that is one step above 0.1f.
  for (size_t i = 0; i < shot.Pose.Angles.size(); ++i)
    shot.Pose.Angles[i] = std::nextafter(45.0f * i + 0.1f, 400.0f);
  return shot;
}

TEST(Shot, ReadsBackWhatItWritesToTheBit) {
  const TShot shot = AwkwardShot();
  // The checks below show the written form: a 14-byte format line first, the body written as a
  // name rather than its number, and the rate as its short exact decimal.
  const std::string text = ShotText(shot);
  EXPECT_EQ(text.substr(0, 14), "orvane-shot 1\n");
  EXPECT_NE(text.find("\nbody = Titan\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nrate = -0.1\n"), std::string::npos) << text;
  const TShot read = ReadShot(text, "view");
  EXPECT_EQ(read, shot);
  // Because -0.0f == 0.0f, equality alone may not show that the sign was kept, so the sign bit is
  // checked on its own.
  EXPECT_EQ(std::signbit(read.PivotAngles.Z), true) << "-0 stays -0";

  // As a chat or a mail may pass it on: a byte order mark, "\r\n", blank and comment lines,
  // other spacing, another order.
  std::string passedOn = "\xEF\xBB\xBF\r\n# from the lesson\r\n";
  std::string rest = text;
  // After each replacement the search goes on 2 bytes later, past the inserted "\r\n", so the same
  // '\n' is never found again: "a\nb" becomes "a\r\nb", and the next search starts at 3.
  for (size_t at = 0; (at = rest.find('\n', at)) != std::string::npos; at += 2)
    rest.replace(at, 1, "\r\n");
  passedOn += rest;
  // A line holding only a tab, then a sky-names line with no spaces around '=' and with trailing
  // spaces, both placed before the time line. The erase removes the written "sky-names = yes" line
  // (15 characters plus "\r\n" makes 17), so the name is not given twice.
  passedOn.insert(passedOn.find("time ="), "\t\n  sky-names=yes   \r\n");
  passedOn.erase(passedOn.find("sky-names = yes"), 17);
  // The format line no longer starts the text: it follows a byte order mark, a blank line and a
  // comment, yet the reader must still return the same shot.
  EXPECT_EQ(ReadShot(passedOn, "the clipboard"), shot);
}

TEST(Take, ReadsBackWhatItWritesToTheBit) {
  TTake take;
  for (int i = 0; i < 3; ++i) {
    TTakeFrame frame;
    // Clocks of 0, 0.05 + 1e-9 and 0.1 + 2e-9 need every digit; each frame also differs in time
    // and in the Panel flag.
    frame.Clock = i * 0.05 + 1e-9 * i;
    frame.Pose = AwkwardShot().Pose;
    frame.Pose.Time += i;
    frame.Pose.Shown.Panel = i == 1;
    take.push_back(frame);
  }
  const std::string text = TakeText(take);
  EXPECT_EQ(text.substr(0, 14), "orvane-take 1\n");
  // A frame is written as one line of space-separated values: the body number, then the shown
  // flags as letters, with '-' for a flag that is off.
  EXPECT_NE(text.find(" 7 -IPOS "), std::string::npos) << text;
  // The take closes with an "end" line that gives the frame count, which the reader checks against
  // the frames it read.
  EXPECT_EQ(text.substr(text.size() - 8), "end = 3\n");
  EXPECT_EQ(ReadTake(text, "take"), take);
}

// Each bad text is refused with the source, the line and the reason.
struct TBadText {
  // Why labels the case in failure reports, and Text is what the reader is given; Message must be
  // the start of the error's what().
  const char* Why;
  std::string Text;
  std::string Message;  // what the message holds
};

// Each case's text, read, raises EShotError whose message begins with the case's; whatever the
// text holds, the message holds nothing a terminal would act on and nothing that is not UTF-8.
template <size_t N, typename TRead>
void ExpectRefused(const TBadText (&cases)[N], TRead read) {
  for (const TBadText& c : cases) {
    try {
      // If the read returns, the case fails. Only EShotError is caught, so any other exception
      // ends the whole test.
      read(c.Text);
      ADD_FAILURE() << c.Why << ": read";
    } catch (const EShotError& e) {
      // A find result of 0 means Message is a prefix, so the rest of the message may vary.
      EXPECT_EQ(std::string(e.what()).find(c.Message), 0u) << c.Why << ": " << e.what();
      // The message must equal its own escaped form, meaning escaping would change nothing in it.
      EXPECT_EQ(ui::EscapedText(e.what()), e.what()) << c.Why;
    }
  }
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  // Only the first occurrence is replaced. The EXPECT_NE reports a `what` that is absent.
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return text.replace(at, what.size(), with);
}

// `text` with the value of the line `name = ...` replaced.
std::string WithValue(const std::string& text, const std::string& name, const std::string& value) {
  // The leading "\n" and the trailing " = " make the name match a whole name at the start of a
  // line only, so "angle" would not match "angle.Mimas".
  const size_t at = text.find("\n" + name + " = ");
  EXPECT_NE(at, std::string::npos) << name;
  // This skips the "\n", the name and " = ": for "rate" that is at + 8. The value is replaced up
  // to, but not including, the line's newline.
  const size_t from = at + name.size() + 4;
  return std::string(text).replace(from, text.find('\n', from) - from, value);
}

TEST(Shot, RefusesABadTextSayingWhereAndWhy) {
  const std::string good = ShotText(AwkwardShot());
  // A shot, but too large: a comment line after it fills it up.
  const std::string huge = good + "#" + std::string(MaxShotBytes, ' ') + "\n";
  const TBadText cases[] = {
      {"empty", "", "s:1: empty: not a shot"},
      {"no format line", Replaced(good, "orvane-shot 1\n", ""), "s:1: not a shot"},
      {"a take", Replaced(good, "orvane-shot 1", "orvane-take 1"), "s:1: this is a take"},
      {"unknown version", Replaced(good, "orvane-shot 1", "orvane-shot one"),
       "s:1: an unknown version"},
      {"version 0", Replaced(good, "orvane-shot 1", "orvane-shot 0"), "s:1: an unknown version"},
      {"a later version", Replaced(good, "orvane-shot 1", "orvane-shot 2"),
       "s:1: made by a later version of the program (format 2)"},
      {"unknown name", good + "zoom = 3\n", "s:22: a shot has no \"zoom\""},
      {"repeated name", good + "rate = 1\n", "s:22: \"rate\" is given twice (first on line 3)"},
      {"missing name", Replaced(good, "paused = yes\n", ""), "s:20: \"paused\" is missing"},
      {"no equals sign", Replaced(good, "paused = yes", "paused yes"),
       "s:4: not a \"name = value\""},
      {"not a number", WithValue(good, "distance", "26km"), "s:6: \"distance\" is not a number"},
      {"too near", WithValue(good, "distance", "4.9"), "s:6: \"distance\" is out of range"},
      {"not finite", WithValue(good, "distance", "nan"), "s:6: \"distance\" is not finite"},
      {"infinite time", WithValue(good, "time", "inf"), "s:2: \"time\" is not finite"},
      {"beyond a float", WithValue(good, "distance", "1e60"), "s:6: \"distance\" is out of range"},
      {"off the ladder", WithValue(good, "rate", "3"), "s:3: \"rate\" is not a pace"},
      {"no such body", WithValue(good, "body", "Pluto"), "s:5: \"body\" names no body"},
      {"turn not of length 1", WithValue(good, "turn", "0.5 0 0 0"),
       "s:7: \"turn\" is not of length 1"},
      {"too few angles", WithValue(good, "angles", "1 2"),
       "s:8: \"angles\" takes 3 numbers, not 2"},
      {"neither yes nor no", WithValue(good, "orbits", "true"),
       "s:12: \"orbits\" is neither yes nor no"},
      {"a body's angle out of range", WithValue(good, "angle.Mimas", "361"),
       "s:15: \"angle.Mimas\" is out of range"},
      {"a line too long", good + std::string(MaxLineBytes + 1, ' ') + "\n",
       "s:22: the line is longer than 4096"},
      {"a NUL", WithValue(good, "info", std::string("yes\0", 4)), "s:10: the line holds a NUL"},
      {"too large", huge, "s: larger than a shot can be (64 KiB)."},
  };
  // The lambda drops the returned shot; only the exception matters here.
  ExpectRefused(cases, [](const std::string& text) { ReadShot(text, "s"); });
}

// Text that is no shot at all is called so, whatever its size and its bytes; what the message
// quotes from a text, and the text's name, are shown escaped.
TEST(Shot, CallsWhatIsNoShotSoAndShowsStrangeValuesEscaped) {
  const std::string good = ShotText(AwkwardShot());
  const std::string notAShot = "s:1: not a shot: the first line is not \"orvane-shot 1\".";
  const std::string png = "\x89PNG\r\n\x1A\n" + std::string("\0\0\0\rIHDR", 8);
  const TBadText cases[] = {
      {"a picture", png + std::string(MaxShotBytes, '\xEE'), notAShot},
      {"a large text", std::string(MaxShotBytes * 2, 'x'), notAShot},
      {"NULs first", std::string(3, '\0') + good, notAShot},
      {"a program",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   11) +
           "\n" + good,
       notAShot},
      {"a first line too long", std::string(MaxLineBytes + 1, 'A') + "\n" + good, notAShot},
      {"a comment too long first", "#" + std::string(MaxLineBytes, 'A') + "\n" + good, notAShot},
      {"after a comment", "# kept\n\x89PNG\r\n", "s:2: not a shot"},
      {"ESC in the first line", "orvane-shot\x1B[2J 1\n", notAShot},
      {"a C1 control in the first line",
       "\xC2\x9B"
       "2J\n",
       notAShot},
      {"broken UTF-8 in the first line",
       "\xFF\xFE"
       "orvane-shot 1\n",
       notAShot},
      {"ESC in a value", WithValue(good, "body", "\x1B[2JTitan"),
       "s:5: \"body\" names no body of the scene (\"\\x1B[2JTitan\")."},
      {"a C1 control in a value",
       WithValue(good, "body",
                 "\xC2\x9B"
                 "2JTitan"),
       "s:5: \"body\" names no body of the scene (\"\\u009B2JTitan\")."},
      {"a stray byte in a value",
       WithValue(good, "body",
                 "Tit\xFF"
                 "an"),
       "s:5: \"body\" names no body of the scene (\"Tit\\xFFan\")."},
      {"a cut character in a value", WithValue(good, "body", "Tit\xD0"),
       "s:5: \"body\" names no body of the scene (\"Tit\\xD0\")."},
      {"an overlong form in a name", good + "\xC0\xAF = 1\n",
       "s:22: a shot has no \"\\xC0\\xAF\"."},
      {"a tab in a value", WithValue(good, "paused", "y\tes"),
       "s:4: \"paused\" is neither yes nor no (\"y\\x09es\")."},
      {"Cyrillic stays, cut after 40 characters",
       WithValue(good, "body", std::string(39, 'a') + "Титан"),
       "s:5: \"body\" names no body of the scene (\"" + std::string(39, 'a') + "Т...\")."},
  };
  ExpectRefused(cases, [](const std::string& text) { ReadShot(text, "s"); });
  // The source's name goes into the message escaped as well, so a name holding controls cannot act
  // on a terminal.
  ExpectRefused(
      {TBadText{"the source's name", "", "a\\x1B]0;title\\x07.orvane-shot:1: empty: not a shot"}},
      [](const std::string& text) { ReadShot(text, "a\x1B]0;title\x07.orvane-shot"); });
}

TEST(Take, RefusesABadTextSayingWhereAndWhy) {
  // Two default frames. The second clock becomes 0.5 so that the clocks rise strictly.
  TTake take(2);
  take[1].Clock = 0.5;
  const std::string good = TakeText(take);
  // This takes the first frame line, newline included: it starts after the 14-byte format line,
  // and its length is the distance to the '\n' plus one.
  const std::string frame = good.substr(14, good.find('\n', 14) - 13);
  // A frame holds 17 values. Clocks must rise strictly and lie within 0 to 86400. "end" must match
  // the frame count and be at most 900000, and nothing may follow it.
  const TBadText cases[] = {
      {"a shot", Replaced(good, "orvane-take 1", "orvane-shot 1"), "t:1: this is a shot"},
      {"a later version", Replaced(good, "orvane-take 1", "orvane-take 7"),
       "t:1: made by a later version"},
      {"cut short", good.substr(0, good.rfind("end")), "t:3: the take is cut short"},
      {"cut in a frame", good.substr(0, good.rfind("end") - 20),
       "t:3: a frame takes 17 values, not"},
      {"16 values", Replaced(good, " 0\nend", "\nend"), "t:3: a frame takes 17 values, not 16."},
      {"18 values", Replaced(good, " 0\nend", " 0 0\nend"),
       "t:3: a frame takes 17 values, not 18."},
      {"no frame", "orvane-take 1\nend = 0\n", "t:2: the take has no frame"},
      {"wrong count", Replaced(good, "end = 2", "end = 3"), "t:4: the take ends after 2 frames"},
      {"after the end", good + frame, "t:5: a line after the take's end"},
      {"clock going back", Replaced(good, "frame = 0 ", "frame = 1 "),
       "t:3: the frame's clock goes back (0.5 after 1)."},
      {"equal clocks", Replaced(good, "frame = 0.5 ", "frame = 0 "),
       "t:3: the frame's clock is the same as the frame's before (0)."},
      {"a clock ten billion seconds on", Replaced(good, "frame = 0.5 ", "frame = 1e10 "),
       "t:3: \"clock\" is out of range: 1e10 is not within 0 to 86400."},
      {"a clock past a day", Replaced(good, "frame = 0.5 ", "frame = 86400.5 "),
       "t:3: \"clock\" is out of range: 86400.5 is not within 0 to 86400."},
      {"an end past the most frames", Replaced(good, "end = 2", "end = 900001"),
       "t:4: \"end\" is not a whole number from 0 to 900000"},
      {"a picture", "\x89PNG\r\n\x1A\n" + std::string(MaxTakeBytes / 1024, '\0'),
       "t:1: not a take: the first line is not \"orvane-take 1\"."},
      {"ESC in a value", Replaced(good, " 1 N-P-- ", " 1 N\x1B[2J "),
       "t:2: \"shown\" is not of the letters NIPOS and - (\"N\\x1B[2J\")."},
      {"negative clock", Replaced(good, "frame = 0 ", "frame = -1 "),
       "t:2: \"clock\" is out of range"},
      {"unknown name", Replaced(good, "end = 2", "fin = 2"), "t:4: a take has no \"fin\""},
      {"body outside", Replaced(good, " 1 N-P-- ", " 9 N-P-- "), "t:2: \"body\" is not a whole"},
      {"shown letters", Replaced(good, " 1 N-P-- ", " 1 NXP-- "), "t:2: \"shown\" is not of"},
  };
  ExpectRefused(cases, [](const std::string& text) { ReadTake(text, "t"); });
}

// A take may hold at most MaxTakeFrames frames: the frame past it is refused at its line.
TEST(Take, RefusesAFrameBeyondTheMost) {
  std::string text = "orvane-take 1\n";
  for (size_t i = 0; i <= MaxTakeFrames; ++i)
    text += "frame = " + ExactNumber(i * 0.05) + " 0 26 1 0 0 0 1 N-P-- 0 0 0 0 0 0 0 0\n";
  text += "end = " + std::to_string(MaxTakeFrames + 1) + "\n";
  ExpectRefused(
      {TBadText{"one frame too many", text,
                "t:" + std::to_string(MaxTakeFrames + 2) + ": a take has at most 900000 frames."}},
      [](const std::string& text) { ReadTake(text, "t"); });
}

// The message ReadShotFileText raises for `path`, "read" when it reads it.
std::string FileMessage(const std::string& path, std::string_view format = ShotFormat) {
  // Only EShotError is turned into its message. If the file passes, the function returns "read".
  try {
    ReadShotFileText(path, format);
  } catch (const EShotError& e) {
    return e.what();
  }
  return "read";
}

// `text` written to the file `name` in the tests' folder, made `size` bytes long (with zeros,
// which take no room on the disk) when given; its path.
std::string TestFile(const std::string& name, const std::string& text, size_t size = 0) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
  // The temporary stream is flushed and closed at the end of this statement, so resize_file below
  // sees the written text.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  // resize_file pads the file with zero bytes up to `size`.
  if (size > 0) std::filesystem::resize_file(path, size);
  return path.string();
}

TEST(ShotFile, RefusesWhatIsNotAPlainFileOfASensibleSize) {
  const std::string folder = std::filesystem::path(::testing::TempDir()).string();
  const std::string large =
      TestFile("large.orvane-shot", ShotText(AwkwardShot()), MaxShotBytes + 1);
  // Any size past MaxShotBytes is refused, with no line number, before the content is parsed.
  EXPECT_EQ(FileMessage(large), large + ": larger than a shot can be (64 KiB).");
  EXPECT_EQ(FileMessage(folder), folder + ": not a file.");
  EXPECT_EQ(FileMessage(large + ".gone"), large + ".gone: no such file.");
  const std::string take = TestFile("large.orvane-take", TakeText(TTake(2)), MaxTakeBytes + 1);
  EXPECT_EQ(FileMessage(take, TakeFormat), take + ": larger than a take can be (256 MiB).");
  // The trailing "#" opens a comment line, so the zeros the resize adds sit inside it. A file of
  // exactly MaxShotBytes bytes is accepted, which shows the limit is inclusive.
  const std::string atTheLimit = TestFile("limit.orvane-shot", ShotText(AwkwardShot()) + "#");
  std::filesystem::resize_file(atTheLimit, MaxShotBytes);
  EXPECT_EQ(ReadShotFileText(atTheLimit, ShotFormat).size(), MaxShotBytes);
}

// Whatever its size, a file that does not begin with the format's first line is called no shot
// (or take); one that does and then goes wrong is told at its line, one of another format so.
TEST(ShotFile, AFileThatIsNoShotIsCalledSoWhateverItsSize) {
  const std::string png = "\x89PNG\r\n\x1A\n" + std::string("\0\0\0\rIHDR", 8);
  const std::string shot = ShotText(AwkwardShot()), take = TakeText(TTake(2));
  const struct {
    const char* name;
    std::string text;
    size_t size;  // when larger than the text
    std::string_view format;
    std::string message;  // after the path
  } cases[] = {
      {"picture.png", png, 8308808, ShotFormat,
       ":1: not a shot: the first line is not \"orvane-shot 1\"."},
      {"picture.png", png, 8308808, TakeFormat,
       ":1: not a take: the first line is not \"orvane-take 1\"."},
      {"small.png", png, 3000, ShotFormat, ":1: not a shot"},
      {"program",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0",
                   10),
       5000, ShotFormat, ":1: not a shot"},
      {"one-line", std::string(MaxLineBytes + 1, 'A'), 0, ShotFormat, ":1: not a shot"},
      {"no-line-ends", std::string(MaxShotBytes * 4, 'A'), 0, TakeFormat, ":1: not a take"},
      {"bom-and-comments", "\xEF\xBB\xBF# kept\n\n" + png, 1 << 20, ShotFormat, ":3: not a shot"},
      {"take.orvane-take", take, MaxShotBytes * 2, ShotFormat, ":1: this is a take, not a shot."},
      {"later.orvane-shot", "orvane-shot 2\n", MaxShotBytes * 2, ShotFormat,
       ":1: made by a later version of the program (format 2)"},
      {"wrong.orvane-shot", shot + "zoom = 3\n", 0, ShotFormat, ":22: a shot has no \"zoom\"."},
  };
  for (const auto& c : cases) {
    const std::string path = TestFile(c.name, c.text, c.size);
    std::string message = FileMessage(path, c.format);
    // ReadShotFileText may accept a file it only screened. In that case the matching reader parses
    // the text, so that its refusal is the message compared.
    if (message == "read") {
      try {
        c.format == ShotFormat ? (void)ReadShot(ReadShotFileText(path, c.format), path)
                               : (void)ReadTake(ReadShotFileText(path, c.format), path);
      } catch (const EShotError& e) {
        message = e.what();
      }
    }
    EXPECT_EQ(message.find(path + c.message), 0u) << c.name << ": " << message;
  }
}

// A shot read whole though its first line lies past the first bytes looked at, after long
// comments, wherever it falls.
TEST(ShotFile, AShotAfterLongCommentsIsRead) {
  const TShot shot = AwkwardShot();
  for (const size_t at : {MaxLineBytes - 3, 4 * MaxLineBytes - 20, 4 * MaxLineBytes - 5,
                          4 * MaxLineBytes, 4 * MaxLineBytes + 7, 10 * MaxLineBytes}) {
    std::string text;
    // 100-byte comment lines are added while a whole one still fits before `at`. This leaves
    // between 1 and 100 bytes for the last line.
    while (text.size() + 100 < at)
      text += "#" + std::string(98, '-') + "\n";
    // The last comment is "#", then at - size - 2 dashes, then "\n", which is exactly at - size
    // bytes. The format line therefore starts exactly at `at`, including at and just around 4 *
    // MaxLineBytes.
    text += "#" + std::string(at - text.size() - 2, '-') + "\n";
    ASSERT_EQ(text.size(), at);
    const std::string path = TestFile("commented.orvane-shot", text + ShotText(shot));
    EXPECT_EQ(ReadShot(ReadShotFileText(path, ShotFormat), path), shot) << at;
  }
}

// What the system says stands in the message: only a file that is not there is "no such file".
TEST(ShotFile, TheSystemsReasonIsSaid) {
  const std::filesystem::path folder = ::testing::TempDir();
  const std::string loop = (folder / "loop.orvane-shot").string();
  std::filesystem::remove(loop);
  // The link points at its own name, so opening it fails with the system's symbolic-link loop
  // error. That error's text is expected after "cannot be read:".
  std::filesystem::create_symlink("loop.orvane-shot", loop);
  EXPECT_EQ(FileMessage(loop), loop + ": cannot be read: Too many levels of symbolic links.");
  // A path that continues through a plain file fails as "Not a directory" and not as a missing
  // file.
  const std::string inAFile = TestFile("plain", "") + "/a.orvane-shot";
  EXPECT_EQ(FileMessage(inAFile), inAFile + ": cannot be read: Not a directory.");
  // A name with controls in it is shown escaped.
  const std::string odd = (folder / "a\x1B[2J\xC2\x9B.orvane-shot").string();
  EXPECT_EQ(FileMessage(odd),
            (folder / "a\\x1B[2J\\u009B.orvane-shot").string() + ": no such file.");
}

TEST(ShotMotion, EndsAreTheShotsThemselvesAndTheBodiesGoTheShortWay) {
  // a and b share time 100. b differs in distance, turn, the planet's and Mimas's angles, and
  // body.
  TShotPose a = AwkwardShot().Pose, b = a;
  a.Time = 100;
  b.Time = 100;
  b.Distance = 11;
  b.Turn = {{0, 0.70710677f, 0}, 0.70710677f};
  b.Angles[0] = a.Angles[0] - 20;                      // the planet 20 degrees on
  b.Angles[1] = std::fmod(a.Angles[1] + 350, 360.0f);  // Mimas 10 degrees back, not 350 on
  b.Body = 2;
  const double later = 130;
  // At fraction 0 the result is exactly a. At fraction 1 it is b advanced to the later time.
  EXPECT_EQ(PoseBetween(a, b, 0, a.Time, 0.5), a);
  EXPECT_EQ(PoseBetween(a, b, 1, later, 0.5), PoseAt(b, later));
  // The planet turns 360 degrees in 30 seconds: 30 seconds later it stands where it stood.
  EXPECT_NEAR(PoseAt(a, later).Angles[0], a.Angles[0], 1e-3);
  const TShotPose half = PoseBetween(a, b, 0.5, a.Time, 0.5);
  EXPECT_NEAR(half.Distance, (a.Distance + 11) / 2, 1e-4);
  // Turned from the first shot's angle, in degrees 0 to 360.
  const auto turned = [&](size_t body) {
    // Adding 720 before fmod keeps the result in 0 to 360 for differences down to -720.
    return std::fmod(double(half.Angles[body]) - a.Angles[body] + 720, 360.0);
  };
  // The planet's 20 degrees back, taken halfway, gives -10, which reads as 350.
  EXPECT_NEAR(turned(0), 350, 1e-3);
  // Mimas is 350 degrees on, which is 10 degrees back the short way. Halfway is -5, which reads as
  // 355.
  EXPECT_NEAR(turned(1), 355, 1e-3);
  EXPECT_EQ(half.Body, 2) << "from the middle on, the second shot's";
  // The body switches at fraction 0.5: at 0.49 it is still a's body, 7.
  EXPECT_EQ(PoseBetween(a, b, 0.49, a.Time, 0.5).Body, 7);
  EXPECT_DOUBLE_EQ(Eased(0.5), 0.5);
  // Eased is below the straight line near the start and meets it at the middle.
  EXPECT_LT(Eased(0.1), 0.1);
}

TEST(ShotMotion, ATakeBetweenItsFramesSwitchesWhatIsShownAtTheFrame) {
  TTake take(3);
  take[0].Clock = 0;
  take[1].Clock = 1;
  take[2].Clock = 1.5;
  take[1].Pose.Time = 10;
  take[2].Pose.Time = 10;  // paused from here
  take[2].Pose.Shown.SkyNames = true;
  take[2].Pose.Distance = 30;
  // Before the first clock the first frame's pose is given; at or after the last clock, the last
  // frame's pose is given.
  EXPECT_EQ(TakePoseAt(take, -1), take[0].Pose);
  EXPECT_EQ(TakePoseAt(take, 1), take[1].Pose);
  EXPECT_EQ(TakePoseAt(take, 1.5), take[2].Pose);
  EXPECT_EQ(TakePoseAt(take, 9), take[2].Pose);
  const TShotPose between = TakePoseAt(take, 0.5);
  // Clock 0.5 is halfway between the frames at 0 and 1, giving time 5 on the way to frame 1's 10.
  EXPECT_DOUBLE_EQ(between.Time, 5);
  // Shown flags do not blend: they take the later frame's value only when its clock is reached.
  EXPECT_FALSE(TakePoseAt(take, 1.49).Shown.SkyNames);
  // Clock 1.25 is halfway between 1 and 1.5, so the distance is 28, halfway from 26 to 30.
  EXPECT_NEAR(TakePoseAt(take, 1.25).Distance, 28, 1e-4);
}

}  // namespace
}  // namespace app
