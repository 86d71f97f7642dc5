/*
 * Builds the shared pieces of the GL render tests: synthetic premultiplied textures whose colours
 * the Is* predicates classify pixel by pixel, an offscreen RGBA8 framebuffer that is cleared and
 * read back with row 0 at the top, a window whose host makes GL contexts, and the stored scene set
 * to its start state. TStartScene builds the form through TGLWindow, adds the viewport, builds the
 * scene between BeginLoading and EndLoading, then attaches pictures before setting the start view.
 * Each TTargetFramebuffer method that binds GL objects itself calls ForgetGLState afterwards, so
 * the drawing device writes its state again at its next use.
 */
#include "SceneFixture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "app/stored/SceneTextures.h"
#include "assets/EmbeddedAssets.h"
#include "gl/GLContext3D.h"
#include "ui/files/PngDecoder.h"

namespace scene::gl::testing {

namespace {

// Rounds to the nearest value when premultiplying: with a = 128, a full channel 255 stores
// (255*128+127)/255 = 128, and at the default a = 255 every channel passes through unchanged.
void Put(TTextureImage& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b,
         std::uint8_t a = 255) {
  // Premultiplied, as decoded pictures are.
  std::uint8_t* p = image.Pixel(x, y);
  p[0] = static_cast<std::uint8_t>((r * a + 127) / 255);
  p[1] = static_cast<std::uint8_t>((g * a + 127) / 255);
  p[2] = static_cast<std::uint8_t>((b * a + 127) / 255);
  p[3] = a;
}

}  // namespace

// Each row's colour is scaled by a factor from 0.7 to 1.0 that runs through six sine periods over
// the height; because the factor never exceeds 1, the products stay within a byte. For example,
// red 235 at a 0.7 row stores 164.
TTextureImage MakeBodyTexture(int width, int height, std::uint8_t r, std::uint8_t g,
                              std::uint8_t b) {
  TTextureImage image(width, height);
  for (int y = 0; y < height; ++y) {
    // Soft latitude bands keep the colour's kind while showing the map's orientation.
    const double band = 0.85 + 0.15 * std::sin(y * 12.0 * 3.14159 / height);
    for (int x = 0; x < width; ++x)
      Put(image, x, y, static_cast<std::uint8_t>(r * band), static_cast<std::uint8_t>(g * band),
          static_cast<std::uint8_t>(b * band));
  }
  // Every pixel was written with alpha 255, so the flag holds.
  image.Opaque = true;
  return image;
}

TTextureImage MakeSkyTexture(int width, int height) {
  TTextureImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      Put(image, x, y, 8, 10, 56);
  // A fixed seed puts the stars in the same places on every run.
  std::mt19937 random(7);
  // One 4x4 star per 400 pixels: 2048x1024 gives 5242 stars, and they may overlap.
  const int stars = width * height / 400;
  for (int i = 0; i < stars; ++i) {
    // Taking the position modulo width - 4 and height - 4 keeps each 4x4 square inside the image,
    // so both sizes must exceed 4.
    const int cx = static_cast<int>(random() % static_cast<unsigned>(width - 4));
    const int cy = static_cast<int>(random() % static_cast<unsigned>(height - 4));
    // Star pixels (60,255,255) satisfy IsStar, and the background (8,10,56) satisfies
    // IsSkyBackground.
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx)
        Put(image, cx + dx, cy + dy, 60, 255, 255);
  }
  image.Opaque = true;
  return image;
}

TTextureImage MakeRingTexture(int size) {
  TTextureImage image(size, size);
  // scale maps this image onto the 2048-pixel layout the radii below are given in, so any size
  // keeps the same proportions: at size 512, scale is 4, and a pixel centre 100 px from the middle
  // sits at radius 400.
  const double scale = 2048.0 / size, centre = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Radius in pixels of the stored 2048-pixel image.
      const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre) * scale;
      std::uint8_t a = 0;
      if (r >= 539 && r < 1000) {
        // The alpha ripples between 60 and 188 with a period of 22π, about 69 stored pixels; at r
        // = 600, sin(54.5) is about -0.91, giving alpha 65.
        a = static_cast<std::uint8_t>(124 + 64 * std::sin(r / 11.0));
        if (r >= 780 && r < 800) a = 30;  // a darker division
      } else if (r >= 1002 && r < 1024) {
        a = 40;
      }
      // The colour is constant and only alpha varies; because Put premultiplies, transparent
      // pixels store all zeros.
      Put(image, x, y, 225, 205, 160, a);
    }
  // Unlike the other two makers, this one leaves Opaque unset.
  return image;
}

// The thresholds leave room for the body textures' banding: a moon pixel at band 0.7 is
// (49,150,63), still green by more than 40 over both other channels.
bool IsStar(const std::uint8_t* p) {
  return p[1] > 150 && p[2] > 150 && p[0] < 120;
}
bool IsSkyBackground(const std::uint8_t* p) {
  return p[2] > 30 && p[0] < 25 && p[1] < 25;
}
// Red must lead by more than 30, so a darkest-band planet pixel (164,66,28) counts, while beige
// ring pixels (225,205,160) do not.
bool IsPlanet(const std::uint8_t* p) {
  return p[0] > p[1] + 30 && p[0] > p[2] + 30;
}
bool IsMoon(const std::uint8_t* p) {
  return p[1] > p[0] + 40 && p[1] > p[2] + 40;
}

// The texture is allocated without data, so its contents are unspecified until Clear or a draw
// writes them. Both bindings are reset to 0 afterwards.
TTargetFramebuffer::TTargetFramebuffer(int width, int height) : FWidth(width), FHeight(height) {
  glGenTextures(1, &FTexture);
  glBindTexture(GL_TEXTURE_2D, FTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &FFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, FTexture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Drawn here without the device: it writes its state again at its next use.
  ForgetGLState();
}

// The framebuffer is deleted before its attached texture. Both names belong to the GL context that
// made them, which must be current here.
TTargetFramebuffer::~TTargetFramebuffer() {
  glDeleteFramebuffers(1, &FFramebuffer);
  glDeleteTextures(1, &FTexture);
  ForgetGLState();
}

// Afterwards the default framebuffer is bound again and the viewport is left at this target's
// size.
void TTargetFramebuffer::Clear(float r, float g, float b, float a) {
  glBindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  glViewport(0, 0, FWidth, FHeight);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ForgetGLState();
}

// glReadPixels returns the bottom row first, so the loop copies buffer row FHeight-1-y to image
// row y.
TTextureImage TTargetFramebuffer::Read() const {
  TTextureImage image(FWidth, FHeight);
  std::vector<std::uint8_t> rows(image.Pixels.size());
  glBindFramebuffer(GL_FRAMEBUFFER, FFramebuffer);
  // With 4 bytes per pixel and alignment 4, rows are packed tight at FWidth*4 bytes, so the stride
  // below needs no padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, FWidth, FHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ForgetGLState();
  const size_t stride = static_cast<size_t>(FWidth) * 4;
  for (int y = 0; y < FHeight; ++y)
    std::memcpy(image.Pixel(0, y), &rows[static_cast<size_t>(FHeight - 1 - y) * stride], stride);
  return image;
}

// The form is told its host before its size. The destructor withdraws the host because Form, a
// member, is destroyed only after the destructor body has run.
TGLWindow::TGLWindow(int width, int height) {
  Form.SetFillColor(ui::claBlack);
  Form.SetHost(this);
  Form.ClientResized(static_cast<float>(width), static_cast<float>(height));
}

TGLWindow::~TGLWindow() {
  Form.SetHost(nullptr);
}

// Each request gets a new GL context of the given size and sample count, and the caller owns it.
std::unique_ptr<TContext3D> TGLWindow::CreateContext(int width, int height, int samples) {
  return CreateGLContext3D(width, height, samples);
}

// The scene is built inside the loading bracket, and the form is resized only after loading ends;
// pictures are attached before the rotation centres and the start view are set.
TStartScene::TStartScene(int width, int height, bool rotationCentres, TScenePictures pictures)
    : Window(width, height), Viewport(new ui::TViewport3D) {
  ui::TFormBase& form = Window.Form;
  form.BeginLoading();
  form.AddChild(Viewport);
  Scene = app::BuildStoredScene(*Viewport, form);
  form.EndLoading();
  form.ClientResized(static_cast<float>(width), static_cast<float>(height));
  switch (pictures) {
    case TScenePictures::Synthetic:
      AttachSyntheticTextures();
      break;
    case TScenePictures::Png:
      app::TPngSceneTextures(ui::DecodePng, assets::EmbeddedImage).AttachAll(Scene);
      break;
    case TScenePictures::Packed:
      app::TPackedSceneTextures().AttachAll(Scene);
      break;
  }
  // With rotationCentres false, the moons keep the centres BuildStoredScene gave them; the start
  // view is set in either case.
  if (rotationCentres) app::SetMoonRotationCentres(Scene);
  app::SetStartView(Scene);
}

// Every moon gets its own 256x128 green texture and the planet a 512x256 orange-red one, so IsMoon
// and IsPlanet can tell them apart in a render.
void TStartScene::AttachSyntheticTextures() {
  using app::TSceneTexture;
  AttachTexture(Scene, TSceneTexture::Planet, MakeBodyTexture(512, 256, 235, 95, 40));
  for (TSceneTexture moon :
       {TSceneTexture::Mimas, TSceneTexture::Enceladus, TSceneTexture::Tethys, TSceneTexture::Dione,
        TSceneTexture::Rhea, TSceneTexture::Titan, TSceneTexture::Iapetus})
    AttachTexture(Scene, moon, MakeBodyTexture(256, 128, 70, 215, 90));
  AttachTexture(Scene, TSceneTexture::Sky, MakeSkyTexture(2048, 1024));
  AttachTexture(Scene, TSceneTexture::Rings, MakeRingTexture(2048));
}

// Transforms the point by the context's current camera and projection matrices, divides by W, and
// maps x from [-1,1] to [0,width] and y, flipped, to [0,height]; z stays the normalized depth. On
// an 800x600 context, x/w = 0.5 and y/w = 0.5 land at (600,150).
TPoint3D ToPixel(const ui::TViewport3D& viewport, const TPoint3D& point) {
  const TContext3D& c = *viewport.Context();
  const TVector3D clip = Transform({point.X, point.Y, point.Z, 1},
                                   c.CurrentCameraMatrix() * c.CurrentProjectionMatrix());
  const float x = clip.X / clip.W, y = clip.Y / clip.W;
  return {(x + 1) / 2 * static_cast<float>(c.Width()), (1 - y) / 2 * static_cast<float>(c.Height()),
          clip.Z / clip.W};
}

// QImage wraps the pixels without copying them, as premultiplied rows of Width*4 bytes; the image
// outlives the save, and the result tells whether the file was written.
bool SavePng(const TTextureImage& image, const std::string& path) {
  const QImage q(image.Pixels.data(), image.Width, image.Height, image.Width * 4,
                 QImage::Format_RGBA8888_Premultiplied);
  return q.save(QString::fromStdString(path), "PNG");
}

}  // namespace scene::gl::testing
