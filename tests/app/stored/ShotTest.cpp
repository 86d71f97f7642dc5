#include "app/stored/Shot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/stored/ShotMotion.h"

namespace app {
namespace {

// A shot whose numbers need every bit of their type to read back.
TShot AwkwardShot() {
  TShot shot;
  shot.Pose.Time = 1234.5678901234567;
  shot.Rate = -0.1;
  shot.Paused = true;
  shot.Pose.Body = 7;
  shot.Pose.Distance = 26.000002f;
  shot.Pose.Turn = {{0.13052619f, -0.0012345678f, 1e-8f}, 0.99144486f};
  shot.PivotAngles = {344.99997f, 0.1f, -0.0f};
  shot.Pose.Shown = {false, true, false, true, true};
  for (size_t i = 0; i < shot.Pose.Angles.size(); ++i)
    shot.Pose.Angles[i] = std::nextafter(45.0f * i + 0.1f, 400.0f);
  return shot;
}

TEST(Shot, ReadsBackWhatItWritesToTheBit) {
  const TShot shot = AwkwardShot();
  const std::string text = ShotText(shot);
  EXPECT_EQ(text.substr(0, 14), "orvane-shot 1\n");
  EXPECT_NE(text.find("\nbody = Titan\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nrate = -0.1\n"), std::string::npos) << text;
  const TShot read = ReadShot(text, "view");
  EXPECT_EQ(read, shot);
  EXPECT_EQ(std::signbit(read.PivotAngles.Z), true) << "-0 stays -0";

  // As a chat or a mail may pass it on: a byte order mark, "\r\n", blank and comment lines,
  // other spacing, another order.
  std::string passedOn = "\xEF\xBB\xBF\r\n# from the lesson\r\n";
  std::string rest = text;
  for (size_t at = 0; (at = rest.find('\n', at)) != std::string::npos; at += 2)
    rest.replace(at, 1, "\r\n");
  passedOn += rest;
  passedOn.insert(passedOn.find("time ="), "\t\n  sky-names=yes   \r\n");
  passedOn.erase(passedOn.find("sky-names = yes"), 17);
  EXPECT_EQ(ReadShot(passedOn, "the clipboard"), shot);
}

TEST(Take, ReadsBackWhatItWritesToTheBit) {
  TTake take;
  for (int i = 0; i < 3; ++i) {
    TTakeFrame frame;
    frame.Clock = i * 0.05 + 1e-9 * i;
    frame.Pose = AwkwardShot().Pose;
    frame.Pose.Time += i;
    frame.Pose.Shown.Panel = i == 1;
    take.push_back(frame);
  }
  const std::string text = TakeText(take);
  EXPECT_EQ(text.substr(0, 14), "orvane-take 1\n");
  EXPECT_NE(text.find(" 7 -IPOS "), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 8), "end = 3\n");
  EXPECT_EQ(ReadTake(text, "take"), take);
}

// Each bad text is refused with the source, the line and the reason.
struct TBadText {
  const char* Why;
  std::string Text;
  std::string Message;  // what the message holds
};

// Each case's text, read, raises EShotError whose message begins with the case's.
template <size_t N, typename TRead>
void ExpectRefused(const TBadText (&cases)[N], TRead read) {
  for (const TBadText& c : cases) {
    try {
      read(c.Text);
      ADD_FAILURE() << c.Why << ": read";
    } catch (const EShotError& e) {
      EXPECT_EQ(std::string(e.what()).find(c.Message), 0u) << c.Why << ": " << e.what();
    }
  }
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return text.replace(at, what.size(), with);
}

// `text` with the value of the line `name = ...` replaced.
std::string WithValue(const std::string& text, const std::string& name, const std::string& value) {
  const size_t at = text.find("\n" + name + " = ");
  EXPECT_NE(at, std::string::npos) << name;
  const size_t from = at + name.size() + 4;
  return std::string(text).replace(from, text.find('\n', from) - from, value);
}

TEST(Shot, RefusesABadTextSayingWhereAndWhy) {
  const std::string good = ShotText(AwkwardShot());
  const std::string huge(MaxShotBytes + 1, '#');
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
      {"too large", huge, "s: larger than a shot can be (64 KiB)"},
  };
  ExpectRefused(cases, [](const std::string& text) { ReadShot(text, "s"); });
}

TEST(Take, RefusesABadTextSayingWhereAndWhy) {
  TTake take(2);
  take[1].Clock = 0.5;
  const std::string good = TakeText(take);
  const std::string frame = good.substr(14, good.find('\n', 14) - 13);
  const TBadText cases[] = {
      {"a shot", Replaced(good, "orvane-take 1", "orvane-shot 1"), "t:1: this is a shot"},
      {"a later version", Replaced(good, "orvane-take 1", "orvane-take 7"),
       "t:1: made by a later version"},
      {"cut short", good.substr(0, good.rfind("end")), "t:3: the take is cut short"},
      {"cut in a frame", good.substr(0, good.rfind("end") - 20), "t:3: a frame has 17 values"},
      {"no frame", "orvane-take 1\nend = 0\n", "t:2: the take has no frame"},
      {"wrong count", Replaced(good, "end = 2", "end = 3"), "t:4: the take ends after 2 frames"},
      {"after the end", good + frame, "t:5: a line after the take's end"},
      {"clock going back", Replaced(good, "frame = 0.5 ", "frame = 0 "),
       "t:3: the frame's clock goes back"},
      {"negative clock", Replaced(good, "frame = 0 ", "frame = -1 "),
       "t:2: \"clock\" is out of range"},
      {"unknown name", Replaced(good, "end = 2", "fin = 2"), "t:4: a take has no \"fin\""},
      {"body outside", Replaced(good, " 1 N-P-- ", " 9 N-P-- "), "t:2: \"body\" is not a whole"},
      {"shown letters", Replaced(good, " 1 N-P-- ", " 1 NXP-- "), "t:2: \"shown\" is not of"},
  };
  ExpectRefused(cases, [](const std::string& text) { ReadTake(text, "t"); });
}

TEST(ShotFile, RefusesWhatIsNotAPlainFileOfASensibleSize) {
  const std::filesystem::path folder = ::testing::TempDir();
  const std::string large = (folder / "large.orvane-shot").string();
  std::ofstream(large) << std::string(MaxShotBytes + 1, '#');
  const auto message = [](const std::string& path, size_t limit) {
    try {
      ReadShotFileText(path, limit);
    } catch (const EShotError& e) {
      return std::string(e.what());
    }
    return std::string("read");
  };
  EXPECT_EQ(message(large, MaxShotBytes).find(large + ": larger than it can be"), 0u);
  EXPECT_EQ(message(folder.string(), MaxShotBytes), folder.string() + ": not a file.");
  EXPECT_EQ(message(large + ".gone", MaxShotBytes), large + ".gone: no such file.");
  EXPECT_EQ(ReadShotFileText(large, MaxShotBytes + 1).size(), MaxShotBytes + 1);
}

TEST(ShotMotion, EndsAreTheShotsThemselvesAndTheBodiesGoTheShortWay) {
  TShotPose a = AwkwardShot().Pose, b = a;
  a.Time = 100;
  b.Time = 100;
  b.Distance = 11;
  b.Turn = {{0, 0.70710677f, 0}, 0.70710677f};
  b.Angles[0] = a.Angles[0] - 20;                      // the planet 20 degrees on
  b.Angles[1] = std::fmod(a.Angles[1] + 350, 360.0f);  // Mimas 10 degrees back, not 350 on
  b.Body = 2;
  const double later = 130;
  EXPECT_EQ(PoseBetween(a, b, 0, a.Time, 0.5), a);
  EXPECT_EQ(PoseBetween(a, b, 1, later, 0.5), PoseAt(b, later));
  // The planet turns 360 degrees in 30 seconds: 30 seconds later it stands where it stood.
  EXPECT_NEAR(PoseAt(a, later).Angles[0], a.Angles[0], 1e-3);
  const TShotPose half = PoseBetween(a, b, 0.5, a.Time, 0.5);
  EXPECT_NEAR(half.Distance, (a.Distance + 11) / 2, 1e-4);
  // Turned from the first shot's angle, in degrees 0 to 360.
  const auto turned = [&](size_t body) {
    return std::fmod(double(half.Angles[body]) - a.Angles[body] + 720, 360.0);
  };
  EXPECT_NEAR(turned(0), 350, 1e-3);
  EXPECT_NEAR(turned(1), 355, 1e-3);
  EXPECT_EQ(half.Body, 2) << "from the middle on, the second shot's";
  EXPECT_EQ(PoseBetween(a, b, 0.49, a.Time, 0.5).Body, 7);
  EXPECT_DOUBLE_EQ(Eased(0.5), 0.5);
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
  EXPECT_EQ(TakePoseAt(take, -1), take[0].Pose);
  EXPECT_EQ(TakePoseAt(take, 1), take[1].Pose);
  EXPECT_EQ(TakePoseAt(take, 1.5), take[2].Pose);
  EXPECT_EQ(TakePoseAt(take, 9), take[2].Pose);
  const TShotPose between = TakePoseAt(take, 0.5);
  EXPECT_DOUBLE_EQ(between.Time, 5);
  EXPECT_FALSE(TakePoseAt(take, 1.49).Shown.SkyNames);
  EXPECT_NEAR(TakePoseAt(take, 1.25).Distance, 28, 1e-4);
}

}  // namespace
}  // namespace app
