// The main window's control of the scene's pace: the keys, the animations' rate and the readout.
#include <cmath>

#include "app/windows/MainWindow.h"
#include "scene/animation/AnimationPlatform.h"
#include "scene/service/Service.h"

namespace app {

void TForm2::BuildTimeReadout() {
  TimeReadout = new ui::TLabel;
  TimeReadout->SetName("TimeReadout");
  AddChild(TimeReadout);
  TimeReadout->SetSize(ReadoutWidth, 40);
  StyleOverlayLabel(*TimeReadout, 16, 0xFFBABABA, ui::TTextAlign::Center);
  TimeReadout->SetHitTest(false);
  TimeReadout->SetVisible(false);
}

double TForm2::ClockNow() const {
  return scene::HasAnimationPlatform() ? scene::AnimationPlatform().Now() : 0;
}

bool TForm2::PaceKey(ui::TKeyCode key, char32_t keyChar) {
  const double now = ClockNow();
  if (key == 'K') {
    MenuItem1Click(*MenuItem1);
    return true;
  }
  if (key == 'L' || key == 'J' || key == ui::vkBack) {
    if (key == 'L')
      FSceneTime.Faster(now);
    else if (key == 'J')
      FSceneTime.Slower(now);
    else
      FSceneTime.Normal(now);
    PaceChanged();
    return true;
  }
  if (keyChar == U'.' || keyChar == U',') {
    // A second of the scene on (full stop) or back (comma), in the direction it runs; only
    // while paused, where nothing else moves the bodies.
    if (!FSceneTime.Paused()) return true;
    const double seconds = (keyChar == U'.' ? 1 : -1) * (FSceneTime.Rate() < 0 ? -1 : 1);
    for (TOrbitAnimation* animation : FloatAnimations)
      animation->TurnBy(seconds);
    FSceneTime.Step(seconds);
    PaceChanged();
    return true;
  }
  return false;
}

void TForm2::PaceChanged() {
  // Only the bodies' own animations: the glide and the flights keep the clock's pace.
  for (TOrbitAnimation* animation : FloatAnimations)
    animation->SetRate(FSceneTime.Rate());
  ui::IOneShotTimerSource* timers = scene::TService<ui::IOneShotTimerSource>::Get();
  FReadoutHold = timers ? timers->StartOneShot(ReadoutHoldMs,
                                               [this] {
                                                 FReadoutHold.reset();
                                                 UpdateTimeReadout();
                                               })
                        : nullptr;
  UpdateTimeReadout();
}

std::string TForm2::ReadoutText() const {
  std::string text = TakeReadout();
  if (FReadoutHold || !FSceneTime.Usual())
    text += (text.empty() ? "" : " \u00B7 ") + FSceneTime.Readout(ClockNow());
  return text;
}

void TForm2::UpdateTimeReadout() {
  const std::string text = ReadoutText();
  if (!text.empty()) TimeReadout->SetText(text);
  TimeReadout->SetVisible(!text.empty());
  // While a take runs its seconds go on, whether the scene runs or not.
  ui::IOneShotTimerSource* timers = scene::TService<ui::IOneShotTimerSource>::Get();
  if (FTaking && !FTakeTick && timers)
    FTakeTick = timers->StartOneShot(1000, [this] {
      FTakeTick.reset();
      // A take the scene leaves unpainted still ends at its longest.
      if (ClockNow() - FTakeStart >= MaxTakeSeconds) EndFullTake();
      UpdateTimeReadout();
    });
}

void TForm2::FollowSceneTime() {
  // While the scene runs its time goes on: the planet's spin, ticking with the clock, carries
  // the readout along (a text that did not change asks for no paint).
  FloatAnimations[0]->OnProcess = [this](scene::TSceneNode&) {
    if (TimeReadout->Visible()) TimeReadout->SetText(ReadoutText());
  };
}

}  // namespace app
