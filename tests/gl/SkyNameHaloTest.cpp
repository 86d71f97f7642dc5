// A name on the sky in a picture made as the program makes its pictures: the view drawn by the
// GL device (here nothing but its white clear colour), the 2D layer painted over it with Qt.
// Styled as the main window styles the names on the sky, the light grey name stands out from
// the white right around its glyphs, and only by its halo.
#include <gtest/gtest.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/windows/MainWindow.h"
#include "app/windows/SkyNames.h"
#include "gl/HeadlessGLContext.h"
#include "support/TextContrast.h"
#include "ui/qt/OffscreenWindowHost.h"
#include "ui/view3d/Viewport3D.h"
#include "ui/window/Form.h"

namespace app {
namespace {

TEST(SkyNameOverWhite, StandsOutFromTheWhiteAroundItsGlyphsByItsHalo) {
#if defined(__SANITIZE_ADDRESS__)
  // With a Qt application in the process, Mesa's software driver keeps 112 bytes that it
  // allocates in glReadPixels and never frees (valgrind shows them under its read-back, in the
  // driver's code); the same read-back without Qt, in the render tests, is checked for leaks.
  __lsan::ScopedDisabler driverLeaks;
#endif
  std::string error;
  auto device = scene::gl::THeadlessGLContext::Create(error);
  ASSERT_TRUE(device) << error;
  ui::qt::TOffscreenWindowHost host(std::move(device));
  ui::TFormBase form;
  auto* view = new ui::TViewport3D;
  form.AddChild(view);
  view->SetAlign(ui::TControlAlign::Client);
  view->SetColor(scene::claWhite);
  auto* name = new ui::TLabel;
  view->AddChild(name);
  TForm2::StyleSkyName(*name);
  name->SetText("Iapetus");
  name->SetBounds(40, 30, 80, NameHeight);
  host.Host(form, 160, 80);
  const ui::TTextSettings styled = name->TextSettings();
  ASSERT_TRUE(styled.Halo.Shown());

  const auto picture = [&](scene::TAlphaColor colour, ui::TTextHalo halo) {
    ui::TTextSettings settings = styled;
    settings.FontColor = colour;
    settings.Halo = halo;
    name->SetTextSettings(settings);
    return view->MakeScreenshot()->Image();
  };
  // Where the glyphs stand: the name in black, alone, on the white.
  const scene::TTextureImage ink = picture(scene::claBlack, {});
  const auto contrast = [&](const scene::TTextureImage& image) {
    return ui::testing::TextContrast(
        ink.Width, ink.Height, [&](int x, int y) { return 1 - ink.Pixel(x, y)[1] / 255.0; },
        [&](int x, int y) {
          const std::uint8_t* p = image.Pixel(x, y);
          return ui::testing::RelativeLuminance(p[0], p[1], p[2]);
        });
  };
  EXPECT_EQ(ink.Pixel(2, 2)[0], 255) << "the view is white";
  EXPECT_GE(contrast(picture(styled.FontColor, styled.Halo)), 3);
  EXPECT_LT(contrast(picture(styled.FontColor, {})), 3);
  host.Unhost();
}

}  // namespace
}  // namespace app
