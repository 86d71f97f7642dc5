// The main window for a presenter: what the sky shows besides the bodies (their orbits), the
// keys a presentation clicker sends, and the blank screen.
#include "app/windows/MainWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/stored/BodyCatalogue.h"
#include "app/windows/SkyNames.h"
#include "app/windows/SkySight.h"
#include "scene/render/Context3D.h"

namespace app {

void TForm2::BuildBlankCover() {
  // Last of the window's children: over the view, the panel, the texts and the list of keys.
  BlankCover = new ui::TRectangle;
  BlankCover->SetName("BlankCover");
  AddChild(BlankCover);
  BlankCover->SetFillColor(ui::claBlack);
  BlankCover->SetStrokeKind(ui::TBrushKind::None);
  BlankCover->SetVisible(false);
}

void TForm2::SetBlanked(bool blanked) {
  // The whole client area (FormResize keeps it so).
  BlankCover->SetBounds(0, 0, ClientAreaWidth(), ClientAreaHeight());
  BlankCover->SetVisible(blanked);
}

bool TForm2::PressBeforeControls(scene::TMouseButton, scene::TShiftState shift) {
  // The press that shows the view again does nothing more, and neither does a second press
  // that makes a double-click of it: it belongs to the same gesture.
  const bool waking = FWakingPress;
  FWakingPress = false;
  if (Blanked()) {
    SetBlanked(false);
    FWakingPress = true;
    return true;
  }
  return waking && (shift & scene::ssDouble);
}

bool TForm2::KeyBeforeControls(ui::TKeyCode, char32_t, scene::TShiftState) {
  if (!Blanked()) return false;
  // The key that blanked the window, held, does not show it again; a fresh press does.
  if (!KeyRepeats()) SetBlanked(false);
  return true;
}

void TForm2::BuildOrbitPaths(ui::TViewport3D& viewport) {
  // After the stored objects, the last of the view's children; drawn with the scene's depth.
  for (size_t i = 0; i < OrbitPaths.size(); ++i) {
    // Each moon stands its orbit's radius out along X and turns about the planet's centre.
    auto* path = new TOrbitPath(Moons()[i]->Position().X());
    path->SetName("OrbitPath" + std::to_string(i + 1));
    viewport.AddChild(path);
    path->SetVisible(false);
    OrbitPaths[i] = path;
  }
}

void TForm2::ShowOrbits(bool show) {
  for (TOrbitPath* path : OrbitPaths)
    path->SetVisible(show);
}

bool TForm2::SkyKey(ui::TKeyCode key) {
  if (key == 'O')
    ShowOrbits(!OrbitsShown());
  else if (key == 'N')
    ShowSkyNames(!SkyNamesShown());
  else
    return false;
  return true;
}

void TForm2::BuildSkyNames(ui::TViewport3D& viewport) {
  // Children of the view, as the name at the top: a screenshot shows them too.
  for (int i = 1; i <= BodyCount; ++i) {
    auto* label = new ui::TLabel;
    label->SetName("SkyName" + std::to_string(i));
    viewport.AddChild(label);
    StyleSkyName(*label);
    label->SetText(ShownBodyName(i));
    label->SetHitTest(true);
    label->SetVisible(false);
    label->OnMouseDown = [this, i, label](scene::TSceneNode& sender, scene::TMouseButton button,
                                          scene::TShiftState shift, float x, float y) {
      // The view's handlers take the view's coordinates.
      BodyMouseDown(i, sender, button, shift, x + label->Position().X, y + label->Position().Y);
    };
    SkyNameLabels[static_cast<size_t>(i - 1)] = label;
  }
}

void TForm2::StyleSkyName(ui::TLabel& label) {
  StyleOverlayLabel(label, SkyNameFontSize, 0xFFD2D2D2, ui::TTextAlign::Leading);
  ui::TTextSettings settings = label.TextSettings();
  settings.Halo = {0xF0000000, 1.5f, 1};
  label.SetTextSettings(settings);
}

void TForm2::ShowSkyNames(bool show) {
  FSkyNamesShown = show;
  UpdateSkyNames();
}

void TForm2::UpdateSkyNames() {
  std::vector<TSkyName> names;
  const int pixelWidth = Viewport3D1->PixelWidth(), pixelHeight = Viewport3D1->PixelHeight();
  if (FSkyNamesShown && pixelWidth > 0 && pixelHeight > 0) {
    // Reckoned in the view's pixels, as the render pass draws, then in the view's units.
    const float scale = static_cast<float>(pixelWidth) / Viewport3D1->Width();
    const scene::TCamera& camera = Viewport3D1->CurrentCamera();
    const scene::TMatrix3D projection =
        scene::PerspectiveProjection(camera.AngleOfView(), pixelWidth, pixelHeight);
    const scene::TMatrix3D toClip = camera.CameraMatrix() * projection;
    const scene::TPoint3D eye = camera.AbsolutePosition().ToPoint();
    const auto radius = [](const scene::TControl3D& body) {
      // A sphere of the object's width, as the mesh is fitted to it.
      return 0.5f * body.Width() * scene::Length(body.AbsoluteLeft().ToPoint());
    };
    // What may stand between the eye and a body's centre: the bodies, and the rings' dense
    // bands in the planet's equatorial plane.
    std::array<TSkySphere, BodyCount> spheres;
    for (int i = 1; i <= BodyCount; ++i) {
      const scene::TSphere& body = i == 1 ? *Sphere1 : *Moons()[static_cast<size_t>(i - 2)];
      spheres[static_cast<size_t>(i - 1)] = {body.AbsolutePosition().ToPoint(), radius(body)};
    }
    const TSkyRings rings{Disk1->AbsolutePosition().ToPoint(), Disk1->AbsoluteUp().ToPoint(),
                          radius(*Disk1), RingDenseBands};
    std::vector<TSkyBody> bodies;
    for (int i = 1; i <= BodyCount; ++i) {
      const TSkySphere& sphere = spheres[static_cast<size_t>(i - 1)];
      const scene::TPoint3D& centre = sphere.Centre;
      const scene::TVector3D clip = scene::Transform({centre.X, centre.Y, centre.Z, 1}, toClip);
      TSkyBody sky;
      sky.Index = i;
      sky.Distance = clip.W;
      sky.Seen = clip.W > 1e-3f && !CentreHidden(eye, spheres, static_cast<size_t>(i - 1), rings);
      if (!sky.Seen) {
        bodies.push_back(sky);
        continue;
      }
      sky.X = (clip.X / clip.W + 1) / 2 * static_cast<float>(pixelWidth) / scale;
      sky.Y = (1 - clip.Y / clip.W) / 2 * static_cast<float>(pixelHeight) / scale;
      sky.Radius =
          sphere.Radius * projection.m22 * static_cast<float>(pixelHeight) / 2 / clip.W / scale;
      const std::string shown = ShownBodyName(i);
      const auto letters =
          std::count_if(shown.begin(), shown.end(), [](char c) { return (c & 0xC0) != 0x80; });
      sky.TextWidth = SkyNameFontSize * 0.62f * static_cast<float>(letters) + 4;
      bodies.push_back(sky);
    }
    names = PlaceSkyNames(bodies, Viewport3D1->Width(), Viewport3D1->Height());
  }
  for (size_t i = 0; i < SkyNameLabels.size(); ++i) {
    ui::TLabel& label = *SkyNameLabels[i];
    const auto name = std::find_if(names.begin(), names.end(), [&](const TSkyName& n) {
      return n.Index == static_cast<int>(i) + 1;
    });
    if (name != names.end())
      label.SetBounds(std::round(name->Left), std::round(name->Top), name->Width, name->Height);
    label.SetVisible(name != names.end());
  }
}

bool TForm2::PresenterKey(ui::TKeyCode key) {
  if (key == ui::vkNext || key == ui::vkPrior) {
    // The panel lists the bodies in their order, 1 to 8, top to bottom.
    FlyTo(key == ui::vkNext ? FCurrentBody % BodyCount + 1
                            : (FCurrentBody + BodyCount - 2) % BodyCount + 1);
    return true;
  }
  if (key == 'B') {
    SetBlanked(true);
    return true;
  }
  return false;
}

}  // namespace app
