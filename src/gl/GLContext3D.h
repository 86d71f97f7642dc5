// The OpenGL 3.3 drawing context: a multisampled off-screen render target with a depth
// buffer, the render states, indexed triangle lists through the named shader programs, and
// presenting the image into a window's framebuffer.
//
// Make, use and free contexts only while the window's GL context is current. All contexts
// made on one GL context share its device objects (programs, the sampler, textures, mesh
// buffers); ReleaseGLDevice frees them and must be called, with that GL context current,
// before the GL context itself is destroyed (textures uploaded before then are gone).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "scene/render/Context3D.h"

namespace scene::gl {

// A context with its own render target of width x height pixels and `samples` samples per
// pixel (4, 2 or 1; an unsupported count falls back to the next lower supported one down to
// 2, else 1).
std::unique_ptr<TContext3D> CreateGLContext3D(int width, int height, int samples);

// Frees the shared device objects of the current GL context (see above).
void ReleaseGLDevice();

// The device knows the GL state of each GL context it draws on instead of reading it back
// (see TGLState): the window whose GL context was made current names it here, by any address
// unique to it (its Qt context); without a call, all use one state (a headless context).
void SelectGLState(const void* glContext);
// Someone drew on the current GL context other than through the device (a test, a probe): the
// device writes every piece of state again at its next use.
void ForgetGLState();

// A window's own drawing on the current GL context, with the state the device knows:
// BeginWindowPaint starts a paint with GL's defaults; ClearWindow clears the window's
// framebuffer (`color` straight RGBA), leaving GL's defaults. Qt's
// painter expects those defaults: HandOverToPainter puts them back before it paints (writing
// only what differs), TakeBackFromPainter after it (writing everything: the painter may have
// changed anything). `framebuffer` is the window's, of width x height pixels.
void BeginWindowPaint(unsigned framebuffer, int width, int height);
void ClearWindow(unsigned framebuffer, int width, int height, const float (&color)[4]);
void HandOverToPainter(unsigned framebuffer, int width, int height);
void TakeBackFromPainter(unsigned framebuffer, int width, int height);

// The largest viewport of the current GL context (asked once, when the device is made).
TPixelSize MaxViewportSize();

// Textures made ahead on another thread, on a GL context of its own that shares objects with
// the window's: MakeTexturesFromBands (with that context current) fills one texture per
// source band by band and returns when the GL has finished with them; their names are then
// handed to AdoptTexture on the window's thread, with the window's context current, which
// gives the handles to assign to the textures (null for a name of 0). The contexts of a share
// group take one lock for every change of a texture, and a frame drawing on the window's
// context takes it too after any such change: `waitForTurn`, when given, runs before each call
// that changes a texture (after the band it hands over was read), so that the platform can
// hold the work back while a frame is drawn.
std::vector<unsigned> MakeTexturesFromBands(
    std::span<const std::shared_ptr<const TTextureBands>> sources,
    const std::function<void()>& waitForTurn = {});
std::unique_ptr<TDeviceHandle> AdoptTexture(unsigned name, int width, int height);

}  // namespace scene::gl
