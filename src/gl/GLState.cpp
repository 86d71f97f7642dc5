/*
 * Caches each piece of GL state the device sets, so a setter calls GL only when its TKnown value's
 * Change reports the value is unknown or different. Deleting an object clears any cached binding
 * to its name, as GL itself does. RestoreDefaults returns the context to GL's defaults before Qt's
 * painter draws. Forget makes every value unknown, so each later setter writes GL again.
 */
#include "gl/GLState.h"

namespace scene::gl {

namespace {

// Indexed by TSwitch, so the order must match that enum.
constexpr GLenum SwitchCap[TGLState::SwitchCount] = {
    GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_MULTISAMPLE};

}  // namespace

void TGLState::Set(TSwitch which, bool on) {
  if (!FSwitches[which].Change(on)) return;
  if (on)
    glEnable(SwitchCap[which]);
  else
    glDisable(SwitchCap[which]);
}

bool TGLState::Enabled(TSwitch which) const {
  // An unknown switch reads as off.
  return FSwitches[which].Known && FSwitches[which].Value;
}

void TGLState::DepthFunc(GLenum func) {
  if (FDepthFunc.Change(func)) glDepthFunc(func);
}

void TGLState::DepthMask(bool write) {
  if (FDepthMask.Change(write)) glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void TGLState::ColorMask(bool write) {
  if (!FColorMask.Change(write)) return;
  const GLboolean w = write ? GL_TRUE : GL_FALSE;
  glColorMask(w, w, w, w);
}

void TGLState::CulledFace(GLenum face) {
  if (FCullFace.Change(face)) glCullFace(face);
}

void TGLState::FrontFace(GLenum winding) {
  if (FFrontFace.Change(winding)) glFrontFace(winding);
}

void TGLState::BlendPremultiplied() {
  // One flag covers both the equation and the factors, so after the first call they are written
  // again only when the state has been forgotten.
  if (!FBlendFunc.Change(true)) return;
  glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
  // Source colours are already multiplied by alpha. Source (0.5, 0, 0, 0.5) over (0, 0, 1, 1)
  // gives rgb 0.5 + dst x 0.5 = (0.5, 0, 0.5) and alpha 1.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void TGLState::ClipRange(bool hasClipControl, bool zeroToOne) {
  // Without clip control nothing is written, and the vertex programs remap depth instead.
  if (hasClipControl && FClipZeroToOne.Change(zeroToOne))
    glClipControl(GL_LOWER_LEFT, zeroToOne ? GL_ZERO_TO_ONE : GL_NEGATIVE_ONE_TO_ONE);
}

void TGLState::Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (FViewport.Change({x, y, width, height})) glViewport(x, y, width, height);
}

void TGLState::Scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (FScissor.Change({x, y, width, height})) glScissor(x, y, width, height);
}

void TGLState::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  if (FClearColor.Change({r, g, b, a})) glClearColor(r, g, b, a);
}

void TGLState::ClearDepth(GLdouble depth) {
  if (FClearDepth.Change(depth)) glClearDepth(depth);
}

void TGLState::ClearStencil(GLint stencil) {
  if (FClearStencil.Change(stencil)) glClearStencil(stencil);
}

void TGLState::PackTightly() {
  if (!FPacking.Change(true)) return;
  // An alignment of 4 always fits RGBA8 rows, which are whole multiples of 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void TGLState::UseProgram(GLuint program) {
  if (FProgram.Change(program)) glUseProgram(program);
}

void TGLState::BindTexture(GLenum target, GLuint texture) {
  // Every target other than the multisample one shares the 2D cache.
  TKnown<GLuint>& bound = target == GL_TEXTURE_2D_MULTISAMPLE ? FTextureMultisample : FTexture2D;
  if (bound.Change(texture)) glBindTexture(target, texture);
}

void TGLState::BindSampler(GLuint sampler) {
  // Only unit 0 is set here.
  if (FSampler.Change(sampler)) glBindSampler(0, sampler);
}

void TGLState::BindVertexArray(GLuint vao) {
  if (FVao.Change(vao)) glBindVertexArray(vao);
}

void TGLState::BindArrayBuffer(GLuint buffer) {
  if (FArrayBuffer.Change(buffer)) glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void TGLState::BindRenderbuffer(GLuint renderbuffer) {
  if (FRenderbuffer.Change(renderbuffer)) glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
}

void TGLState::BindFramebuffer(GLenum target, GLuint framebuffer) {
  if (target == GL_READ_FRAMEBUFFER) {
    if (FReadFramebuffer.Change(framebuffer)) glBindFramebuffer(target, framebuffer);
  } else if (target == GL_DRAW_FRAMEBUFFER) {
    if (FDrawFramebuffer.Change(framebuffer)) glBindFramebuffer(target, framebuffer);
  } else {
    // Both caches are updated. With read known as 5 and draw known as 3, binding 5 calls GL only
    // for the draw target.
    const bool read = FReadFramebuffer.Change(framebuffer);
    const bool draw = FDrawFramebuffer.Change(framebuffer);
    if (read && draw)
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    else if (read)
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    else if (draw)
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  }
}

namespace {

// What GL does to a binding when the object bound there is deleted.
template <class TBinding>
void Unbound(TBinding& binding, GLuint name) {
  // An unknown binding stays unknown.
  if (binding.Known && binding.Value == name) binding.Value = 0;
}

}  // namespace

void TGLState::DeleteTexture(GLuint texture) {
  if (!texture) return;
  glDeleteTextures(1, &texture);
  Unbound(FTexture2D, texture);
  Unbound(FTextureMultisample, texture);
}

void TGLState::DeleteFramebuffer(GLuint framebuffer) {
  if (!framebuffer) return;
  glDeleteFramebuffers(1, &framebuffer);
  Unbound(FReadFramebuffer, framebuffer);
  Unbound(FDrawFramebuffer, framebuffer);
}

void TGLState::DeleteRenderbuffer(GLuint renderbuffer) {
  if (!renderbuffer) return;
  glDeleteRenderbuffers(1, &renderbuffer);
  Unbound(FRenderbuffer, renderbuffer);
}

void TGLState::DeleteVertexArray(GLuint vao) {
  if (!vao) return;
  glDeleteVertexArrays(1, &vao);
  Unbound(FVao, vao);
}

void TGLState::DeleteBuffer(GLuint buffer) {
  if (!buffer) return;
  glDeleteBuffers(1, &buffer);
  Unbound(FArrayBuffer, buffer);
}

void TGLState::DeleteProgram(GLuint program) {
  if (!program) return;
  // A program in use is deleted only once it is no longer in use; its name stays taken until
  // then, so the binding stays as it is.
  glDeleteProgram(program);
}

// Only values that differ are written, starting with the window's framebuffer and viewport.
void TGLState::RestoreDefaults(bool hasClipControl, GLuint framebuffer, int width, int height) {
  BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Viewport(0, 0, width, height);
  // Done once until Forget: samplers on units 1 to 7 are unbound and unit 0 is made active.
  if (FOtherUnitsFree.Change(true)) {
    // Qt's engine draws with units other than 0 too; the device never binds them.
    for (GLuint unit = 1; unit < 8; ++unit)
      glBindSampler(unit, 0);
    glActiveTexture(GL_TEXTURE0);
  }
  BindSampler(0);
  BindTexture(GL_TEXTURE_2D, 0);
  BindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
  BindVertexArray(0);
  UseProgram(0);
  BindArrayBuffer(0);
  BindRenderbuffer(0);
  for (TSwitch s : {DepthTest, CullFace, ScissorTest, StencilTest, Blend})
    Set(s, false);
  ColorMask(true);
  DepthMask(true);
  PackTightly();
  ClipRange(hasClipControl, false);
  // Settings the device never changes here, written once per state.
  if (FFixed.Change(true)) {
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glDepthRange(0.0, 1.0);
    glDisable(GL_DEPTH_CLAMP);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
}

// A default-built state knows nothing, so the next use writes every piece again.
void TGLState::Forget() {
  *this = TGLState();
}

}  // namespace scene::gl
