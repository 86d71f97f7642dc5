// Shots and takes on the real program: a shot copied from the window (Ctrl+C, read with xclip)
// drawn without a window gives the window's picture; a clip from one shot to another starts and
// ends on the shots' pictures; a take rehearsed in the window (keys, a drag, a zoom, N), saved
// where there was no documents folder yet, renders
// at another size and rate and ends on the picture of the shot saved as it ended; a bad shot
// pasted in the window is refused in a message box and the view stays. The screen is 1920 x 1080
// and the window full screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"

namespace e2e {
namespace {

// How two pictures of one size differ: the pixels off by more than `levels` in some channel, and
// the largest difference, outside `leftOut`.
struct TDifference {
  int Pixels = 0;
  int Largest = 0;
};
TDifference Compare(const QImage& a, const QImage& b, int levels, QRect leftOut = {}) {
  TDifference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (leftOut.contains(x, y)) continue;
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      d.Largest = std::max(d.Largest, most);
      d.Pixels += most > levels;
    }
  return d;
}

// The pace's readout near the bottom centre, which the window shows while paused and pictures
// leave out.
const QRect ReadoutArea(640, 960, 640, 100);
// The current body's name at the top centre.
const QRect NameArea(760, 0, 400, 40);

struct Shots : ::testing::Test {
  QTemporaryDir Home;
  QString Documents;

  void SetUp() override {
    ASSERT_TRUE(Home.isValid());
    Documents = QString::fromStdString(UseDocumentsIn(Home.path().toStdString()));
    ASSERT_FALSE(Documents.isEmpty());
  }
  std::string PathOf(const char* name) const { return Home.filePath(name).toStdString(); }
  static void Write(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  // Runs the program without a display to its end: its status and output.
  static std::pair<int, std::string> RunHeadless(const std::vector<std::string>& args) {
    TEnvironmentChange noDisplay{"DISPLAY", nullptr}, noWayland{"WAYLAND_DISPLAY", nullptr};
    TProcess program(ORVANE_BINARY, args);
    const std::optional<int> status = program.Wait(180s);
    return {status.value_or(-1), program.Output()};
  }
  // The shot of the window's view, through the clipboard.
  static std::string CopyShot() {
    Xdotool("key ctrl+c");
    std::this_thread::sleep_for(500ms);
    return RunCommand("xclip -o -selection clipboard");
  }
};

// A shot with everything spelled out: the camera above the rings looking at Titan.
std::string ShotText(const std::string& time, const std::string& body, const std::string& distance,
                     const std::string& turn, bool names) {
  return "orvane-shot 1\ntime = " + time + "\nrate = 10\npaused = no\nbody = " + body +
         "\ndistance = " + distance + "\nturn = " + turn +
         "\nangles = 345 0 0\nname = yes\ninfo = no\npanel = no\norbits = yes\nsky-names = " +
         (names ? "yes" : "no") +
         "\nangle.Orvane = 324\nangle.Mimas = 38.5\nangle.Enceladus = 90\nangle.Tethys = 135\n"
         "angle.Dione = 180\nangle.Rhea = 225\nangle.Titan = 270.25\nangle.Iapetus = 10\n";
}

TEST_F(Shots, ACopiedShotDrawnWithoutAWindowIsTheWindowsPicture) {
  TProcess program(ORVANE_BINARY);
  ASSERT_TRUE(WaitForWindow("^Moons of Orvane$")) << program.Output();
  Xdotool("mousemove 1500 150");
  ASSERT_TRUE(ShowsTheGlidedInPlanet(CaptureAfterTheGlide()));
  // Paused, the view swung and zoomed, names on the sky, the panel hidden.
  for (const char* key : {"k", "Right", "Right", "Up", "plus", "plus", "n", "space"})
    TypeKey(key);
  std::this_thread::sleep_for(1s);
  const std::string shot = CopyShot();
  ASSERT_EQ(shot.substr(0, 14), "orvane-shot 1\n") << shot;
  EXPECT_NE(shot.find("\npaused = yes\n"), std::string::npos) << shot;
  EXPECT_NE(shot.find("\nsky-names = yes\n"), std::string::npos) << shot;
  const QImage window = CaptureScreen();
  SavePicture(window, "shot-window");

  Write(PathOf("copied.orvane-shot"), shot);
  const auto [status, output] = RunHeadless({"--screenshot", PathOf("copied.png"), "--shot",
                                             PathOf("copied.orvane-shot"), "--size", "1920x1080"});
  ASSERT_EQ(status, 0) << output;
  const QImage drawn(QString::fromStdString(PathOf("copied.png")));
  SavePicture(drawn, "shot-drawn");
  ASSERT_EQ(drawn.size(), window.size());
  // The scene passes through the same path in both: the bodies' orientations go through their
  // angles (a few millionths of a degree off the window's own), so an edge may fall the other
  // side of a sample here and there (some 15 pixels measured). The name at the top is the same
  // text at the same place, but the window's painter smooths its edges otherwise than the
  // picture's (some 490 pixels measured): counted apart.
  const TDifference scene = Compare(drawn, window, 1, ReadoutArea.united(NameArea));
  EXPECT_LT(scene.Pixels, 60) << "largest difference " << scene.Largest;
  const TDifference name = Compare(drawn.copy(NameArea), window.copy(NameArea), 1);
  EXPECT_LT(name.Pixels, 1000);
  EXPECT_GT(CountColour(drawn, NameArea, QColor(0xBA, 0xBA, 0xBA), 6), 50) << "the name is there";
  // Not two dark pictures that agree by chance: the planet is in both.
  EXPECT_GT(Brightness(drawn, 960, 540), 60);

  // A bad shot pasted is refused in a message box over the window, and the view stays as it was
  // (the box in the middle; the left of the screen compared).
  RunCommand(
      "printf 'orvane-shot 1\\ntime = 3\\nrate = 7\\n' | xclip -i -selection clipboard >/dev/null "
      "2>&1");
  Xdotool("key ctrl+v");
  std::string windows;
  for (int i = 0; i < 50 && windows != "2\n"; ++i) {
    std::this_thread::sleep_for(200ms);
    windows = RunCommand("xdotool search --onlyvisible --name '^Moons of Orvane$' | wc -l");
  }
  EXPECT_EQ(windows, "2\n") << "the window and the message box";
  std::this_thread::sleep_for(500ms);
  const QImage refused = CaptureScreen();
  SavePicture(refused, "shot-refused");
  const QRect left(0, 0, 600, 1080);
  EXPECT_EQ(Compare(refused.copy(left), window.copy(left), 0).Pixels, 0);
  Xdotool("key Return");
}

// `--screenshot --window`: the whole window as it shows the shot, its side panel, information
// texts and readout over the same view that `--screenshot` draws alone.
TEST_F(Shots, AWindowPictureAddsThePanelTheTextsAndTheReadoutToTheView) {
  std::string shot = ShotText("3600", "Titan", "26", "1 0 0 0", false);
  for (const auto& [from, to] : {std::pair{"info = no", "info = yes"},
                                 {"panel = no", "panel = yes"},
                                 {"paused = no", "paused = yes"}})
    shot.replace(shot.find(from), std::string(from).size(), to);
  Write(PathOf("whole.orvane-shot"), shot);
  for (const char* picture : {"view.png", "window.png"}) {
    std::vector<std::string> args = {"--screenshot", PathOf(picture), "--shot",
                                     PathOf("whole.orvane-shot")};
    if (std::string(picture) == "window.png") args.push_back("--window");
    const auto [status, output] = RunHeadless(args);
    ASSERT_EQ(status, 0) << output;
  }
  const QImage view(QString::fromStdString(PathOf("view.png"))),
      window(QString::fromStdString(PathOf("window.png")));
  SavePicture(window, "shot-window-picture");
  ASSERT_EQ(view.size(), QSize(1920, 1080));
  ASSERT_EQ(window.size(), view.size());
  // The panel at the top left, the texts either side of the centre line below the name, the
  // readout at the bottom: the rest is the same view to the pixel.
  const QRect panel(40, 40, 146, 354), texts(560, 40, 800, 300);
  EXPECT_EQ(Compare(view, window, 0, panel.united(texts).united(ReadoutArea)).Pixels, 0);
  const QColor face = window.pixelColor(50, 380);
  EXPECT_GT(face.blue(), face.red() + 30) << "no panel face: " << face.name().toStdString();
  const QColor white(0xFF, 0xFF, 0xFF);
  EXPECT_GT(CountColour(window, texts, white, 30), CountColour(view, texts, white, 30) + 1000)
      << "no information texts";
  EXPECT_GT(CountColour(window, ReadoutArea, QColor(0xBA, 0xBA, 0xBA), 6), 50) << "no readout";
  EXPECT_EQ(CountColour(view, ReadoutArea, QColor(0xBA, 0xBA, 0xBA), 6), 0);
}

// `orvane --shot FILE`: the glide ends at the shot's view, the scene at its moment (paused, it
// stays there): the window's picture is the shot's.
TEST_F(Shots, TheWindowStartedWithAShotGlidesToItsView) {
  std::string text = ShotText("250", "Titan", "30", "0.9914449 -0.13052619 0 0", true);
  text.replace(text.find("paused = no"), 11, "paused = yes");
  const std::string shot = PathOf("start.orvane-shot");
  Write(shot, text);
  TProcess program(ORVANE_BINARY, {"--shot", shot});
  ASSERT_TRUE(WaitForWindow("^Moons of Orvane$")) << program.Output();
  Xdotool("mousemove 1500 150");
  // Once the glide is over the picture stands still (a sanitized build draws late).
  QImage window = CaptureScreen();
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(500ms);
    QImage next = CaptureScreen();
    const bool still = Compare(next, window, 0, ReadoutArea).Pixels == 0;
    window = std::move(next);
    if (still && i >= 6) break;
  }
  SavePicture(window, "shot-start-window");
  const auto [status, output] =
      RunHeadless({"--screenshot", PathOf("start.png"), "--shot", shot, "--size", "1920x1080"});
  ASSERT_EQ(status, 0) << output;
  const QImage drawn(QString::fromStdString(PathOf("start.png")));
  const TDifference scene = Compare(drawn, window, 1, ReadoutArea.united(NameArea));
  EXPECT_LT(scene.Pixels, 60) << "largest difference " << scene.Largest;
}

TEST_F(Shots, AClipFromOneShotToAnotherStartsAndEndsOnTheirPictures) {
  const std::string a = PathOf("a.orvane-shot"), b = PathOf("b.orvane-shot");
  Write(a, ShotText("100", "Titan", "30", "0.9914449 -0.13052619 0 0", true));
  Write(b, ShotText("40", "Mimas", "12", "0.9238795 0 0.38268343 0", false));
  const std::string frames = PathOf("c-%02d.png");
  auto [status, output] = RunHeadless({"--record", frames, "--shot", a, "--to", b, "--seconds", "2",
                                       "--fps", "10", "--size", "480x270"});
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(QDir(Home.path()).entryList({"c-*.png"}, QDir::Files).size(), 20);
  // The scene's time from A's 100 s at A's 10x: the last frame shows 100 + 19 / 10 * 10.
  for (const auto& [frame, shot, at] :
       {std::tuple{"c-00.png", a, std::string()}, std::tuple{"c-19.png", b, std::string("119")}}) {
    std::vector<std::string> args = {"--screenshot", PathOf("still.png"), "--shot", shot, "--size",
                                     "480x270"};
    if (!at.empty()) args.insert(args.end(), {"--at", at});
    std::tie(status, output) = RunHeadless(args);
    ASSERT_EQ(status, 0) << output;
    const QImage still(QString::fromStdString(PathOf("still.png")));
    const QImage clip(Home.filePath(frame));
    ASSERT_EQ(clip.size(), QSize(480, 270)) << frame;
    EXPECT_EQ(Compare(clip, still, 0).Pixels, 0) << frame;
  }
  const QImage middle(Home.filePath("c-10.png"));
  SavePicture(middle, "shot-clip-middle");
  EXPECT_GT(Compare(middle, QImage(Home.filePath("c-00.png")), 24).Pixels, 5000) << "it moves";

  // A later version of the format is refused as such, nothing made.
  Write(b, "orvane-shot 2\ntime = 3\n");
  std::tie(status, output) =
      RunHeadless({"--record", PathOf("d.mp4"), "--shot", a, "--to", b, "--seconds", "1"});
  EXPECT_EQ(status, 2);
  EXPECT_EQ(output, "orvane: " + b +
                        ":1: made by a later version of the program (format 2); this one reads "
                        "format 1 and older.\n");
  EXPECT_FALSE(QFile::exists(Home.filePath("d.mp4")));
}

TEST_F(Shots, ATakeRendersAtAnotherSizeAndRateAndEndsOnTheShotOfItsEnd) {
  // As on a new account: no documents folder yet; saving the take makes it.
  ASSERT_TRUE(QDir(Documents).removeRecursively());
  TProcess program(ORVANE_BINARY);
  ASSERT_TRUE(WaitForWindow("^Moons of Orvane$")) << program.Output();
  Xdotool("mousemove 1500 150");
  ASSERT_TRUE(ShowsTheGlidedInPlanet(CaptureAfterTheGlide()));
  TypeKey("ctrl+r");
  TypeKey("l");
  TypeKey("l");
  // A drag across the sky, a zoom, the names on.
  Xdotool("mousemove 1500 300 mousedown 1");
  for (int x = 1480; x >= 1300; x -= 20)
    Xdotool("mousemove " + std::to_string(x) + " 320");
  Xdotool("mouseup 1");
  for (const char* key : {"plus", "plus", "n", "Left", "k"})
    TypeKey(key);
  std::this_thread::sleep_for(500ms);
  const QImage running = CaptureScreen();
  SavePicture(running, "take-running");
  TypeKey("ctrl+r");
  const QString takes = Documents + "/Quorvex/Takes";
  QStringList saved;
  for (int i = 0; i < 50 && saved.isEmpty(); ++i) {
    std::this_thread::sleep_for(100ms);
    saved = QDir(takes).entryList({"Take *.orvane-take"}, QDir::Files);
  }
  ASSERT_EQ(saved.size(), 1) << takes.toStdString();
  const std::string take = (takes + "/" + saved[0]).toStdString();
  Write(PathOf("end.orvane-shot"), CopyShot());

  const std::string frames = PathOf("t-%04d.png");
  auto [status, output] =
      RunHeadless({"--record", frames, "--take", take, "--size", "640x360", "--fps", "25"});
  ASSERT_EQ(status, 0) << output;
  const QStringList rendered = QDir(Home.path()).entryList({"t-*.png"}, QDir::Files, QDir::Name);
  ASSERT_GT(rendered.size(), 25) << "more than a second of clip";
  std::tie(status, output) = RunHeadless({"--screenshot", PathOf("end.png"), "--shot",
                                          PathOf("end.orvane-shot"), "--size", "640x360"});
  ASSERT_EQ(status, 0) << output;
  const QImage last(Home.filePath(rendered.back())), end(Home.filePath("end.png"));
  SavePicture(last, "take-last-frame");
  EXPECT_EQ(Compare(last, end, 0).Pixels, 0);
  // The take moved: its first frame is the settled view, far from its last.
  const QImage first(Home.filePath(rendered.front()));
  SavePicture(first, "take-first-frame");
  EXPECT_GT(Compare(first, last, 24).Pixels, 10000);
}

}  // namespace
}  // namespace e2e
