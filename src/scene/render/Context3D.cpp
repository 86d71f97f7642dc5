/*
 * Drives one drawing device for the 3D scene: it keeps the current model matrix, camera and
 * projection, and hands each draw's material inputs to the device. A frame runs from BeginScene to
 * EndScene, and the device calls are made only while the frame is open. Between BeginSignature and
 * EndSignature nothing reaches the device; state changes and draws are folded into a signature
 * instead, while the screen areas drawn are still collected. A held backdrop image can be kept,
 * repainted, laid back in, or drawing can be limited to given areas.
 */
#include "scene/render/Context3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/render/ColorMaterial.h"
#include "scene/render/DeviceHandle.h"
#include "scene/render/MeshData.h"
#include "scene/render/ScreenArea.h"
#include "scene/render/Texture.h"
#include "scene/render/TextureBands.h"

namespace scene {

// Any value outside the three listed falls through to one sample.
int SampleCount(TMultisample m) {
  switch (m) {
    case TMultisample::None:
      return 1;
    case TMultisample::TwoSamples:
      return 2;
    case TMultisample::FourSamples:
      return 4;
  }
  return 1;
}

// Shrinks the larger side to `limit` and the other side by the same factor, each clamped to
// 1..limit; a `limit` of 0 or less means no limit. For example, 4000x1000 with limit 2048 gives a
// scale of 0.512 and so 2048x512.
TPixelSize FitRenderTarget(int width, int height, int limit) {
  if (limit <= 0 || (width <= limit && height <= limit)) return {width, height};
  const double scale = static_cast<double>(limit) / std::max(width, height);
  const auto fit = [&](int n) {
    return std::clamp(static_cast<int>(std::lround(n * scale)), 1, limit);
  };
  return {fit(width), fit(height)};
}

// Perspective with camera looking down -Z and depth 0 at NearPlane, 1 at FarPlane (row vectors: z'
// = z*m33 + m43, w' = -z). At 45 degrees and 800x600, yScale = 1/tan(22.5) ≈ 2.414 and xScale ≈
// 1.811.
TMatrix3D PerspectiveProjection(float angleOfViewDegrees, int width, int height) {
  // A zero height is taken as a square view rather than dividing by zero.
  const float aspect = height == 0 ? 1.0f : static_cast<float>(width) / static_cast<float>(height);
  const float f = angleOfViewDegrees * (std::numbers::pi_v<float> / 180.0f);
  const float yScale = 1.0f / std::tan(f / 2.0f);
  const float xScale = yScale / aspect;
  const float zn = TContext3D::NearPlane, zf = TContext3D::FarPlane;
  TMatrix3D p = TMatrix3D::Zero();
  p.m11 = xScale;
  p.m22 = yScale;
  p.m33 = zf / (zn - zf);
  p.m34 = -1;
  p.m43 = zn * zf / (zn - zf);
  return p;
}

TContext3D::TContext3D(int width, int height, TMultisample multisample)
    : FWidth(width),
      FHeight(height),
      FMultisample(multisample),
      FDefaultMaterial(std::make_unique<TColorMaterial>()) {}

TContext3D::~TContext3D() = default;

void TContext3D::SetMultisample(TMultisample m) {
  if (m == FMultisample) return;
  FMultisample = m;
  DeviceSetMultisample(m);
}

bool TContext3D::BeginScene() {
  // A signature cut short by an error (a texture upload while signing) ends with its frame.
  FSigning = false;
  // The size may have changed since the last frame, so the projection is rebuilt on first use.
  FProjectionStale = true;
  FMatrix = TMatrix3D::Identity();
  FIs2DScene = false;
  FInScene = DeviceBeginScene();
  return FInScene;
}

void TContext3D::EndScene() {
  if (!FInScene) return;
  DeviceEndScene();
  FInScene = false;
}

void TContext3D::Clear(unsigned targets, TAlphaColor color, float depth, std::uint32_t stencil) {
  DeviceClear(targets, color, depth, stencil);
}

void TContext3D::SetCameraMatrix(const TMatrix3D& m) {
  FCameraMatrix = m;
  // The inverse is kept for EyePosition, whose translation row is the camera's place in the scene.
  FCameraInvMatrix = m.Inverse();
}

void TContext3D::SetCameraAngleOfView(float degrees) {
  if (degrees == FAngleOfView) return;
  FAngleOfView = degrees;
  FProjectionStale = true;
}

// Const and lazy: the projection and its inverse are recomputed only after BeginScene or a new
// angle of view.
void TContext3D::UpdateProjection() const {
  if (!FProjectionStale) return;
  FProjection = PerspectiveProjection(FAngleOfView, FWidth, FHeight);
  FProjectionInv = FProjection.Inverse();
  FProjectionStale = false;
}

const TMatrix3D& TContext3D::CurrentProjectionMatrix() const {
  UpdateProjection();
  return FProjection;
}

const TMatrix3D& TContext3D::CurrentProjectionInvMatrix() const {
  UpdateProjection();
  return FProjectionInv;
}

// Maps pixels to clip space with y pointing down. For W = 800, x = 400 gives 400 * 2/800 - 1 = 0,
// the centre. A zero size keeps a scale of 1.
TMatrix3D TContext3D::CurrentScreenMatrix() const {
  TMatrix3D s;
  s.m11 = FWidth > 0 ? 2.0f / static_cast<float>(FWidth) : 1.0f;
  s.m22 = FHeight > 0 ? -2.0f / static_cast<float>(FHeight) : 1.0f;
  s.m41 = -1;
  s.m42 = 1;
  return s;
}

TMatrix3D TContext3D::CurrentModelViewProjection() const {
  // In 2D the camera and the perspective are both ignored.
  if (FIs2DScene) return FMatrix * CurrentScreenMatrix();
  return FMatrix * FCameraMatrix * CurrentProjectionMatrix();
}

TPoint3D TContext3D::EyePosition() const {
  return {FCameraInvMatrix.m41, FCameraInvMatrix.m42, FCameraInvMatrix.m43};
}

void TContext3D::SetContextState(TContextState state) {
  // The 2D/3D switch is tracked even while signing, so that the matrix chosen for the signed draws
  // stays correct.
  if (state == TContextState::cs2DScene) FIs2DScene = true;
  if (state == TContextState::cs3DScene) FIs2DScene = false;
  if (FSigning) {
    if (state == TContextState::csAlphaBlendOn) FSigningBlend = true;
    if (state == TContextState::csAlphaBlendOff) FSigningBlend = false;
    FSignature.Add(state);
    return;
  }
  DeviceSetContextState(state);
}

void TContext3D::DrawTriangles(const TMeshData& mesh, const TMaterial* material, float opacity) {
  // A mesh without indices records no area and no signature entry.
  if (mesh.IndexCount() == 0) return;
  FInputs.Clear();
  const TMatrix3D clip = CurrentModelViewProjection();
  const TPixelRect area = ProjectedMeshArea(mesh, clip, FWidth, FHeight);
  // The area is collected even while signing.
  if (!IsEmpty(area)) FDrawnAreas.push_back(area);
  FInputs.SetMatrix("MVPMatrix", clip);
  FInputs.SetMatrix("ModelView", FMatrix);
  (material ? *material : static_cast<const TMaterial&>(*FDefaultMaterial))
      .Apply(*this, opacity, FInputs);
  if (FSigning) {
    FSignature.Add(mesh.Version());
    FSignature.AddText(FInputs.VertexProgram);
    FSignature.AddText(FInputs.PixelProgram);
    FSignature.Add(FInputs.Texture0 ? FInputs.Texture0->Generation() : TGeneration{0});
    FSignature.Add(FInputs.OpaqueOutput);
    // A draw that blends and is not opaque clears the signature's Replaces flag.
    if (FSigningBlend && !FInputs.OpaqueOutput) FSignature.Replaces = false;
    for (const TShaderInput& input : FInputs.Inputs()) {
      FSignature.AddText(input.Name);
      FSignature.Add(input.IsMatrix);
      FSignature.Add(input.Values);
    }
    return;
  }
  DeviceDrawTriangles(mesh, FInputs);
}

void TContext3D::BeginSignature() {
  FSignature.Clear();
  FSigning = true;
  FSigningBlend = false;
}

TDrawSignature TContext3D::EndSignature() {
  FSigning = false;
  // Moving out leaves FSignature to be cleared by the next BeginSignature.
  return std::move(FSignature);
}

TGeneration TContext3D::KeepBackdrop() {
  // Outside a frame no backdrop is kept, and generation 0 is returned.
  return FInScene ? DeviceKeepBackdrop() : 0;
}

bool TContext3D::LimitTo(const std::vector<TPixelRect>& areas) {
  // The limit is refused outside a frame or while signing, so the caller must be ready to draw the
  // whole view.
  return FInScene && !FSigning && DeviceLimitTo(areas);
}

bool TContext3D::BeginBackdropPaint(TAlphaColor clearColor) {
  return FInScene && !FSigning && DeviceBeginBackdropPaint(clearColor);
}

TGeneration TContext3D::EndBackdropPaint() {
  return FInScene ? DeviceEndBackdropPaint() : 0;
}

bool TContext3D::DrawBackdrop() {
  if (HeldBackdrop() == 0) return false;
  DeviceDrawBackdrop();
  return true;
}

void TContext3D::CopyToBitmap(TTextureImage& bitmap, const TPixelRect& rect) {
  DeviceCopyToBitmap(bitmap, rect);
}

TDeviceHandle* TContext3D::PrepareTexture(TTexture& texture) {
  // Bands are used only when the texture gives no single image. The old handle is passed on so
  // that the upload can reuse or replace it.
  return texture.Prepare([this](const TTextureImage* image, const TTextureBands* bands,
                                std::unique_ptr<TDeviceHandle> old) {
    if (!image && bands) return DeviceUploadTextureBands(*bands, std::move(old));
    return DeviceUploadTexture(image, std::move(old));
  });
}

std::unique_ptr<TDeviceHandle> TContext3D::DeviceUploadTextureBands(
    const TTextureBands& bands, std::unique_ptr<TDeviceHandle> old) {
  TTextureImage image(bands.Width(), bands.Height());
  image.Opaque = bands.Opaque();
  std::vector<std::uint8_t> band(static_cast<std::size_t>(bands.BandRows()) * bands.Width() * 4);
  for (int i = 0; i < bands.BandCount(); ++i) {
    // A band that cannot be read stays transparent.
    if (!bands.ReadBand(i, band)) continue;
    // Only RowsIn(i) rows are copied, starting at row i * BandRows; with 256-row bands, band 2
    // lands at row 512.
    std::copy_n(band.begin(), static_cast<std::size_t>(bands.RowsIn(i)) * bands.Width() * 4,
                image.Pixel(0, i * bands.BandRows()));
  }
  return DeviceUploadTexture(&image, std::move(old));
}

}  // namespace scene
