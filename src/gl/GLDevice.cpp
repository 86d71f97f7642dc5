/*
 * Implements the per-GL-context device: one object, made lazily, that owns the programs, the
 * sampler, a 1 x 1 transparent texture and an empty vertex array, and hands textures and mesh
 * buffers to scene objects as handles. A shader is compiled once per name, and a program is linked
 * once per vertex/pixel pair. Handles keep only a weak pointer to the device. When a handle dies
 * its GL names are queued by DeferDelete and deleted later by FreeDeferred. Every bind and delete
 * goes through the selected TGLState, so its cached bindings stay in step with GL.
 */
#include "gl/GLDevice.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "scene/render/MeshData.h"
#include "scene/render/TextureBands.h"
#include "scene/render/TextureImage.h"

namespace scene::gl {

namespace {

// A function-local static: Current makes it on first use and Release drops it. Handles hold only
// weak pointers, so once it is gone their destructors queue nothing.
std::shared_ptr<TGLDevice>& CurrentDevice() {
  static std::shared_ptr<TGLDevice> device;  // user-interface thread only
  return device;
}

// Core profiles list extensions one by one through glGetStringi. This is only asked while the
// device is being built.
bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* e =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (e && name == e) return true;
  }
  return false;
}

}  // namespace

namespace {

// A new texture of one level at full size (RGBA8), filled from `pixels` (packed premultiplied
// RGBA rows, row 0 at t = 0) or left undefined when `pixels` is null.
GLuint NewTexture(TGLState& state, int width, int height, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  state.BindTexture(GL_TEXTURE_2D, name);
  // Resets unpack alignment and row lengths so rows of width x 4 bytes are read back to back.
  state.PackTightly();
  // One level: no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // With the max level at 0, the texture is complete with level 0 alone, whatever filter samples
  // it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

// Fills the texture `name` (as large as the picture) band by band through one band's buffer.
// A band that cannot be read is filled transparent. `waitForTurn`, when given, runs before
// each band is handed to GL (after it was read).
void FillFromBands(TGLState& state, GLuint name, const TTextureBands& bands,
                   const std::function<void()>& waitForTurn = {}) {
  // One band's worth of bytes, BandRows x Width x 4: 64 rows of 1000 pixels take 256000 bytes. The
  // last band may be shorter (RowsIn), and then only its first rows are sent.
  std::vector<std::uint8_t> band(static_cast<std::size_t>(bands.BandRows()) * bands.Width() * 4);
  state.BindTexture(GL_TEXTURE_2D, name);
  state.PackTightly();
  for (int i = 0; i < bands.BandCount(); ++i) {
    // Zero bytes are transparent black in premultiplied RGBA.
    if (!bands.ReadBand(i, band)) std::fill(band.begin(), band.end(), std::uint8_t{0});
    if (waitForTurn) waitForTurn();
    // Band i starts at texture row i x BandRows, e.g. row 128 for band 2 of 64-row bands.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, i * bands.BandRows(), bands.Width(), bands.RowsIn(i),
                    GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
}

}  // namespace

// --- handles ---------------------------------------------------------------------------------

TGLTextureHandle::~TGLTextureHandle() {
  // Not deleted here, since the GL context may not be current. If the device is gone, lock fails
  // and the name is dropped.
  if (auto device = FDevice.lock()) device->DeferDelete(FName);
}

TGLMeshHandle::~TGLMeshHandle() {
  // A mesh handle has no texture, so it passes 0, which DeferDelete skips.
  if (auto device = FDevice.lock()) device->DeferDelete(0, Vao, VertexBuffer, IndexBuffer);
}

// --- programs --------------------------------------------------------------------------------

GLint TGLProgram::Location(std::string_view input) {
  // Each name asks GL once and is then cached, -1 included, so an input the program lacks is not
  // asked for again. std::less<> lets a string_view find the key without building a string.
  auto it = FLocations.find(input);
  if (it == FLocations.end())
    it =
        FLocations
            .emplace(std::string(input), glGetUniformLocation(FProgram, std::string(input).c_str()))
            .first;
  return it->second;
}

void TGLProgram::SetInputs(const TShaderInputs& inputs) {
  for (const TShaderInput& input : inputs.Inputs()) {
    const GLint location = Location(input.Name);
    // -1: the linked program has no such input.
    if (location < 0) continue;
    // Transpose is false, so the 16 values are taken in GL's column-major order.
    if (input.IsMatrix)
      glUniformMatrix4fv(location, 1, GL_FALSE, input.Values.data());
    else
      glUniform4fv(location, 1, input.Values.data());
  }
}

// --- device ----------------------------------------------------------------------------------

int QueryMaxRenderTargetSize() {
  GLint maxTexture = 0, maxRenderbuffer = 0, maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  // E.g. texture 16384, renderbuffer 16384, viewport 32768 x 32768 give 16384.
  return std::min({maxTexture, maxRenderbuffer, maxViewport[0], maxViewport[1]});
}

std::shared_ptr<TGLDevice> TGLDevice::Current() {
  std::shared_ptr<TGLDevice>& device = CurrentDevice();
  // Made while some GL context is current; its queries and objects belong to that context.
  if (!device) device = std::make_shared<TGLDevice>();
  return device;
}

TGLDevice* TGLDevice::IfMade() {
  return CurrentDevice().get();
}

void TGLDevice::SelectState(const void* glContext) {
  // A linear search, keyed by the address that SelectGLState passes.
  auto it = std::find_if(FStates.begin(), FStates.end(),
                         [&](const auto& entry) { return entry.first == glContext; });
  if (it == FStates.end()) {
    // A fresh state knows nothing yet, so its first setters write GL.
    FStates.emplace_back(glContext, std::make_unique<TGLState>());
    it = FStates.end() - 1;
  }
  FState = it->second.get();
}

void TGLDevice::Release() {
  // Drops the static owner. The destructor runs once no pointer returned by Current is still held.
  CurrentDevice().reset();
}

TGLDevice::TGLDevice() {
  // Selects the state keyed by null, so FState is valid for the objects made below.
  SelectState(nullptr);
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // E.g. 4.1 gives 41, below 45, so the extension decides.
  const int version = major * 10 + minor;
  FClipControl = version >= 45 || HasExtension("GL_ARB_clip_control");

  FMaxRenderTargetSize = QueryMaxRenderTargetSize();
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, FMaxViewport);

  GLint maxSamples = 1, maxColor = 1, maxDepth = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &maxColor);
  glGetIntegerv(GL_MAX_DEPTH_TEXTURE_SAMPLES, &maxDepth);
  // The least of the three limits, and at least 1.
  FMaxSamples = std::max(1, std::min({maxSamples, maxColor, maxDepth}));
  if (version >= 42 || HasExtension("GL_ARB_internalformat_query")) {
    // The exact counts the multisampled colour texture supports.
    GLint count = 0;
    // Asked twice: first how many counts there are, then the list itself.
    glGetInternalformativ(GL_TEXTURE_2D_MULTISAMPLE, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    if (count > 0) {
      std::vector<GLint> counts(static_cast<size_t>(count));
      glGetInternalformativ(GL_TEXTURE_2D_MULTISAMPLE, GL_RGBA8, GL_SAMPLES, count, counts.data());
      // Read by SupportedSamples. When the query is missing or gives nothing, only FMaxSamples
      // bounds the count.
      FSampleCounts.assign(counts.begin(), counts.end());
    }
  }

  glGenSamplers(1, &FSampler);
  glSamplerParameteri(FSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(FSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(FSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(FSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  const std::uint8_t transparent[4] = {0, 0, 0, 0};
  FTransparentTexture = NewTexture(*FState, 1, 1, transparent);

  glGenVertexArrays(1, &FEmptyVao);
}

TGLDevice::~TGLDevice() {
  // Queued names go first. Handles that die after this find the weak pointer expired and queue
  // nothing.
  FreeDeferred();
  for (TLinked& linked : FPrograms)
    FState->DeleteProgram(linked.Program->Name());
  for (auto& [name, shader] : FShaders)
    glDeleteShader(shader);
  glDeleteSamplers(1, &FSampler);
  FState->DeleteTexture(FTransparentTexture);
  FState->DeleteVertexArray(FEmptyVao);
}

int TGLDevice::SupportedSamples(int asked) const {
  auto supported = [this](int n) {
    if (n > FMaxSamples) return false;
    return FSampleCounts.empty() ||
           std::find(FSampleCounts.begin(), FSampleCounts.end(), n) != FSampleCounts.end();
  };
  // With FSampleCounts {8, 4, 2} and FMaxSamples 8: asked 4 gives 4; asked 3 is not listed and
  // falls to 2. Asked 1 or 0 skips the loop and gives 1.
  for (int n = asked; n >= 2; --n)
    if (supported(n)) return n;
  return 1;
}

GLuint TGLDevice::Compile(GLenum stage, std::string_view name) {
  // The cache is keyed by name alone, so every program naming this shader reuses one compiled
  // object.
  auto it = FShaders.find(name);
  if (it != FShaders.end()) return it->second;
  // When there is no clip control, the source remaps depth itself.
  const std::string source = ProgramSource(name, !FClipControl);
  // An unknown name is not cached, so it is looked up again on the next call.
  if (source.empty()) return 0;
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // A failed shader is logged and not cached; the next request compiles it again.
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader %.*s: %s\n", static_cast<int>(name.size()), name.data(), log);
    glDeleteShader(shader);
    return 0;
  }
  FShaders.emplace(std::string(name), shader);
  return shader;
}

TGLProgram* TGLDevice::Program(std::string_view vertex, std::string_view pixel) {
  for (TLinked& linked : FPrograms)
    if (linked.Vertex == vertex && linked.Pixel == pixel) return linked.Program.get();
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, pixel);
  // A shader that compiled stays in FShaders even when its partner failed.
  if (!vs || !fs) return nullptr;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    std::fprintf(stderr, "program %.*s + %.*s: %s\n", static_cast<int>(vertex.size()),
                 vertex.data(), static_cast<int>(pixel.size()), pixel.data(), log);
    FState->DeleteProgram(program);
    return nullptr;
  }
  auto linked = std::make_unique<TGLProgram>(program);
  TGLProgram* result = linked.get();
  // "texture0" always reads texture unit 0.
  FState->UseProgram(program);
  if (const GLint unit = result->Location("texture0"); unit >= 0) glUniform1i(unit, 0);
  FPrograms.push_back({std::string(vertex), std::string(pixel), std::move(linked)});
  return result;
}

GLuint MakeTextureFromBands(TGLState& state, const TTextureBands& bands,
                            const std::function<void()>& waitForTurn) {
  // Also runs before the storage is allocated, since that changes a texture too.
  if (waitForTurn) waitForTurn();
  const GLuint name = NewTexture(state, bands.Width(), bands.Height(), nullptr);
  FillFromBands(state, name, bands, waitForTurn);
  return name;
}

std::unique_ptr<TDeviceHandle> TGLDevice::UploadTexture(const TTextureImage& image,
                                                        std::unique_ptr<TDeviceHandle> old) {
  // Same size and a live device: the pixels are overwritten in place and the GL name is kept.
  auto* reuse = dynamic_cast<TGLTextureHandle*>(old.get());
  if (reuse && reuse->IsValid() && reuse->Width() == image.Width &&
      reuse->Height() == image.Height) {
    FState->BindTexture(GL_TEXTURE_2D, reuse->Name());
    FState->PackTightly();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Pixels.data());
    reuse->Renew();
    return old;
  }
  // The handle's destructor queues its old name for deletion.
  old.reset();
  const GLuint name = NewTexture(*FState, image.Width, image.Height, image.Pixels.data());
  return std::make_unique<TGLTextureHandle>(weak_from_this(), name, image.Width, image.Height);
}

std::unique_ptr<TDeviceHandle> TGLDevice::UploadTextureBands(const TTextureBands& bands,
                                                             std::unique_ptr<TDeviceHandle> old) {
  auto* reuse = dynamic_cast<TGLTextureHandle*>(old.get());
  if (reuse && reuse->IsValid() && reuse->Width() == bands.Width() &&
      reuse->Height() == bands.Height()) {
    FillFromBands(*FState, reuse->Name(), bands);
    reuse->Renew();
    return old;
  }
  old.reset();
  const GLuint name = NewTexture(*FState, bands.Width(), bands.Height(), nullptr);
  FillFromBands(*FState, name, bands);
  return std::make_unique<TGLTextureHandle>(weak_from_this(), name, bands.Width(), bands.Height());
}

std::unique_ptr<TDeviceHandle> TGLDevice::AdoptTexture(GLuint name, int width, int height) {
  // 0 means no texture was made on the other thread.
  if (name == 0) return nullptr;
  return std::make_unique<TGLTextureHandle>(weak_from_this(), name, width, height);
}

void TGLDevice::BindMesh(const TMeshData& mesh) {
  // The mesh keeps its GL handle in its own slot, writable even through a const mesh.
  std::unique_ptr<TDeviceHandle>& slot = mesh.DeviceData();
  auto* handle = dynamic_cast<TGLMeshHandle*>(slot.get());
  // A handle from a released device is invalid. It is replaced by new objects, and the replaced
  // handle is destroyed on assignment.
  if (!handle || !handle->IsValid()) {
    auto fresh = std::make_unique<TGLMeshHandle>(weak_from_this());
    handle = fresh.get();
    slot = std::move(fresh);
    glGenVertexArrays(1, &handle->Vao);
    glGenBuffers(1, &handle->VertexBuffer);
    glGenBuffers(1, &handle->IndexBuffer);
    FState->BindVertexArray(handle->Vao);
    FState->BindArrayBuffer(handle->VertexBuffer);
    // The index buffer's binding belongs to the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle->IndexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(TMeshVertex));
    // The vertex programs' inputs at locations 0, 1 and 2 receive position, normal and first
    // texture coordinate, read from interleaved TMeshVertex records.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TMeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TMeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TMeshVertex, TexCoord0)));
  } else {
    FState->BindVertexArray(handle->Vao);
  }
  // Both buffers are uploaded again whenever the mesh's version differs from the one last
  // uploaded.
  if (handle->Version != mesh.Version()) {
    FState->BindArrayBuffer(handle->VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.VertexBuffer().size() * sizeof(TMeshVertex)),
                 mesh.VertexBuffer().data(), GL_STATIC_DRAW);
    // Goes to the index buffer bound inside this vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.IndexBuffer().size() * sizeof(std::uint32_t)),
                 mesh.IndexBuffer().data(), GL_STATIC_DRAW);
    handle->Version = mesh.Version();
  }
}

void TGLDevice::DeferDelete(GLuint texture, GLuint vao, GLuint buffer1, GLuint buffer2) {
  // Zero names are skipped.
  if (texture) FDeadTextures.push_back(texture);
  if (vao) FDeadVaos.push_back(vao);
  if (buffer1) FDeadBuffers.push_back(buffer1);
  if (buffer2) FDeadBuffers.push_back(buffer2);
}

void TGLDevice::FreeDeferred() {
  // Deleting through FState clears any cached binding to these names.
  for (GLuint texture : FDeadTextures)
    FState->DeleteTexture(texture);
  for (GLuint vao : FDeadVaos)
    FState->DeleteVertexArray(vao);
  for (GLuint buffer : FDeadBuffers)
    FState->DeleteBuffer(buffer);
  FDeadTextures.clear();
  FDeadVaos.clear();
  FDeadBuffers.clear();
}

}  // namespace scene::gl
