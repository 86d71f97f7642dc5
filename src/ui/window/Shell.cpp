/*
 * Owns the forms it creates: Run builds each registered form in order before the loop, and the
 * destructor hands any that remain to the platform to free.
 */
#include "ui/window/Shell.h"

#include "ui/window/WindowService.h"

namespace ui {

TShell::~TShell() {
  if (!FForms.empty()) FPlatform.DestroyWindows(FForms);
}

void TShell::Run() {
  for (const auto& create : FRegistrations) {
    TFormBase* form = create();
    FForms.emplace_back(form);
    form->BeginLoading();
    form->BuildStoredTree();
    form->EndLoading();
    form->RunCreateHandler();
    FPlatform.CreateWindowFor(*form);
  }
  // A Terminate made from a creation handler stops here, before anything is shown.
  if (FForms.empty() || FTerminated) return;
  WindowService().SetMainForm(FForms.front().get());
  FPlatform.ShowWindow(*FForms.front());
  FPlatform.RunLoop(*FForms.front());
  for (const auto& form : FForms)
    form->LoopEnded();
}

void TShell::Terminate() {
  FTerminated = true;
  FPlatform.Quit();
}

}  // namespace ui
