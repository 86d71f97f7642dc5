// Where a window's 3D views are presented during a paint: the platform window's framebuffer.
#pragma once

#include <functional>

#include "scene/math/AlphaColor.h"

namespace ui {

struct TPaintTarget3D {
  unsigned Framebuffer = 0;  // the device's name of the window's framebuffer
  int PixelWidth = 0;        // size of the window's client area in pixels
  int PixelHeight = 0;
  // Set while what lies under the next view is the window's own clear, opaque, in the colour
  // Backdrop (nothing drawn over it yet).
  bool OpaqueBackdrop = false;
  scene::TAlphaColor Backdrop = 0;
  // Clears the window in the colour Backdrop. Made only where the clear shows: before the first
  // view that does not replace every pixel of the window, or after the views when none drew
  // there. A view that replaces the whole window hides the clear for good, and the frame spends
  // no pass on it.
  std::function<void()> Clear = {};
  bool ClearSettled = false;  // cleared, or hidden by a view that replaced the window

  // Before a view is presented: whether it replaces every pixel of the window.
  void BeforeView(bool replacesWindow) {
    if (!ClearSettled && !replacesWindow && Clear) Clear();
    ClearSettled = true;
  }
  // After the views: the clear where none was presented.
  void AfterViews() { BeforeView(false); }
};

}  // namespace ui
