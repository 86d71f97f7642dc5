// The GL state of one GL context as the device set it: every enable, mask, blend, bind and
// program change of the device goes through one of these, which writes a change only when it
// differs from what it knows and never reads state back from GL. Internal to the GL device.
//
// Anyone else who draws on the context changes its state behind this object. Qt's painter
// expects GL's defaults as RestoreDefaults writes them: the window hands the context over with
// RestoreDefaults (writing only what differs) and takes it back with Forget followed by
// RestoreDefaults (the painter may have changed anything). Other code drawing on the context
// directly (tests, probes) calls Forget afterwards. A value not known yet is written at its
// next use. Texture bindings and the sampler are those of unit 0, the only unit the device
// draws with.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

namespace scene::gl {

class TGLState {
 public:
  enum TSwitch { DepthTest, Blend, CullFace, ScissorTest, StencilTest, Multisample, SwitchCount };

  void Set(TSwitch which, bool on);
  bool Enabled(TSwitch which) const;  // as set last (false when not known)
  void DepthFunc(GLenum func);
  void DepthMask(bool write);
  void ColorMask(bool write);
  void CulledFace(GLenum face);
  void FrontFace(GLenum winding);
  // Premultiplied colours laid over the target: one plus one minus the source's alpha.
  void BlendPremultiplied();
  void ClipRange(bool hasClipControl, bool zeroToOne);
  void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
  void Scissor(GLint x, GLint y, GLsizei width, GLsizei height);
  void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
  void ClearDepth(GLdouble depth);
  void ClearStencil(GLint stencil);
  // Rows of pixels handed to GL are packed tightly (four-byte texels, no row length or skip).
  void PackTightly();

  void UseProgram(GLuint program);
  void BindTexture(GLenum target, GLuint texture);  // GL_TEXTURE_2D or _2D_MULTISAMPLE
  void BindSampler(GLuint sampler);
  void BindVertexArray(GLuint vao);
  void BindArrayBuffer(GLuint buffer);
  void BindRenderbuffer(GLuint renderbuffer);
  // GL_FRAMEBUFFER binds both the read and the draw framebuffer.
  void BindFramebuffer(GLenum target, GLuint framebuffer);

  // Deleting an object that is bound unbinds it (GL does the same): the next bind of a new
  // object given the same name is then written.
  void DeleteTexture(GLuint texture);
  void DeleteFramebuffer(GLuint framebuffer);
  void DeleteRenderbuffer(GLuint renderbuffer);
  void DeleteVertexArray(GLuint vao);
  void DeleteBuffer(GLuint buffer);
  void DeleteProgram(GLuint program);

  // The state Qt's painter takes for GL's defaults, and that the device starts each use from:
  // `framebuffer` bound with a viewport of width x height, unit 0 active with no texture or
  // sampler on any unit, no program, vertex array or buffers, no depth, stencil, scissor,
  // culling or blending, every write mask open, depth 0..1 in clip space -1..1, rows packed
  // tightly; and what no one here changes: depth range 0..1 unclamped, filled polygons.
  void RestoreDefaults(bool hasClipControl, GLuint framebuffer, int width, int height);
  // Everything becomes unknown: someone else drew on the context.
  void Forget();

 private:
  template <class T>
  struct TKnown {
    T Value{};
    bool Known = false;
    // True when `v` differs from what is known (and records it).
    bool Change(const T& v) {
      if (Known && Value == v) return false;
      Value = v;
      Known = true;
      return true;
    }
  };
  std::array<TKnown<bool>, SwitchCount> FSwitches;
  TKnown<GLenum> FDepthFunc, FCullFace, FFrontFace;
  TKnown<bool> FDepthMask, FColorMask, FBlendFunc, FPacking, FClipZeroToOne, FOtherUnitsFree,
      FFixed;
  TKnown<std::array<GLint, 4>> FViewport, FScissor;
  TKnown<std::array<GLfloat, 4>> FClearColor;
  TKnown<GLdouble> FClearDepth;
  TKnown<GLint> FClearStencil;
  TKnown<GLuint> FProgram, FTexture2D, FTextureMultisample, FSampler, FVao, FArrayBuffer,
      FRenderbuffer, FReadFramebuffer, FDrawFramebuffer;
};

}  // namespace scene::gl
