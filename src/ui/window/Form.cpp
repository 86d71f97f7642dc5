/*
 * Implements the form: stored window properties that pass through to the native window or host
 * when one is attached and are otherwise kept in fields, the lookup of pointer targets and context
 * menus among the form's controls, painting in two passes, and key handling. SetPlatformWindow and
 * SetHost decide whether a setter reaches the platform or only updates the stored value. Showing,
 * hiding, window state and full screen are handed to the window service. KeyDown and KeyUp share
 * FHeldKeys, so a repeat acts only for a press that began in this window.
 */
#include "ui/window/Form.h"

#include <algorithm>

#include "ui/style/StyleBook.h"
#include "ui/style/StyledControl.h"
#include "ui/window/Control.h"
#include "ui/window/TabOrder.h"
#include "ui/window/WindowService.h"

namespace ui {

void TFormBase::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  if (FHost) FHost->SetCaption(FCaption);
}

TFormBase::~TFormBase() {
  WindowService().Forget(*this);
}

void TFormBase::SetClientSize(int width, int height) {
  FClientWidth = width;
  FClientHeight = height;
  FBounds.Width = width;
  FBounds.Height = height;
  // With no host to report the size back, the controls are realigned now; with a host,
  // ClientResized comes from the platform window instead.
  if (!FHost) ClientResized(static_cast<float>(width), static_cast<float>(height));
}

bool TFormBase::FullScreen() const {
  return FFullScreen || WindowService().FullScreen(*this);
}

void TFormBase::SetFullScreen(bool v) {
  if (IsLoading())
    FFullScreen = v;
  else
    WindowService().SetFullScreen(*this, v);
}

TWindowBounds TFormBase::Bounds() const {
  return FPlatformWindow ? FPlatformWindow->Bounds() : FBounds;
}

void TFormBase::SetBounds(const TWindowBounds& bounds) {
  FBounds = bounds;
  // Without a native window there is no frame, so the outer size becomes the client size.
  if (FPlatformWindow)
    FPlatformWindow->SetBounds(bounds);
  else
    SetClientSize(bounds.Width, bounds.Height);
}

void TFormBase::SetBoundsField(int TWindowBounds::*field, int v) {
  // Starts from the live bounds so the other fields keep their values: SetWidth(800) on {10, 20,
  // 640, 480} gives {10, 20, 800, 480}.
  TWindowBounds b = Bounds();
  b.*field = v;
  SetBounds(b);
}

TWindowState TFormBase::WindowState() const {
  return FPlatformWindow ? FPlatformWindow->State() : FWindowState;
}

void TFormBase::SetWindowState(TWindowState state) {
  WindowService().SetWindowState(*this, state);
}

void TFormBase::SetBorderStyle(TFormBorderStyle style) {
  FBorderStyle = style;
  ApplyFrame();
}

void TFormBase::SetBorderIcons(TBorderIcons icons) {
  FBorderIcons = icons;
  ApplyFrame();
}

void TFormBase::SetFormStyle(TFormStyle style) {
  FFormStyle = style;
  ApplyFrame();
}

void TFormBase::ApplyFrame() {
  if (FPlatformWindow) FPlatformWindow->SetFrame(FBorderStyle, FBorderIcons, FFormStyle);
}

void TFormBase::Show() {
  WindowService().Show(*this);
}

void TFormBase::Hide() {
  WindowService().Hide(*this);
}

void TFormBase::SetActive(bool v) {
  if (v) WindowService().Activate(*this);
}

void TFormBase::SetStyleBook(TStyleBook* book) {
  // Setting the same book again changes no observers and sends no style notification.
  if (book == FStyleBook) return;
  if (FStyleBook) FStyleBook->RemoveFreeObserver(this);
  FStyleBook = book;
  if (FStyleBook) FStyleBook->AddFreeObserver(this);
  NotifyStyleChanged();
}

void TFormBase::ObservedFreed(scene::TSceneNode* dying) {
  if (dying == FStyleBook) FStyleBook = nullptr;
}

void TFormBase::SetHost(IWindowHost* host) {
  FHost = host;
  if (FHost) FHost->SetCaption(FCaption);
}

void TFormBase::Invalidate(const TWindowRect& rect) {
  if (FHost) FHost->Invalidate(rect);
}

namespace {

// The first control of `owner`'s tree, depth first in child order, that is shown and enabled
// and has a context menu; hidden and disabled controls are skipped with what they hold.
TControl* FirstControlWithMenu(const scene::TSceneNode& owner) {
  for (scene::TSceneNode* child : owner.Children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control || !control->Visible() || !control->Enabled()) continue;
    if (control->PopupMenu()) return control;
    // A shown control without a menu of its own is searched inside before its later siblings.
    if (TControl* inner = FirstControlWithMenu(*control)) return inner;
  }
  return nullptr;
}

}  // namespace

scene::IPointerTarget* TFormBase::TargetAt(TPointF client) {
  const auto& children = Children();
  // Goes from the last child to the first, so the control painted on top wins. The `i-- > 0` form
  // also handles an empty list without wrapping.
  for (auto i = children.size(); i-- > 0;) {
    auto* control = dynamic_cast<TControl*>(children[i]);
    if (!control || !control->Visible()) continue;
    // The node found may be a 3D object inside a view, so its own pointer target is answered, not
    // the control's.
    if (scene::TSceneNode* found = control->ObjectAtPoint(client)) return found->PointerTarget();
  }
  return nullptr;
}

scene::IPointerTarget* TFormBase::FirstTargetWithMenu() {
  return FirstControlWithMenu(*this);
}

namespace {
void Paint3DIn(scene::TSceneNode& owner, TPaintTarget3D& target) {
  for (scene::TSceneNode* child : owner.Children()) {
    auto* c = dynamic_cast<TControl*>(child);
    if (!c || !c->Visible()) continue;
    // A view drawn over the window's clear hides it from the views after it.
    if (c->PaintTo(target)) target.OpaqueBackdrop = false;
    // Recurses even when PaintTo drew nothing, so views nested in panels are reached; a hidden
    // control skips its whole subtree.
    Paint3DIn(*c, target);
  }
}
}  // namespace

void TFormBase::Paint3D(const TPaintTarget3D& target) {
  // A copy, because OpaqueBackdrop is cleared during the walk and the caller's target is const.
  TPaintTarget3D views = target;
  Paint3DIn(*this, views);
  views.AfterViews();
}

void TFormBase::SetFill(const TFill& fill) {
  if (fill == FFill) return;
  FFill = fill;
  Invalidate({0, 0, FAreaWidth, FAreaHeight});
}

void TFormBase::SetFillColor(TAlphaColor c) {
  TFill fill = FFill;
  fill.Color = c;
  SetFill(fill);
}

void TFormBase::Paint2D(IPainter& painter) {
  // Only a gradient is painted here; a solid fill is drawn as the window's clear in Paint3D.
  if (FFill.Kind == TBrushKind::Gradient)
    painter.FillGradient({0, 0, static_cast<float>(Width()), static_cast<float>(Height())},
                         FFill.Gradient, 1);
  for (scene::TSceneNode* child : Children())
    if (auto* c = dynamic_cast<TControl*>(child)) c->PaintTree(painter);
}

namespace {

// A held key by its code, or by the character it types when it has no code (Shift may be let
// go before the key, and change the character, but not the code).
std::uint32_t HeldKey(TKeyCode key, char32_t keyChar) {
  // Key 0 with keyChar 0x61 is stored as 0x80000061; a nonzero code is stored as is, whatever the
  // character.
  return key != 0 ? key : 0x80000000u | static_cast<std::uint32_t>(keyChar);
}

}  // namespace

void TFormBase::KeyDown(TKeyCode key, char32_t keyChar, scene::TShiftState shift, bool repeat) {
  const std::uint32_t held = HeldKey(key, keyChar);
  const bool pressedHere = std::find(FHeldKeys.begin(), FHeldKeys.end(), held) != FHeldKeys.end();
  // The repeat is dropped before KeyBeforeControls, so no handler sees it.
  if (repeat && !pressedHere) return;
  if (!pressedHere) FHeldKeys.push_back(held);
  // Marked while the key is handed on, cleared however that ends.
  struct TRepeatMark {
    bool& Mark;
    ~TRepeatMark() { Mark = false; }
  };
  FKeyRepeats = repeat;
  // The guard's destructor resets FKeyRepeats on every return below and on an exception, so
  // KeyRepeats is true only while the key is handed on.
  const TRepeatMark repeatMark{FKeyRepeats};
  if (KeyBeforeControls(key, keyChar, shift)) return;
  SetFocusRingShown(true);
  // A focused control that cannot be seen or used (a button of a hidden panel) takes no keys.
  auto* focused = dynamic_cast<TControl*>(FPointer.Focused());
  if (focused && focused->IsShownAndEnabled()) {
    focused->KeyDown(key, keyChar, shift);
    // Zeroing both values means the control consumed the key; Tab, the context menu and OnKeyDown
    // are skipped.
    if (key == 0 && keyChar == 0) return;
  }
  if (key == vkTab && !(shift & (scene::ssCtrl | scene::ssAlt))) {
    // When there is no tab stop, the focus stays where it is, but Tab still goes no further.
    if (TControl* next = NextTabStop(*this, FPointer.Focused(), (shift & scene::ssShift) != 0))
      FPointer.SetFocus(next);
    return;
  }
  if (FPointer.KeyboardContextMenu(key, shift)) return;
  if (OnKeyDown) OnKeyDown(*this, key, keyChar, shift);
}

void TFormBase::KeyUp(TKeyCode key, char32_t keyChar) {
  // A key that was never recorded (its first press came elsewhere) erases nothing.
  std::erase(FHeldKeys, HeldKey(key, keyChar));
}

void TFormBase::SetFocusRingShown(bool v) {
  if (v == FFocusRingShown) return;
  FFocusRingShown = v;
  if (auto* focused = dynamic_cast<TControl*>(FPointer.Focused())) focused->Repaint();
}

TCursorShape TFormBase::PointerCursor() const {
  // The captured control wins over the hovered one, so the look holds during a drag that leaves
  // the control.
  scene::TSceneNode* target = FPointer.Captured() ? FPointer.Captured() : FPointer.Hovered();
  for (const TControl* c = dynamic_cast<const TControl*>(target); c; c = c->ParentControl())
    if (c->Cursor() != TCursorShape::Default) return c->Cursor();
  return TCursorShape::Default;
}

void TFormBase::ClientResized(float width, float height) {
  FAreaWidth = width;
  FAreaHeight = height;
  AlignControls(*this, width, height);
  Invalidate({0, 0, width, height});
  // The controls are aligned even while loading; only OnResize waits.
  if (OnResize && !IsLoading()) OnResize(*this);
}

}  // namespace ui
