// The main window's shots and takes: the view kept as text, opened again, shared through the
// clipboard, and the rehearsal kept frame by frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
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
  // A file dropped on the window is opened as a shot; of several, the first.
  OnDropFiles = [this](scene::TSceneNode&, const std::vector<std::string>& files) {
    if (!files.empty()) OpenShotFile(files.front());
  };
}

const std::string& TForm2::ShotFolderMade() {
  if (FShotFolder.empty()) EnsureDocumentsFolder(FShotFolder, "Shots");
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
      if (ShotSaveDialog->Execute()) SaveShotFileText(ShotSaveDialog->FileName(), text);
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
      if (FTaking)
        EndTake();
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
  frame.Clock = ClockNow() - FTakeStart;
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
  std::string folder;
  const bool hasFolder = EnsureDocumentsFolder(folder, "Takes");
  const std::string name = TakeName();
  std::string path = folder + name + "." + std::string(TakeExtension);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::u8path(path), error); ++n)
    path = folder + name + " (" + std::to_string(n) + ")." + std::string(TakeExtension);
  const std::string text = TakeText(FTake);
  // Said on the screen either way; an error also goes on to the message box.
  ui::IOneShotTimerSource* timers = scene::TService<ui::IOneShotTimerSource>::Get();
  const auto hold = [&] {
    FTakeNoteHold = timers ? timers->StartOneShot(TakeNoteMs,
                                                  [this] {
                                                    FTakeNote.clear();
                                                    FTakeNoteHold.reset();
                                                    UpdateTimeReadout();
                                                  })
                           : nullptr;
    UpdateTimeReadout();
  };
  try {
    if (!hasFolder)
      throw ui::EFileSystemError(
          ui::Translate("MainWindow", "There is no documents folder to save the take in"));
    SaveShotFileText(path, text);
  } catch (...) {
    FTakeNote = ui::Translate("MainWindow", "The take could not be saved");
    hold();
    throw;
  }
  FLastTakeFile = path;
  FTakeNote =
      ui::Substitute(ui::Translate("MainWindow", "Take saved: %1"), {path.substr(folder.size())});
  hold();
}

void TForm2::KeepTakeFrame() {
  if (FTake.size() < MaxTakeFrames) {
    AddTakeFrame();
    return;
  }
  // Full: it ends and is saved after this paint, not inside it.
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
                          {DurationText(ClockNow() - FTakeStart)});
  return FTakeNote;
}

}  // namespace app
