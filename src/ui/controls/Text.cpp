/*
 * Keeps a text with its own settings and a cached layout, and draws it. Each setter that changes
 * something drops the cached layout and repaints; Layout rebuilds it from the control's width and
 * height only when it is missing. Paint uses the painter as the measure and hands the layout to
 * DrawTextLayout, which clips and draws each line's halo, then its glyphs.
 */
#include "ui/controls/Text.h"

namespace ui {

TText::TText() {
  // Word wrap on, no trimming, centred both ways; font and colour keep TTextSettings' defaults.
  FSettings =
      WithLayout(FSettings, true, TTextTrimming::None, TTextAlign::Center, TTextAlign::Center);
}

void TText::SetText(std::string text) {
  // Equal text changes nothing, so there is no repaint and no accessibility notice.
  if (text == FText) return;
  FText = std::move(text);
  FLayout.reset();
  Repaint();
  AccessibleChanged(TAccessibleChange::Name);
}

void TText::SetTextSettings(const TTextSettings& settings) {
  if (settings == FSettings) return;
  FSettings = settings;
  FLayout.reset();
  Repaint();
}

const TTextLayout& TText::Layout(ITextMeasure& measure) {
  // Built once per change of text, settings or size, since Resized also resets FLayout.
  if (!FLayout) FLayout = LayOutText(FText, FSettings, Width(), Height(), measure);
  return *FLayout;
}

void TText::Paint(IPainter& painter) {
  if (FText.empty()) return;
  DrawTextLayout(painter, Layout(painter), AbsoluteRect(), FSettings, AbsoluteOpacity());
}

void DrawTextLayout(IPainter& painter, const TTextLayout& layout, const TWindowRect& rect,
                    const TTextSettings& settings, float opacity) {
  // Returns before Save, so every Save here is matched by the Restore below.
  if (layout.Lines.empty() || rect.Width() <= 0 || rect.Height() <= 0 || opacity <= 0) return;
  painter.Save();
  // A halo may reach past the rectangle, as far as past the glyphs.
  const float reach = settings.Halo.Reach();
  painter.ClipTo({rect.Left - reach, rect.Top - reach, rect.Right + reach, rect.Bottom + reach});
  for (const TTextLine& line : layout.Lines) {
    // Line positions are relative to the rectangle: with rect.Left 10 and line.Left 5 the line
    // starts at x 15.
    const TPointF origin{rect.Left + line.Left, rect.Top + line.Baseline};
    if (settings.Halo.Shown())
      painter.DrawTextHalo(settings.Font, line.Text, origin, settings.Halo, opacity);
    painter.DrawText(settings.Font, line.Text, origin, settings.FontColor, opacity);
  }
  painter.Restore();
}

}  // namespace ui
