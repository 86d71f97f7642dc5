// Shots and takes in the window: Ctrl+C and Ctrl+V through the clipboard, Ctrl+B and Ctrl+O
// through the dialogs and the shot folder, a dropped file, a bad shot refused with the view as
// it was, a take kept frame by frame and saved in the take folder, and the start's glide ending
// at a shot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/stored/BodyCatalogue.h"
#include "gestures/GestureFakes.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedSaving.h"
#include "ui/files/DocumentsFolder.h"
#include "ui/services/Clipboard.h"
#include "ui/services/ErrorReport.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct TFakeClipboard : ui::IClipboard {
  std::string Held;
  std::string Text() override { return Held; }
  void SetText(const std::string& text) override { Held = text; }
};

struct TDocumentsAt : ui::IDocumentsFolder {
  std::string At;
  std::string Path() override { return At; }
};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Shots : testing::TMainWindowFixture {
  TFakeClipboard Clipboard;
  scene::TServiceInstallation<ui::IClipboard> Clipboards{Clipboard};
  ui::testing::TManualTimers Timers;
  scene::TServiceInstallation<ui::IOneShotTimerSource> TimerSource{Timers};
  ui::testing::TScriptedSaveDialog Dialog;
  scene::TServiceInstallation<ui::ISaveDialogPresenter> Dialogs{Dialog};
  TDocumentsAt Documents;
  scene::TServiceInstallation<ui::IDocumentsFolder> DocumentsInstallation{Documents};
  fs::path Scratch = fs::path(::testing::TempDir()) /
                     ("orvane-shots-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  Shots() {
    fs::remove_all(Scratch);
    fs::create_directories(Scratch / "Documents");
    Documents.At = (Scratch / "Documents").string();
  }
  ~Shots() override {
    std::error_code ignored;
    fs::remove_all(Scratch, ignored);
  }
  void Ctrl(ui::TKeyCode key) { form->KeyDown(key, 0, scene::ssCtrl); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i)
      Clock.Platform.Tick(0.01);
  }
  // Changes everything a shot holds.
  void ChangeTheView() {
    form->SwingView(40, -25);
    form->DoZoom(true);
    form->FlyTo(7);
    form->SwingView(-10, 5);
    form->KeyDown('L', U'l', 0);
    form->KeyDown('O', U'o', 0);
    form->KeyDown('N', U'n', 0);
    form->MenuItem3Click(*form->MenuItem3);
    form->KeyDown('K', U'k', 0);
    Run(1.5);
  }
};

// Equal as a shot reads back: the bodies' angles, read from their orientations, within a
// millionth of a degree's rounding.
void ExpectSameView(const TShot& a, const TShot& b) {
  TShot x = a, y = b;
  for (size_t i = 0; i < x.Pose.Angles.size(); ++i) {
    EXPECT_NEAR(x.Pose.Angles[i], y.Pose.Angles[i], 1e-4) << "body " << i + 1;
    x.Pose.Angles[i] = y.Pose.Angles[i] = 0;
  }
  EXPECT_EQ(x, y) << ShotText(x) << "\n" << ShotText(y);
}

TEST_F(Shots, CopyAndPasteBringBackTheViewAsItWas) {
  Run(3.5);
  Ctrl('C');
  const TShot copied = form->CurrentShot();
  EXPECT_EQ(Clipboard.Held, ShotText(copied));
  EXPECT_EQ(ReadShot(Clipboard.Held, "c").Pose.Distance, 26);
  ChangeTheView();
  const TShot changed = form->CurrentShot();
  EXPECT_EQ(changed.Pose.Body, 7);
  EXPECT_TRUE(changed.Paused);
  EXPECT_TRUE(changed.Pose.Shown.Orbits && changed.Pose.Shown.SkyNames && changed.Pose.Shown.Info);
  Ctrl('V');
  ExpectSameView(form->CurrentShot(), copied);
  EXPECT_TRUE(form->MenuItem1->IsChecked()) << "running again, as the shot was";
  EXPECT_FALSE(form->MenuItem3->IsChecked());
  EXPECT_EQ(form->Label1->Text(), "Orvane");
  // And the other way: the changed view, paused at 2x with everything shown, comes back too.
  Clipboard.Held = ShotText(changed);
  Ctrl('V');
  ExpectSameView(form->CurrentShot(), changed);
  EXPECT_FALSE(form->MenuItem1->IsChecked());
  EXPECT_TRUE(form->TimeReadout->Visible());
  // Paused, the bodies stay where the shot put them.
  Run(3.5);
  ExpectSameView(form->CurrentShot(), changed);
}

// Every body stands where its angle puts it, also the planet and Mimas, whose angles start at 0
// (an object whose angles are all 0 is drawn unturned), and runs on from there.
TEST_F(Shots, ThePoseTurnsEveryBodyToItsAngleAndItRunsOnFromThere) {
  Run(3.5);
  TShotPose pose = form->CurrentShot().Pose;
  const auto placed = [&](float angle) {
    pose.Angles.fill(angle);
    form->ShowPose(pose);
    return std::pair(form->Sphere1->AbsoluteMatrix(), form->Sphere3->AbsolutePosition().ToPoint());
  };
  const auto [planetAt0, mimasAt0] = placed(0);
  const auto [planetAt90, mimasAt90] = placed(90);
  EXPECT_NE(planetAt0, planetAt90);
  EXPECT_NEAR(scene::Length(mimasAt0 - mimasAt90), 12 * std::sqrt(2.0f), 1e-3);
  for (const float angle : form->CurrentShot().Pose.Angles)
    EXPECT_NEAR(angle, 90, 1e-4);
  // A tick turns each body on by a tick's share of its turn, not back to where it ran before.
  Run(0.01);
  const TShot after = form->CurrentShot();
  for (size_t i = 0; i < after.Pose.Angles.size(); ++i)
    EXPECT_NEAR(after.Pose.Angles[i], 90 - 360 * 0.01 / BodyTurnSeconds[i], 1e-3) << i;
}

TEST_F(Shots, ABadShotIsRefusedSayingWhereAndTheViewStaysAsItWas) {
  Run(3.5);
  form->SwingView(30, 10);
  const TShot before = form->CurrentShot();
  for (const std::string& text :
       {std::string("hello"), ShotText(before).substr(0, 60),
        std::string("orvane-shot 2\ntime = 3\n"), ShotText(before) + "distance = 3\n"}) {
    Clipboard.Held = text;
    EXPECT_THROW(Ctrl('V'), EShotError) << text;
    EXPECT_EQ(form->CurrentShot(), before);
  }
  try {
    Clipboard.Held = "orvane-shot 1\nrate = 7\n";
    Ctrl('V');
  } catch (const EShotError& e) {
    EXPECT_STREQ(e.what(), "the clipboard:2: \"rate\" is not a pace the program runs at (\"7\").");
  }
}

TEST_F(Shots, SavedAndOpenedThroughTheDialogsInTheShotFolderAndByDropping) {
  Run(3.5);
  form->FlyTo(4);
  const TShot saved = form->CurrentShot();
  const std::string file = (Scratch / "tethys.orvane-shot").string();
  Dialog.Answer = ui::TSaveDialogAnswer{file, 1};
  Ctrl('B');
  ASSERT_EQ(Dialog.Requests.size(), 1u);
  EXPECT_EQ(Dialog.Requests[0].InitialDir, Documents.At + "/Quorvex/Shots");
  EXPECT_TRUE(fs::is_directory(Documents.At + "/Quorvex/Shots")) << "made when first needed";
  EXPECT_FALSE(Dialog.Requests[0].Opening);
  EXPECT_EQ(Dialog.Requests[0].DefaultExt, "orvane-shot");
  EXPECT_EQ(FileText(file), ShotText(saved));
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch), fs::directory_iterator()), 2)
      << "nothing left beside it";

  form->FlyTo(2);
  Ctrl('O');
  ASSERT_EQ(Dialog.Requests.size(), 2u);
  EXPECT_TRUE(Dialog.Requests[1].Opening);
  ExpectSameView(form->CurrentShot(), saved);

  form->FlyTo(2);
  ASSERT_TRUE(form->OnDropFiles);
  form->OnDropFiles(*form, {file, "/nowhere/else"});
  ExpectSameView(form->CurrentShot(), saved);
  EXPECT_THROW(form->OnDropFiles(*form, {"/nowhere/else"}), EShotError);

  Dialog.Answer.reset();  // cancelled: nothing opened, nothing saved
  form->FlyTo(2);
  Ctrl('O');
  EXPECT_EQ(form->CurrentBody(), 2);
}

TEST_F(Shots, ATakeKeepsEveryFrameDrawnAndIsSavedInTheTakeFolderWhenItEnds) {
  Run(3.5);
  Ctrl('R');
  EXPECT_TRUE(form->Taking());
  EXPECT_EQ(form->TimeReadout->Text(), "Take 0 s");
  for (int frame = 0; frame < 30; ++frame) {
    Run(0.05);
    if (frame == 10) form->SwingView(25, 0);
    if (frame == 20) form->KeyDown('N', U'n', 0);
    form->PrepareToPaint();
  }
  Timers.FireRunning();
  EXPECT_EQ(form->TimeReadout->Text().substr(0, 5), "Take ");
  form->DoZoom(false);
  Ctrl('R');
  EXPECT_FALSE(form->Taking());
  const std::string file = form->LastTakeFile();
  EXPECT_EQ(file.rfind(Documents.At + "/Quorvex/Takes/Take ", 0), 0u) << file;
  EXPECT_EQ(file.substr(file.size() - 12), ".orvane-take");
  EXPECT_EQ(form->TimeReadout->Text(), "Take saved: " + fs::path(file).filename().string());
  const TTake take = ReadTake(FileText(file), file);
  // The start and each frame drawn; the end, at the last frame's moment, stands in for it.
  EXPECT_EQ(take.size(), 31u);
  EXPECT_EQ(take.front().Clock, 0);
  EXPECT_NEAR(take.back().Clock, 1.5, 1e-9);
  EXPECT_EQ(take.back().Pose, form->CurrentShot().Pose) << "the view as it ended";
  EXPECT_EQ(take.back().Pose.Distance, 27);
  EXPECT_FALSE(take[20].Pose.Shown.SkyNames);
  EXPECT_TRUE(take[22].Pose.Shown.SkyNames);
  EXPECT_NEAR(take[20].Pose.Time - take[10].Pose.Time, 0.5, 1e-6) << "the scene's moment";
  Timers.FireRunning();
  EXPECT_FALSE(form->TimeReadout->Visible()) << "the note goes after a while";
  // A second take a second later gets a name of its own.
  Ctrl('R');
  Ctrl('R');
  EXPECT_NE(form->LastTakeFile(), file);
  EXPECT_TRUE(fs::exists(file));
}

// Takes saved where the documents folder is missing, full or read-only, and shots whose save
// fails: nothing made is lost, and nothing partial is left.
struct TakesSaved : Shots {
  std::vector<std::string> Reports;
  TakesSaved() {
    ui::SetErrorReporter([this](const std::string& text) { Reports.push_back(text); });
  }
  ~TakesSaved() override { ui::SetErrorReporter(nullptr); }
  // A take of a second and a half with a turn in it, ended with Ctrl+R.
  void MakeATake() {
    Ctrl('R');
    for (int frame = 0; frame < 30; ++frame) {
      Run(0.05);
      if (frame == 10) form->SwingView(25, 0);
      form->PrepareToPaint();
    }
    Ctrl('R');
  }
  // The files in `folder` and below.
  static std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
      if (!entry.is_directory()) files.push_back(entry.path().string());
    return files;
  }
  // Where the take is kept: not saved, said on the screen, the dialog offered; then saved
  // where the dialog says.
  void ExpectKeptThenSavedElsewhere(const fs::path& folder) {
    const std::vector<std::string> before = FilesIn(folder);
    Run(3.5);
    Dialog.Answer.reset();  // the user cancels the dialog the first time
    MakeATake();
    EXPECT_FALSE(form->Taking());
    EXPECT_TRUE(form->TakeKept());
    ASSERT_EQ(Reports.size(), 1u);
    ASSERT_EQ(Dialog.Requests.size(), 1u);
    EXPECT_EQ(Dialog.Requests[0].Title, "Save the take");
    EXPECT_EQ(Dialog.Requests[0].DefaultExt, "orvane-take");
    EXPECT_EQ(form->TimeReadout->Text(), "The take is not saved: Ctrl+R saves it");
    Timers.FireRunning();
    EXPECT_EQ(form->TimeReadout->Text(), "The take is not saved: Ctrl+R saves it")
        << "said until it is saved";
    EXPECT_EQ(FilesIn(folder), before) << "nothing partial";
    const TTake kept = form->Take();
    EXPECT_EQ(kept.size(), 31u);
    // Ctrl+R tries again, and the dialog saves it elsewhere; the next Ctrl+R starts afresh.
    const std::string elsewhere = (Scratch / "elsewhere.orvane-take").string();
    Dialog.Answer = ui::TSaveDialogAnswer{elsewhere, 1};
    Ctrl('R');
    EXPECT_EQ(Reports.size(), 2u);
    EXPECT_FALSE(form->Taking());
    EXPECT_FALSE(form->TakeKept());
    EXPECT_EQ(ReadTake(FileText(elsewhere), elsewhere), kept);
    EXPECT_EQ(form->LastTakeFile(), elsewhere);
    EXPECT_EQ(form->TimeReadout->Text(), "Take saved: elsewhere.orvane-take");
    Ctrl('R');
    EXPECT_TRUE(form->Taking());
  }
};

TEST_F(TakesSaved, WithNoDocumentsFolderEveryLevelIsMade) {
  Documents.At = (Scratch / "new-home" / "Documents").string();
  Run(3.5);
  MakeATake();
  const std::string file = form->LastTakeFile();
  EXPECT_EQ(file.rfind(Documents.At + "/Quorvex/Takes/Take ", 0), 0u) << file;
  EXPECT_EQ(ReadTake(FileText(file), file).size(), 31u);
  EXPECT_FALSE(form->TakeKept());
  EXPECT_EQ(Reports, std::vector<std::string>{});
  EXPECT_EQ(Dialog.Requests.size(), 0u);
  // The shot dialogs open in their folder, made as well.
  fs::remove_all(Scratch / "new-home");
  Ctrl('O');
  ASSERT_EQ(Dialog.Requests.size(), 1u);
  EXPECT_EQ(Dialog.Requests[0].InitialDir, Documents.At + "/Quorvex/Shots");
  EXPECT_TRUE(fs::is_directory(Documents.At + "/Quorvex/Shots"));
}

TEST_F(TakesSaved, AFolderInTheWayKeepsTheTake) {
  fs::create_directories(Scratch / "Documents" / "Quorvex");
  std::ofstream(Scratch / "Documents" / "Quorvex" / "Takes") << "a file, not a folder";
  ExpectKeptThenSavedElsewhere(Scratch / "Documents");
  EXPECT_EQ(Reports[0].rfind("Cannot make the folder \"" + Documents.At + "/Quorvex/Takes\": ", 0),
            0u)
      << Reports[0];
}

// As the program closes (the event loop has ended), a take that runs, or one kept unsaved, is
// saved in the take folder.
TEST_F(TakesSaved, ATakeLeftAsTheProgramClosesIsSaved) {
  Run(3.5);
  Ctrl('R');
  Run(0.5);
  form->PrepareToPaint();
  form->LoopEnded();
  EXPECT_FALSE(form->Taking());
  const std::string running = form->LastTakeFile();
  ASSERT_EQ(running.rfind(Documents.At + "/Quorvex/Takes/Take ", 0), 0u) << running;
  EXPECT_EQ(ReadTake(FileText(running), running).size(), 2u) << "the start and the paint";

  fs::rename(Documents.At + "/Quorvex/Takes", Documents.At + "/Quorvex/Kept");
  std::ofstream(Documents.At + "/Quorvex/Takes") << "in the way";
  Run(1);
  MakeATake();
  ASSERT_TRUE(form->TakeKept());
  fs::remove(Documents.At + "/Quorvex/Takes");
  form->LoopEnded();
  EXPECT_FALSE(form->TakeKept());
  EXPECT_EQ(form->LastTakeFile().rfind(Documents.At + "/Quorvex/Takes/Take ", 0), 0u);
  EXPECT_EQ(ReadTake(FileText(form->LastTakeFile()), form->LastTakeFile()), form->Take());
}

// A presenter that gives its answers in turn, then cancels.
struct TAnswersInTurn : ui::ISaveDialogPresenter {
  std::vector<std::string> Names;
  int Runs = 0;
  std::optional<ui::TSaveDialogAnswer> Run(const ui::TSaveDialogRequest&) override {
    if (static_cast<size_t>(Runs) >= Names.size()) return std::nullopt;
    return ui::TSaveDialogAnswer{Names[static_cast<size_t>(Runs++)], 1};
  }
};

TEST_F(TakesSaved, AShotThatCannotBeSavedIsAskedForAgain) {
  TAnswersInTurn answers;
  scene::TServiceInstallation<ui::ISaveDialogPresenter> installed{answers};
  const std::string good = (Scratch / "view.orvane-shot").string();
  answers.Names = {(Scratch / "no-such-folder" / "view.orvane-shot").string(), good};
  Run(3.5);
  form->FlyTo(5);
  const std::string text = ShotText(form->CurrentShot());
  Ctrl('B');
  EXPECT_EQ(answers.Runs, 2);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_NE(Reports[0].find("no-such-folder"), std::string::npos) << Reports[0];
  EXPECT_EQ(FileText(good), text) << "the view as the key was pressed";
  // Cancelled after a failure: nothing more is asked.
  answers.Names = {"/proc/view.orvane-shot"};
  answers.Runs = 0;
  Ctrl('B');
  EXPECT_EQ(answers.Runs, 1);
  EXPECT_EQ(Reports.size(), 2u);
}

// On file systems of their own (tests/app/small-disks.sh): a full one and a read-only one.
struct TakesOnSmallDisks : TakesSaved {
  static fs::path Disk(const char* variable) {
    const char* path = std::getenv(variable);
    return path ? fs::path(path) : fs::path();
  }
};

TEST_F(TakesOnSmallDisks, AFullDiskKeepsTheTakeAndLeavesNothingPartial) {
  const fs::path disk = Disk("ORVANE_TEST_FULL_DISK");
  ASSERT_FALSE(disk.empty()) << "run through tests/app/small-disks.sh";
  Documents.At = (disk / "Documents").string();
  fs::create_directories(disk / "Documents" / "Quorvex" / "Takes");
  {
    // Filled to the last block.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
      filler.flush();
  }
  ExpectKeptThenSavedElsewhere(disk);
  EXPECT_NE(Reports[0].find("No space left on device"), std::string::npos) << Reports[0];
  fs::remove(disk / "filler");
}

TEST_F(TakesOnSmallDisks, AReadOnlyFolderKeepsTheTake) {
  const fs::path disk = Disk("ORVANE_TEST_READ_ONLY_DISK");
  ASSERT_FALSE(disk.empty()) << "run through tests/app/small-disks.sh";
  // The take folder is there (made before the disk was made read-only), but takes no file.
  Documents.At = (disk / "Documents").string();
  ASSERT_TRUE(fs::is_directory(disk / "Documents" / "Quorvex" / "Takes"));
  ExpectKeptThenSavedElsewhere(disk);
  EXPECT_NE(Reports[0].find("Read-only file system"), std::string::npos) << Reports[0];
  // A documents folder that cannot be made says so (the take the check above began, ended).
  Reports.clear();
  Dialog.Requests.clear();
  Documents.At = (disk / "Missing" / "Documents").string();
  Dialog.Answer.reset();
  Run(0.5);
  form->PrepareToPaint();
  Ctrl('R');
  EXPECT_TRUE(form->TakeKept());
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0], "Cannot make the folder \"" + Documents.At +
                            "/Quorvex/Takes\": Read-only file system.");
  EXPECT_EQ(Dialog.Requests.back().InitialDir, "") << "the platform's choice";
}

TShot StartingShot() {
  TShot shot;
  shot.Pose.Distance = 14;
  shot.Pose.Body = 3;
  shot.Pose.Turn = scene::TQuaternion3D::FromAxisAngle({0, 1, 0}, 40);
  shot.PivotAngles = {0, 40, 0};
  shot.Pose.Shown.Orbits = true;
  shot.Pose.Time = 500;
  shot.Pose.Angles = {10, 20, 30, 40, 50, 60, 70, 80};
  shot.Rate = 10;
  shot.Paused = true;
  return shot;
}

// Set before the fixture makes the window, and cleared after.
struct TStartShotSet {
  TStartShotSet() { StartShot = StartingShot(); }
  ~TStartShotSet() { StartShot.reset(); }
};

struct StartShotGlide : TStartShotSet, testing::TMainWindowFixture {};

TEST_F(StartShotGlide, EndsAtTheShot) {
  // The fixture put the camera where the usual glide ends: back to where it starts.
  form->Camera1->Position().SetZ(-60);
  for (int i = 0; i < 400; ++i)
    Clock.Platform.Tick(0.01);
  EXPECT_FLOAT_EQ(CameraZ(), -14);
  EXPECT_EQ(form->CurrentBody(), 3);
  EXPECT_TRUE(form->OrbitsShown());
  EXPECT_EQ(form->CurrentShot().Pose.Turn, StartingShot().Pose.Turn);
  // Paused at 10x: the scene stays at the shot's moment, the bodies where it put them.
  EXPECT_EQ(form->SceneTime().Seconds(4), 500);
  EXPECT_EQ(form->SceneTime().Rate(), 10);
  EXPECT_FALSE(form->MenuItem1->IsChecked());
  const TShot now = form->CurrentShot();
  for (size_t i = 0; i < now.Pose.Angles.size(); ++i)
    EXPECT_NEAR(now.Pose.Angles[i], StartingShot().Pose.Angles[i], 1e-4) << i;
}

}  // namespace
}  // namespace app
