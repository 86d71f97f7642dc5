#include "gl/GLContext3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "gl/GLDevice.h"
#include "scene/render/MeshData.h"
#include "scene/render/ScreenArea.h"

namespace scene::gl {

namespace {

// A framebuffer whose colour is a new single-sample RGBA8 texture of width x height; left
// bound for drawing.
void MakePlainTarget(TGLState& state, int width, int height, GLuint& framebuffer, GLuint& texture) {
  glGenTextures(1, &texture);
  state.BindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  state.BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// Resolves the samples of each pixel of `from` into `to`, both width x height; leaves them
// bound for reading and drawing.
void Resolve(TGLState& state, GLuint from, GLuint to, int width, int height) {
  state.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
  state.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  state.Set(TGLState::ScissorTest, false);
  state.ColorMask(true);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

class TGLContext3D : public TContext3D {
 public:
  TGLContext3D(int width, int height, int samples)
      : TContext3D(width, height,
                   samples >= 4   ? TMultisample::FourSamples
                   : samples >= 2 ? TMultisample::TwoSamples
                                  : TMultisample::None),
        FDevice(TGLDevice::Current()) {
    CreateBuffers();
  }

  ~TGLContext3D() override { FreeBuffers(); }

  int Samples() const override { return FSamples; }

  void Present(const TPresentTarget& target) override;

 protected:
  bool DeviceBeginScene() override;
  void DeviceEndScene() override;
  void DeviceClear(unsigned targets, TAlphaColor color, float depth,
                   std::uint32_t stencil) override;
  void DeviceSetContextState(TContextState state) override;
  void DeviceDrawTriangles(const TMeshData& mesh, const TShaderInputs& inputs) override;
  void DeviceCopyToBitmap(TTextureImage& bitmap, const TPixelRect& rect) override;
  void DeviceSetMultisample(TMultisample /*m*/) override {
    FreeBuffers();
    CreateBuffers();
  }
  std::unique_ptr<TDeviceHandle> DeviceUploadTexture(const TTextureImage* image,
                                                     std::unique_ptr<TDeviceHandle> old) override {
    if (!image) return nullptr;
    return FDevice->UploadTexture(*image, std::move(old));
  }
  std::unique_ptr<TDeviceHandle> DeviceUploadTextureBands(
      const TTextureBands& bands, std::unique_ptr<TDeviceHandle> old) override {
    return FDevice->UploadTextureBands(bands, std::move(old));
  }
  bool DeviceKeepsBackdrops() const override { return true; }
  TGeneration DeviceKeepBackdrop() override;
  TGeneration DeviceHeldBackdrop() const override { return FBackdropGeneration; }
  TGeneration DeviceTargetGeneration() const override { return FTargetGeneration; }
  void DeviceDrawBackdrop() override;
  bool DeviceLimitTo(const std::vector<TPixelRect>& areas) override;
  // With one sample a pixel, painting would cost what drawing does; a target smaller than the
  // view holds other pixels than the view's.
  bool DevicePaintsBackdrops() const override {
    return FSamples > 1 && FBuffer.Width == Width() && FBuffer.Height == Height();
  }
  bool DeviceBeginBackdropPaint(TAlphaColor clearColor) override;
  TGeneration DeviceEndBackdropPaint() override;

 private:
  // Runs `draw` once, or once for each rectangle of the limit with the scissor on it.
  template <class TDraw>
  void InLimit(TDraw draw);
  void CreateBuffers();
  void FreeBuffers();
  // Writes the render switches the pass asked for into the GL state, for a draw whose every
  // pixel is opaque when `opaqueOutput` (such a draw skips blending: the same pixels).
  void ApplyAsked(bool opaqueOutput);
  // Makes the backdrop's image target at the first use.
  void MakeBackdropTarget();
  // Presents or copies a composed picture (see FComposed) by blits into the framebuffer bound
  // for drawing, at (x, y): the image outside the areas, the target's samples resolved inside.
  void BlitComposed(int x, int y);

  // The state of the GL context current now (the window's that draws).
  TGLState& State() { return FDevice->State(); }

  std::shared_ptr<TGLDevice> FDevice;
  int FSamples = 1;
  // The render target's size: the context's, or less where the device cannot make one that
  // large (see FitRenderTarget); the picture is enlarged to the context's size when presented
  // and copied.
  TPixelSize FBuffer;
  GLuint FFramebuffer = 0;
  GLuint FColor = 0;       // a multisampled texture, or a plain one with one sample
  GLuint FDepth = 0;       // renderbuffer
  bool FComplete = false;  // the render target can be drawn into
  // The render switches the pass asked for (see TContextState), applied at each draw: clears,
  // keeping and laying in the backdrop set their own state in between.
  struct TAsked {
    bool DepthTest = true, DepthWrite = true, ColorWrite = true, Blend = false, Stencil = false,
         Scissor = false;
    GLenum Cull = 0;  // the face culled, or 0 for none
  } FAsked;
  // Set by DeviceLimitTo until the frame ends: the rectangles that Clear and DrawBackdrop
  // touch, in GL's pixels (rows from the bottom). The rectangles stay until the next limit:
  // a composed picture (FComposed) is presented by them.
  bool FLimited = false;
  std::vector<TPixelRect> FLimit;
  // Framebuffers (with the sample count) an image was copied into at the first try, or not.
  using TCopyTarget = std::pair<unsigned, int>;
  std::vector<std::pair<TCopyTarget, bool>> FCopyTargets;
  // The kept backdrop: the samples of each pixel resolved into a plain texture of the target's
  // size (made at the first keep).
  GLuint FBackdropFramebuffer = 0;
  GLuint FBackdrop = 0;
  GLuint FBackdropDepth = 0;  // a single-sample renderbuffer, for painting
  // The backdrop was painted in this frame; the picture is composed: the backdrop's image
  // outside FLimit, the target inside it. Kept until a frame clears the whole target or is
  // limited without painting, so that a frame that draws nothing presents the same.
  bool FPainted = false, FComposed = false;
  TGeneration FBackdropGeneration = 0;  // of the image FBackdrop holds; 0 when none
  TGeneration FTargetGeneration = 0;    // of the buffers made last
};

void TGLContext3D::CreateBuffers() {
  FSamples = FDevice->SupportedSamples(SampleCount(Multisample()));
  FBuffer = FitRenderTarget(Width(), Height(), FDevice->MaxRenderTargetSize());
  const int w = FBuffer.Width, h = FBuffer.Height;
  if (w != Width() || h != Height())
    std::fprintf(stderr,
                 "The 3D view of %d x %d pixels is larger than the graphics device can draw "
                 "(%d pixels a side): it is drawn at %d x %d and enlarged.\n",
                 Width(), Height(), FDevice->MaxRenderTargetSize(), w, h);
  glGenFramebuffers(1, &FFramebuffer);
  State().BindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  glGenTextures(1, &FColor);
  glGenRenderbuffers(1, &FDepth);
  State().BindRenderbuffer(FDepth);
  if (FSamples > 1) {
    State().BindTexture(GL_TEXTURE_2D_MULTISAMPLE, FColor);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, FSamples, GL_RGBA8, w, h, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, FColor,
                           0);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, FSamples, GL_DEPTH_COMPONENT24, w, h);
  } else {
    State().BindTexture(GL_TEXTURE_2D, FColor);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, FColor, 0);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, FDepth);
  FTargetGeneration = NewGeneration();
  // Checked once here rather than at every frame: the target does not change until remade.
  FComplete = w > 0 && h > 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void TGLContext3D::FreeBuffers() {
  State().DeleteFramebuffer(FFramebuffer);
  State().DeleteTexture(FColor);
  State().DeleteRenderbuffer(FDepth);
  State().DeleteFramebuffer(FBackdropFramebuffer);
  State().DeleteTexture(FBackdrop);
  State().DeleteRenderbuffer(FBackdropDepth);
  FFramebuffer = FColor = FDepth = FBackdropFramebuffer = FBackdrop = FBackdropDepth = 0;
  FBackdropGeneration = 0;
  FComposed = false;
  FComplete = false;
}

void TGLContext3D::MakeBackdropTarget() {
  if (!FBackdrop)
    MakePlainTarget(State(), FBuffer.Width, FBuffer.Height, FBackdropFramebuffer, FBackdrop);
}

TGeneration TGLContext3D::DeviceKeepBackdrop() {
  const int w = FBuffer.Width, h = FBuffer.Height;
  MakeBackdropTarget();
  Resolve(State(), FFramebuffer, FBackdropFramebuffer, w, h);
  State().BindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  FBackdropGeneration = NewGeneration();
  return FBackdropGeneration;
}

void TGLContext3D::DeviceDrawBackdrop() {
  TGLProgram* program = FDevice->Program("backdrop.fvs", "backdrop.fps");
  if (!program || !FBackdrop) return;
  State().Set(TGLState::DepthTest, true);
  State().DepthFunc(GL_LEQUAL);
  State().DepthMask(false);
  State().ColorMask(true);
  State().Set(TGLState::Blend, false);
  State().Set(TGLState::CullFace, false);
  State().Set(TGLState::StencilTest, false);
  State().UseProgram(program->Name());
  glUniform1i(program->Location("Image"), 0);
  State().BindTexture(GL_TEXTURE_2D, FBackdrop);
  State().BindVertexArray(FDevice->EmptyVao());
  InLimit([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
}

bool TGLContext3D::DeviceBeginBackdropPaint(TAlphaColor clearColor) {
  if (!FComplete || !DevicePaintsBackdrops()) return false;
  MakeBackdropTarget();
  if (!FBackdropDepth) {
    // A depth buffer of its own, so that a backdrop that hides parts of itself (the far side
    // of a two-sided mesh seen from outside) is painted as it is drawn.
    glGenRenderbuffers(1, &FBackdropDepth);
    State().BindRenderbuffer(FBackdropDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, FBuffer.Width, FBuffer.Height);
    State().BindFramebuffer(GL_FRAMEBUFFER, FBackdropFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, FBackdropDepth);
  }
  State().BindFramebuffer(GL_FRAMEBUFFER, FBackdropFramebuffer);
  // Cleared as the target is, whole: the frame is limited only after painting.
  DeviceClear(ctColor | ctDepth, clearColor, 1.0f, 0);
  return true;
}

TGeneration TGLContext3D::DeviceEndBackdropPaint() {
  State().BindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  FPainted = true;
  FBackdropGeneration = NewGeneration();
  return FBackdropGeneration;
}

void TGLContext3D::BlitComposed(int x, int y) {
  const int w = FBuffer.Width, h = FBuffer.Height;
  State().Set(TGLState::ScissorTest, false);
  State().ColorMask(true);
  State().BindFramebuffer(GL_READ_FRAMEBUFFER, FBackdropFramebuffer);
  for (const TPixelRect& r : Uncovered(FLimit, w, h))
    glBlitFramebuffer(r.Left, r.Top, r.Left + r.Width, r.Top + r.Height, x + r.Left, y + r.Top,
                      x + r.Left + r.Width, y + r.Top + r.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  State().BindFramebuffer(GL_READ_FRAMEBUFFER, FFramebuffer);
  for (const TPixelRect& r : FLimit)
    glBlitFramebuffer(r.Left, r.Top, r.Left + r.Width, r.Top + r.Height, x + r.Left, y + r.Top,
                      x + r.Left + r.Width, y + r.Top + r.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool TGLContext3D::DeviceLimitTo(const std::vector<TPixelRect>& areas) {
  FLimited = true;
  FLimit.clear();
  // A target drawn smaller than the view holds each area's pixels scaled down, widened to
  // whole pixels; GL counts rows from the bottom.
  const double sx = static_cast<double>(FBuffer.Width) / Width();
  const double sy = static_cast<double>(FBuffer.Height) / Height();
  for (const TPixelRect& area : areas) {
    const int left = static_cast<int>(std::floor(area.Left * sx));
    const int right = static_cast<int>(std::ceil((area.Left + area.Width) * sx));
    const int top = static_cast<int>(std::floor(area.Top * sy));
    const int bottom = static_cast<int>(std::ceil((area.Top + area.Height) * sy));
    if (right > left && bottom > top)
      FLimit.push_back({left, FBuffer.Height - bottom, right - left, bottom - top});
  }
  FComposed = FPainted;
  return true;
}

template <class TDraw>
void TGLContext3D::InLimit(TDraw draw) {
  if (!FLimited) {
    State().Set(TGLState::ScissorTest, false);
    draw();
    return;
  }
  State().Set(TGLState::ScissorTest, true);
  for (const TPixelRect& r : FLimit) {
    State().Scissor(r.Left, r.Top, r.Width, r.Height);
    draw();
  }
}

bool TGLContext3D::DeviceBeginScene() {
  FLimited = false;
  FPainted = false;
  if (!FComplete) return false;
  FDevice->FreeDeferred();
  State().BindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  State().Viewport(0, 0, FBuffer.Width, FBuffer.Height);
  // The fixed state of every frame, written where it differs from what the state knows (the
  // window's painter hands the context back in its defaults).
  State().ClipRange(FDevice->HasClipControl(), true);
  State().FrontFace(GL_CW);
  State().CulledFace(GL_BACK);
  State().BlendPremultiplied();
  State().Set(TGLState::Multisample, FSamples > 1);
  State().BindSampler(FDevice->Sampler());
  FAsked = TAsked();
  return true;
}

void TGLContext3D::DeviceEndScene() {
  // The samples are resolved where the image goes: straight into the window when presented,
  // or into a read-back target for a bitmap. A separate resolve here would cost one more
  // full-screen pass per frame. The state stays as the frame left it: whoever draws next sets
  // what it needs through the same state (the window's painter gets its defaults back).
}

void TGLContext3D::DeviceClear(unsigned targets, TAlphaColor color, float depth,
                               std::uint32_t stencil) {
  GLbitfield mask = 0;
  if (targets & ctColor) {
    // The image holds premultiplied colours, so the clear colour is premultiplied too: a
    // translucent colour would otherwise lay more colour over the window than its alpha
    // allows. Transparent and opaque colours are unchanged by this.
    const TColorFloats c = ColorToFloats(color);
    State().ClearColor(c.R * c.A, c.G * c.A, c.B * c.A, c.A);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (targets & ctDepth) {
    State().ClearDepth(depth);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  if (targets & ctStencil) {
    State().ClearStencil(static_cast<GLint>(stencil));
    mask |= GL_STENCIL_BUFFER_BIT;
  }
  // A frame that clears the whole target draws the whole picture there.
  if (!FLimited) FComposed = false;
  // Clearing honours the write masks: open. The next draw puts back what the pass asked for.
  State().DepthMask(true);
  State().ColorMask(true);
  InLimit([mask] { glClear(mask); });
}

void TGLContext3D::DeviceSetContextState(TContextState state) {
  switch (state) {
    case TContextState::cs2DScene:
    case TContextState::cs3DScene:
      break;  // the context picks the matrices
    case TContextState::csZTestOn:
      FAsked.DepthTest = true;
      break;
    case TContextState::csZTestOff:
      FAsked.DepthTest = false;
      break;
    case TContextState::csZWriteOn:
      FAsked.DepthWrite = true;
      break;
    case TContextState::csZWriteOff:
      FAsked.DepthWrite = false;
      break;
    case TContextState::csAlphaBlendOn:
      FAsked.Blend = true;
      break;
    case TContextState::csAlphaBlendOff:
      FAsked.Blend = false;
      break;
    case TContextState::csStencilOn:
      FAsked.Stencil = true;
      break;
    case TContextState::csStencilOff:
      FAsked.Stencil = false;
      break;
    case TContextState::csColorWriteOn:
      FAsked.ColorWrite = true;
      break;
    case TContextState::csColorWriteOff:
      FAsked.ColorWrite = false;
      break;
    case TContextState::csScissorOn:
      FAsked.Scissor = true;
      break;
    case TContextState::csScissorOff:
      FAsked.Scissor = false;
      break;
    case TContextState::csFrontFace:
      FAsked.Cull = GL_BACK;
      break;
    case TContextState::csBackFace:
      FAsked.Cull = GL_FRONT;
      break;
    case TContextState::csAllFace:
      FAsked.Cull = 0;
      break;
  }
}

void TGLContext3D::ApplyAsked(bool opaqueOutput) {
  // The depth test stays enabled so that writing alone still works: "off" lets every fragment
  // pass.
  State().Set(TGLState::DepthTest, true);
  State().DepthFunc(FAsked.DepthTest ? GL_LEQUAL : GL_ALWAYS);
  State().DepthMask(FAsked.DepthWrite);
  State().ColorMask(FAsked.ColorWrite);
  State().Set(TGLState::Blend, FAsked.Blend && !opaqueOutput);
  State().Set(TGLState::StencilTest, FAsked.Stencil);
  State().Set(TGLState::ScissorTest, FAsked.Scissor);
  if (FAsked.Scissor) State().Scissor(0, 0, FBuffer.Width, FBuffer.Height);
  State().Set(TGLState::CullFace, FAsked.Cull != 0);
  if (FAsked.Cull) State().CulledFace(FAsked.Cull);
}

void TGLContext3D::DeviceDrawTriangles(const TMeshData& mesh, const TShaderInputs& inputs) {
  TGLProgram* program = FDevice->Program(inputs.VertexProgram, inputs.PixelProgram);
  if (!program) return;
  ApplyAsked(inputs.OpaqueOutput);
  State().UseProgram(program->Name());
  program->SetInputs(inputs);
  const auto* texture = dynamic_cast<const TGLTextureHandle*>(inputs.Texture0);
  State().BindTexture(GL_TEXTURE_2D, texture && texture->IsValid() ? texture->Name()
                                                                   : FDevice->TransparentTexture());
  FDevice->BindMesh(mesh);
  glDrawElements(mesh.Primitive() == TMeshPrimitive::Lines ? GL_LINES : GL_TRIANGLES,
                 mesh.IndexCount(), GL_UNSIGNED_INT, nullptr);
}

void TGLContext3D::Present(const TPresentTarget& target) {
  const int w = Width(), h = Height();
  if (w <= 0 || h <= 0) return;
  const std::string pixel = "present" + std::to_string(FSamples) + ".fps";
  TGLProgram* program = FDevice->Program("present.fvs", pixel);
  if (!program) return;
  // GL counts rows from the bottom.
  const int x = target.Left, y = target.FramebufferHeight - target.Top - h;
  // An opaque image at the framebuffer's corner is resolved straight into it: a multisample
  // resolve must keep its rectangle, and a framebuffer whose format differs refuses it (the
  // shader pass then does the work). Whether it refuses is learnt at the first try, for each
  // framebuffer and sample count, so that no frame after it asks GL for errors.
  const bool fullSize = FBuffer.Width == w && FBuffer.Height == h;
  if (target.Replace && x == 0 && y == 0 && fullSize) {
    const TCopyTarget key{target.Framebuffer, FSamples};
    auto known = std::find_if(FCopyTargets.begin(), FCopyTargets.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (known == FCopyTargets.end() || known->second) {
      const bool first = known == FCopyTargets.end();
      if (first)
        while (glGetError() != GL_NO_ERROR) {
        }
      State().BindFramebuffer(GL_READ_FRAMEBUFFER, FFramebuffer);
      State().BindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer);
      State().Set(TGLState::ScissorTest, false);
      State().ColorMask(true);
      if (FComposed)
        BlitComposed(0, 0);
      else
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      if (first) FCopyTargets.emplace_back(key, glGetError() == GL_NO_ERROR);
      State().BindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
      if (!first || FCopyTargets.back().second) return;
    }
  }
  State().BindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
  State().Set(TGLState::DepthTest, false);
  State().Set(TGLState::CullFace, false);
  State().Set(TGLState::ScissorTest, false);
  State().Set(TGLState::StencilTest, false);
  State().ColorMask(true);
  State().Set(TGLState::Blend, true);
  State().BlendPremultiplied();
  State().BindSampler(0);
  State().BindVertexArray(FDevice->EmptyVao());
  const auto use = [&](TGLProgram& p) {
    State().UseProgram(p.Name());
    glUniform2i(p.Location("Origin"), x, y);
    glUniform2f(p.Location("Scale"), static_cast<float>(FBuffer.Width) / static_cast<float>(w),
                static_cast<float>(FBuffer.Height) / static_cast<float>(h));
    glUniform1f(p.Location("Opacity"), target.Opacity);
    glUniform1i(p.Location("Image"), 0);
  };
  if (FComposed) {
    // Painted only where the image is the same size as the view: one pass each for the image
    // outside the areas and the target inside them.
    TGLProgram* plain = FDevice->Program("present.fvs", "present1.fps");
    if (!plain) return;
    State().Viewport(x, y, w, h);
    State().Set(TGLState::ScissorTest, true);
    const auto pass = [&](TGLProgram& p, GLenum kind, GLuint texture,
                          const std::vector<TPixelRect>& rects) {
      use(p);
      State().BindTexture(kind, texture);
      for (const TPixelRect& r : rects) {
        State().Scissor(x + r.Left, y + r.Top, r.Width, r.Height);
        glDrawArrays(GL_TRIANGLES, 0, 3);
      }
    };
    pass(*plain, GL_TEXTURE_2D, FBackdrop, Uncovered(FLimit, w, h));
    pass(*program, GL_TEXTURE_2D_MULTISAMPLE, FColor, FLimit);
    State().Set(TGLState::ScissorTest, false);
    return;
  }
  use(*program);
  State().BindTexture(FSamples > 1 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, FColor);
  // The pixels are found from their window position, so the rectangle may be covered in
  // pieces: a viewport larger than the device's is cut down to it, leaving the rest undrawn.
  const int tile =
      FDevice->MaxRenderTargetSize() > 0 ? FDevice->MaxRenderTargetSize() : std::max(w, h);
  for (int ty = 0; ty < h; ty += tile)
    for (int tx = 0; tx < w; tx += tile) {
      State().Viewport(x + tx, y + ty, std::min(tile, w - tx), std::min(tile, h - ty));
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

void TGLContext3D::DeviceCopyToBitmap(TTextureImage& bitmap, const TPixelRect& rect) {
  bitmap = TTextureImage(rect.Width, rect.Height);
  if (bitmap.IsEmpty()) return;
  const int w = FBuffer.Width, h = FBuffer.Height;
  // Resolve into a single-sample target, then read it back.
  GLuint resolved = 0, texture = 0;
  MakePlainTarget(State(), w, h, resolved, texture);
  if (FComposed)
    BlitComposed(0, 0);
  else
    Resolve(State(), FFramebuffer, resolved, w, h);
  State().BindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
  State().PackTightly();
  if (w == Width() && h == Height()) {
    std::vector<std::uint8_t> rows(bitmap.Pixels.size());
    glReadPixels(rect.Left, h - rect.Top - rect.Height, rect.Width, rect.Height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    const size_t stride = static_cast<size_t>(rect.Width) * 4;
    for (int y = 0; y < rect.Height; ++y)
      std::memcpy(bitmap.Pixel(0, y), &rows[static_cast<size_t>(rect.Height - 1 - y) * stride],
                  stride);
  } else {
    // A smaller render target: each pixel of the rectangle takes the target's pixel it falls
    // in, as presenting enlarges it.
    std::vector<std::uint8_t> rows(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const auto source = [](int i, int target, int size) {
      return std::min(size - 1, static_cast<int>((i + 0.5) * size / target));
    };
    for (int y = 0; y < rect.Height; ++y) {
      const int row = h - 1 - source(rect.Top + y, Height(), h);
      for (int x = 0; x < rect.Width; ++x)
        std::memcpy(bitmap.Pixel(x, y),
                    &rows[(static_cast<size_t>(row) * w + source(rect.Left + x, Width(), w)) * 4],
                    4);
    }
  }
  State().DeleteFramebuffer(resolved);
  State().DeleteTexture(texture);
}

}  // namespace

std::vector<unsigned> MakeTexturesFromBands(
    std::span<const std::shared_ptr<const TTextureBands>> sources,
    const std::function<void()>& waitForTurn) {
  // A context of its own (another thread's): its state starts unknown.
  TGLState state;
  std::vector<unsigned> names;
  for (const auto& source : sources)
    names.push_back(source ? MakeTextureFromBands(state, *source, waitForTurn) : 0);
  // Another context may draw with them only once they are complete.
  glFinish();
  return names;
}

std::unique_ptr<TDeviceHandle> AdoptTexture(unsigned name, int width, int height) {
  return TGLDevice::Current()->AdoptTexture(name, width, height);
}

void SelectGLState(const void* glContext) {
  TGLDevice::Current()->SelectState(glContext);
}

void ForgetGLState() {
  if (TGLDevice* device = TGLDevice::IfMade()) device->State().Forget();
}

void BeginWindowPaint(unsigned framebuffer, int width, int height) {
  const std::shared_ptr<TGLDevice> device = TGLDevice::Current();
  device->State().RestoreDefaults(device->HasClipControl(), framebuffer, width, height);
}

void ClearWindow(unsigned framebuffer, int width, int height, const float (&color)[4]) {
  const std::shared_ptr<TGLDevice> device = TGLDevice::Current();
  TGLState& state = device->State();
  state.RestoreDefaults(device->HasClipControl(), framebuffer, width, height);
  state.ClearColor(color[0], color[1], color[2], color[3]);
  glClear(GL_COLOR_BUFFER_BIT);
}

void HandOverToPainter(unsigned framebuffer, int width, int height) {
  const std::shared_ptr<TGLDevice> device = TGLDevice::Current();
  device->State().RestoreDefaults(device->HasClipControl(), framebuffer, width, height);
}

void TakeBackFromPainter(unsigned framebuffer, int width, int height) {
  const std::shared_ptr<TGLDevice> device = TGLDevice::Current();
  device->State().Forget();
  device->State().RestoreDefaults(device->HasClipControl(), framebuffer, width, height);
}

TPixelSize MaxViewportSize() {
  const std::shared_ptr<TGLDevice> device = TGLDevice::Current();
  return {device->MaxViewportWidth(), device->MaxViewportHeight()};
}

std::unique_ptr<TContext3D> CreateGLContext3D(int width, int height, int samples) {
  return std::make_unique<TGLContext3D>(width, height, samples);
}

void ReleaseGLDevice() {
  TGLDevice::Release();
}

}  // namespace scene::gl
