// The render pass of the start scene at 1920 x 1080 with 4 samples, presented into a window
// framebuffer, beside the cheapest frame that touches the same pixels: clear the multisampled
// colour and depth, draw one full-screen textured quad, resolve into the window framebuffer.
// Both wait for the device to finish (glFinish) so that the time is the frame's.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EglContext.h"
#include "SceneFixture.h"
#include "gl/GLContext3D.h"

namespace {

using namespace scene::gl::testing;

constexpr int Width = 1920, Height = 1080, Samples = 4;

GLuint CompileProgram(const char* vertex, const char* pixel) {
  auto stage = [](GLenum kind, const char* text) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
  };
  const GLuint p = glCreateProgram();
  glAttachShader(p, stage(GL_VERTEX_SHADER, vertex));
  glAttachShader(p, stage(GL_FRAGMENT_SHADER, pixel));
  glLinkProgram(p);
  return p;
}

void BM_RenderPass(benchmark::State& state) {
  if (!MakeGLContextCurrent()) {
    state.SkipWithError("no GL context");
    return;
  }
  TStartScene scene(Width, Height, true, TScenePictures::Packed);
  TTargetFramebuffer window(Width, Height);
  window.Clear(0, 0, 0, 1);
  scene.Viewport->PaintTo({window.Name(), Width, Height});  // uploads the textures
  glFinish();
  // What the pass costs by parts: 0 the whole scene, 1 the sky alone, 2 nothing drawn (clear,
  // camera, lights, present), 3 the scene without the sky; the second argument 1 turns the view
  // by half a degree before every frame (a drag), so that no image of the sky is kept.
  if (state.range(0) >= 1)
    for (scene::TControl3D* o : scene.Viewport->RenderingList())
      if ((state.range(0) == 3) == (o == scene.Scene.Sphere2) || state.range(0) == 2)
        o->SetVisible(false);
  float angle = 0;
  for (auto _ : state) {
    // A moving scene, as while the animations run.
    angle += 0.1f;
    scene.Scene.Sphere1->RotationAngle().SetY(angle);
    if (state.range(1)) scene.Scene.Dummy1->RotationAngle().SetY(angle * 5);
    scene.Viewport->PaintTo({window.Name(), Width, Height});
    glFinish();
  }
  state.counters["samples"] = scene.Viewport->Context()->Samples();
}

void BM_CheapestFrame(benchmark::State& state) {
  if (!MakeGLContextCurrent()) {
    state.SkipWithError("no GL context");
    return;
  }
  TTargetFramebuffer window(Width, Height);
  GLuint framebuffer = 0, colour = 0, depth = 0, texture = 0, sampler = 0, vao = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, Width, Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_DEPTH_COMPONENT24, Width, Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  const scene::TTextureImage sky = MakeSkyTexture(Width, Height);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sky.Pixels.data());
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vao);
  const GLuint program = CompileProgram(
      "#version 330 core\n"
      "out vec2 uv;\n"
      "void main() {\n"
      "  vec2 c = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
      "  uv = c * 0.5 + 0.5;\n"
      "  gl_Position = vec4(c, 0.5, 1.0);\n"
      "}\n",
      "#version 330 core\n"
      "in vec2 uv; uniform sampler2D image; out vec4 colour;\n"
      "void main() { colour = texture(image, uv); }\n");
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Width, Height);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, sampler);
    glBindVertexArray(vao);
    // 0 the frame, 1 without the quad (clear and resolve alone).
    if (state.range(0) == 0) glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window.Name());
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFinish();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteProgram(program);
  glDeleteVertexArrays(1, &vao);
  glDeleteSamplers(1, &sampler);
  glDeleteTextures(1, &texture);
  glDeleteRenderbuffers(1, &colour);
  glDeleteRenderbuffers(1, &depth);
  glDeleteFramebuffers(1, &framebuffer);
  scene::gl::ForgetGLState();
}

double Min(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

// Run together and interleaved (scripts/bench passes --benchmark_repetitions and
// --benchmark_enable_random_interleaving): the machine is shared, so the minimum over
// repetitions is the figure least disturbed by other work.
BENCHMARK(BM_CheapestFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_RenderPass)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Min);

}  // namespace

BENCHMARK_MAIN();
