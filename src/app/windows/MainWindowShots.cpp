// The main window's shots and takes: the view kept as text, opened again, shared through the
// clipboard, and the rehearsal kept frame by frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <numbers>
#include <system_error>

#include "app/stored/BodyCatalogue.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PictureFolder.h"
#include "scene/animation/Animator.h"
#include "ui/basics/Translations.h"
#include "ui/files/BitmapCodecs.h"
#include "ui/services/Clipboard.h"
#include "ui/services/ErrorMessage.h"
#include "ui/services/ErrorReport.h"

namespace app {

std::optional<TShot> StartShot;

namespace {

// A body turns about the planet's axis only (its animation writes RotationAngle.Y): its angle
// from its orientation, 0 to 360.
float TurnAboutAxis(const scene::TQuaternion3D& q) {
  double degrees =
      2 * std::atan2(double(q.ImagPart.Y), double(q.RealPart)) * 180 / std::numbers::pi;
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0) degrees += 360;
  const auto angle = static_cast<float>(degrees);
  return angle >= 360 ? 0 : angle;
}

std::string ShotFilter() {
  return ui::Translate("MainWindow", "Shot") + "|*." + std::string(ShotExtension);
}

// "Take 2026-12-13 08-15-30": the local date and time, as a file name takes them.
std::string TakeName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "Take %Y-%m-%d %H-%M-%S", &local);
  return name;
}

}  // namespace

TShot TForm2::CurrentShot() const {
  TShot shot;
  TShotPose& p = shot.Pose;
  const double now = ClockNow();
  p.Time = FSceneTime.Seconds(now);
  shot.Rate = FSceneTime.Rate();
  shot.Paused = FSceneTime.Paused();
  p.Distance = -Camera1->Position().Z();
  const scene::TControl3D::TPlacement pivot = Dummy1->Placement();
  p.Turn = pivot.Quaternion;
  shot.PivotAngles = pivot.RotationAngle;
  p.Body = FCurrentBody;
  p.Shown = {Label1->Visible(), Text1->Visible(), Panel1->Visible(), OrbitsShown(),
             SkyNamesShown()};
  p.Angles[0] = TurnAboutAxis(Sphere1->Placement().Quaternion);
  const auto moons = Moons();
  for (size_t i = 0; i < moons.size(); ++i)
    p.Angles[i + 1] = TurnAboutAxis(moons[i]->Placement().Quaternion);
  return shot;
}

void TForm2::ShowPose(const TShotPose& pose) {
  scene::TAnimator::StopPropertyAnimation(Camera1, "Position.Z");
  Camera1->Position().SetZ(-pose.Distance);
  scene::TControl3D::TPlacement pivot = Dummy1->Placement();
  pivot.Quaternion = pose.Turn;
  Dummy1->SetPlacement(pivot);
  Dummy1->Repaint();
  // Each body at its angle, as one write of it from the start orientation makes it; its running
  // animation starts again from there, so that its next writes turn it on by its own steps.
  const auto moons = Moons();
  std::array<scene::TSphere*, 8> bodies{Sphere1};
  std::copy(moons.begin(), moons.end(), bodies.begin() + 1);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const float angle = pose.Angles[i];
    scene::TControl3D::TPlacement placement = bodies[i]->Placement();
    placement.RotationAngle.Y = placement.SavedRotationAngle.Y = angle;
    placement.Quaternion = scene::TQuaternion3D::FromAxisAngle({0, 1, 0}, angle);
    bodies[i]->SetPlacement(placement);
    bodies[i]->Repaint();
    if (FloatAnimations[i]->Running()) FloatAnimations[i]->Start();
  }
  SelectBody(pose.Body);
  MenuItem2->SetIsChecked(pose.Shown.Name);
  Label1->SetVisible(pose.Shown.Name);
  MenuItem3->SetIsChecked(pose.Shown.Info);
  Text1->SetVisible(pose.Shown.Info);
  Text2->SetVisible(pose.Shown.Info);
  Panel1->SetVisible(pose.Shown.Panel);
  ShowOrbits(pose.Shown.Orbits);
  ShowSkyNames(pose.Shown.SkyNames);
}

void TForm2::OpenShot(const TShot& shot) {
  // The pivot's angles first: its orientation is taken only while they are not all 0.
  scene::TControl3D::TPlacement pivot = Dummy1->Placement();
  pivot.RotationAngle = pivot.SavedRotationAngle = shot.PivotAngles;
  Dummy1->SetPlacement(pivot);
  const double now = ClockNow();
  FSceneTime.Set(shot.Pose.Time, shot.Rate, shot.Paused, now);
  if (MenuItem1->IsChecked() == shot.Paused) SetAutoRotate(!shot.Paused);
  ShowPose(shot.Pose);
  PaceChanged();
}

void TForm2::OpenShotText(std::string_view text, const std::string& source) {
  OpenShot(ReadShot(text, source));
}

void TForm2::OpenShotFile(const std::string& path) {
  OpenShotText(ReadShotFileText(path, ShotFormat), path);
}

void TForm2::BuildShotDialogs() {
  ShotSaveDialog = new ui::TSaveDialog;
  ShotSaveDialog->SetName("ShotSaveDialog");
  AddChild(ShotSaveDialog);
  ShotSaveDialog->SetTitle(ui::Translate("MainWindow", "Save the view as a shot"));
  ShotSaveDialog->SetDefaultExt(std::string(ShotExtension));
  ShotSaveDialog->SetFilter(ShotFilter());
  ShotOpenDialog = new ui::TOpenDialog;
  ShotOpenDialog->SetName("ShotOpenDialog");
  AddChild(ShotOpenDialog);
  ShotOpenDialog->SetTitle(ui::Translate("MainWindow", "Open a shot"));
  ShotOpenDialog->SetFilter(ShotFilter() + "|" + ui::Translate("MainWindow", "All files") + "|*");
  TakeSaveDialog = new ui::TSaveDialog;
  TakeSaveDialog->SetName("TakeSaveDialog");
  AddChild(TakeSaveDialog);
  TakeSaveDialog->SetTitle(ui::Translate("MainWindow", "Save the take"));
  TakeSaveDialog->SetDefaultExt(std::string(TakeExtension));
  TakeSaveDialog->SetFilter(ui::Translate("MainWindow", "Take") + "|*." +
                            std::string(TakeExtension));
  // A file dropped on the window is opened as a shot; of several, the first.
  OnDropFiles = [this](scene::TSceneNode&, const std::vector<std::string>& files) {
    if (!files.empty()) OpenShotFile(files.front());
  };
}

const std::string& TForm2::ShotFolderMade() {
  // Made when the user saves or opens a shot, every level; where it cannot be, the dialog
  // opens where the platform chooses.
  if (!MakeDocumentsFolder(FShotFolder, "Shots").empty()) FShotFolder.clear();
  return FShotFolder;
}

bool TForm2::ShotKey(ui::TKeyCode key, scene::TShiftState shift) {
  if ((shift & (scene::ssCtrl | scene::ssAlt | scene::ssShift | scene::ssCommand)) != scene::ssCtrl)
    return false;
  switch (key) {
    case 'B': {
      // The shot is of the view when the key was pressed, not when the dialog closes.
      const std::string text = ShotText(CurrentShot());
      ShotSaveDialog->SetInitialDir(ShotFolderMade());
      // A save that fails says why and asks again for the same shot, until it is saved or the
      // user cancels.
      while (ShotSaveDialog->Execute()) {
        try {
          SaveShotFileText(ShotSaveDialog->FileName(), text);
          break;
        } catch (const std::exception&) {
          ui::ReportHandlerError(std::current_exception());
        }
      }
      return true;
    }
    case 'O':
      ShotOpenDialog->SetInitialDir(ShotFolderMade());
      if (ShotOpenDialog->Execute()) OpenShotFile(ShotOpenDialog->FileName());
      return true;
    case 'C':
      if (auto* clipboard = scene::TService<ui::IClipboard>::Get())
        clipboard->SetText(ShotText(CurrentShot()));
      return true;
    case 'V':
      if (auto* clipboard = scene::TService<ui::IClipboard>::Get())
        OpenShotText(clipboard->Text(), ui::Translate("MainWindow", "the clipboard"));
      return true;
    case 'R':
      // A take that could not be saved is kept: Ctrl+R tries again before a new one starts.
      if (FTaking)
        EndTake();
      else if (FTakeKept)
        SaveTake();
      else
        StartTake();
      return true;
    default:
      return false;
  }
}

void TForm2::StartTake() {
  FTaking = true;
  FTake.clear();
  FTakeStart = ClockNow();
  FTakeNote.clear();
  FTakeNoteHold.reset();
  AddTakeFrame();
  UpdateTimeReadout();
  Viewport3D1->RequestRender();
}

void TForm2::AddTakeFrame() {
  TTakeFrame frame;
  // Never past the longest take a file holds: the take ends there (KeepTakeFrame, the readout's
  // tick), and a frame drawn late stands at the limit.
  frame.Clock = std::min(ClockNow() - FTakeStart, MaxTakeSeconds);
  frame.Pose = CurrentShot().Pose;
  // Two paints at one moment of the clock: the later one's view stands for it.
  if (!FTake.empty() && frame.Clock <= FTake.back().Clock)
    FTake.back().Pose = frame.Pose;
  else
    FTake.push_back(frame);
}

void TForm2::EndTake() {
  if (!FTaking) return;
  // The view as the take ends is its last frame.
  AddTakeFrame();
  FTaking = false;
  FTakeTick.reset();
  FTakeFull.reset();
  FTakeKept = true;
  SaveTake();
}

std::exception_ptr TForm2::SaveTakeInItsFolder(const std::string& text, std::string& folder) {
  // Under the date and time, every level of the folder made as needed.
  if (std::string why = MakeDocumentsFolder(folder, "Takes"); !why.empty())
    return std::make_exception_ptr(ui::EFileSystemError(why));
  const std::string name = TakeName();
  std::string path = folder + name + "." + std::string(TakeExtension);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::u8path(path), error); ++n)
    path = folder + name + " (" + std::to_string(n) + ")." + std::string(TakeExtension);
  try {
    SaveShotFileText(path, text);
  } catch (const std::exception&) {
    return std::current_exception();
  }
  TakeSaved(path);
  return nullptr;
}

void TForm2::SaveTake() {
  const std::string text = TakeText(FTake);
  std::string folder;
  const std::exception_ptr failure = SaveTakeInItsFolder(text, folder);
  if (!failure) return;
  // It could not be saved there (no documents folder, a full disk, no permission): the box
  // says why, the frames stay, and the user chooses another place now or presses Ctrl+R again.
  TakeNotSaved();
  ui::ReportHandlerError(failure);
  std::error_code error;
  TakeSaveDialog->SetInitialDir(
      std::filesystem::is_directory(std::filesystem::u8path(folder), error) ? folder : "");
  TakeSaveDialog->SetFileName(TakeName() + "." + std::string(TakeExtension));
  if (!TakeSaveDialog->Execute()) return;
  // A second failure goes to the box as well, the take still kept.
  SaveShotFileText(TakeSaveDialog->FileName(), text);
  TakeSaved(TakeSaveDialog->FileName());
}

void TForm2::LoopEnded() {
  if (FTaking) {
    AddTakeFrame();
    FTaking = false;
    FTakeKept = true;
  }
  if (!FTakeKept) return;
  std::string folder;
  if (const std::exception_ptr failure = SaveTakeInItsFolder(TakeText(FTake), folder)) {
    // No box can show now: the standard error is the one place left to say it.
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", ui::ErrorBoxText(error).c_str());
    }
  }
}

void TForm2::TakeSaved(const std::string& path) {
  FTakeKept = false;
  FLastTakeFile = path;
  FTakeNote = ui::Substitute(ui::Translate("MainWindow", "Take saved: %1"),
                             {std::filesystem::u8path(path).filename().string()});
  ui::IOneShotTimerSource* timers = scene::TService<ui::IOneShotTimerSource>::Get();
  FTakeNoteHold = timers ? timers->StartOneShot(TakeNoteMs,
                                                [this] {
                                                  FTakeNote.clear();
                                                  FTakeNoteHold.reset();
                                                  UpdateTimeReadout();
                                                })
                         : nullptr;
  UpdateTimeReadout();
}

void TForm2::TakeNotSaved() {
  // Said until the take is saved: a note that went away could be missed, and the take with it.
  FTakeNoteHold.reset();
  FTakeNote = ui::Translate("MainWindow", "The take is not saved: Ctrl+R saves it");
  UpdateTimeReadout();
}

void TForm2::KeepTakeFrame() {
  if (FTake.size() < MaxTakeFrames && ClockNow() - FTakeStart < MaxTakeSeconds) {
    AddTakeFrame();
    return;
  }
  EndFullTake();
}

void TForm2::EndFullTake() {
  // It ends and is saved after this paint or tick, not inside it.
  ui::IOneShotTimerSource* timers = scene::TService<ui::IOneShotTimerSource>::Get();
  if (timers && !FTakeFull)
    FTakeFull = timers->StartOneShot(0, [this] {
      FTakeFull.reset();
      EndTake();
    });
}

std::string TForm2::TakeReadout() const {
  if (FTaking)
    return ui::Substitute(ui::Translate("MainWindow", "Take %1"),
                          {DurationText(std::min(ClockNow() - FTakeStart, MaxTakeSeconds))});
  return FTakeNote;
}

}  // namespace app
