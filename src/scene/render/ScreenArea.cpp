#include "scene/render/ScreenArea.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace scene {

bool IsEmpty(const TPixelRect& r) {
  return r.Width <= 0 || r.Height <= 0;
}

namespace {

// The smallest rectangle holding both; an empty one adds nothing.
TPixelRect Union(const TPixelRect& a, const TPixelRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int left = std::min(a.Left, b.Left), top = std::min(a.Top, b.Top);
  const int right = std::max(a.Left + a.Width, b.Left + b.Width);
  const int bottom = std::max(a.Top + a.Height, b.Top + b.Height);
  return {left, top, right - left, bottom - top};
}

long long Area(const TPixelRect& r) {
  return static_cast<long long>(r.Width) * r.Height;
}

bool Overlap(const TPixelRect& a, const TPixelRect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

}  // namespace

std::vector<TPixelRect> MergeOverlapping(std::vector<TPixelRect> areas) {
  std::erase_if(areas, [](const TPixelRect& r) { return IsEmpty(r); });
  // A merged rectangle may reach others that its parts did not: start over after each merge.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < areas.size() && !merged; ++j)
        if (Overlap(areas[i], areas[j]) &&
            Area(Union(areas[i], areas[j])) <= Area(areas[i]) + Area(areas[j])) {
          areas[i] = Union(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  return areas;
}

std::vector<TPixelRect> Uncovered(const std::vector<TPixelRect>& areas, int width, int height) {
  std::vector<TPixelRect> inside;
  std::vector<int> rows{0, std::max(height, 0)};
  for (const TPixelRect& r : areas) {
    const int left = std::max(r.Left, 0), right = std::min(r.Left + r.Width, width);
    const int top = std::max(r.Top, 0), bottom = std::min(r.Top + r.Height, height);
    if (right <= left || bottom <= top) continue;
    inside.push_back({left, top, right - left, bottom - top});
    rows.push_back(top);
    rows.push_back(bottom);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<TPixelRect> result;
  std::vector<std::pair<int, int>> covered;
  for (size_t band = 0; band + 1 < rows.size(); ++band) {
    const int top = rows[band], bottom = rows[band + 1];
    covered.clear();
    for (const TPixelRect& r : inside)
      if (r.Top <= top && r.Top + r.Height >= bottom)
        covered.emplace_back(r.Left, r.Left + r.Width);
    std::sort(covered.begin(), covered.end());
    int x = 0;
    for (const auto& [left, right] : covered) {
      if (left > x) result.push_back({x, top, left - x, bottom - top});
      x = std::max(x, right);
    }
    if (x < width) result.push_back({x, top, width - x, bottom - top});
  }
  return result;
}

TPixelRect ProjectedMeshArea(const TMeshData& mesh, const TMatrix3D& clip, int width, int height) {
  const TPixelRect whole{0, 0, std::max(width, 0), std::max(height, 0)};
  // Clip space x and y over w: y up.
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (const TMeshVertex& v : mesh.VertexBuffer()) {
    const TPoint3D& p = v.Position;
    const float w = p.X * clip.m14 + p.Y * clip.m24 + p.Z * clip.m34 + clip.m44;
    // In front of the eye a triangle projects inside its corners' hull; a vertex at or behind
    // it (w <= 0) may send part of a triangle anywhere on the screen.
    if (!(w > 1e-6f)) return whole;
    const float x = (p.X * clip.m11 + p.Y * clip.m21 + p.Z * clip.m31 + clip.m41) / w;
    const float y = (p.X * clip.m12 + p.Y * clip.m22 + p.Z * clip.m32 + clip.m42) / w;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  if (!(left <= right) || !(bottom <= top)) return {};
  // Clip space to pixels, y down from the top: every pixel whose square the hull reaches, and
  // one more on each side.
  const float w = static_cast<float>(whole.Width), h = static_cast<float>(whole.Height);
  const auto pixels = [](float v, float size) { return std::clamp(v, 0.0f, size); };
  const int l = static_cast<int>(pixels(std::floor((left + 1) * 0.5f * w) - 1, w));
  const int r = static_cast<int>(pixels(std::ceil((right + 1) * 0.5f * w) + 1, w));
  const int t = static_cast<int>(pixels(std::floor((1 - top) * 0.5f * h) - 1, h));
  const int b = static_cast<int>(pixels(std::ceil((1 - bottom) * 0.5f * h) + 1, h));
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

}  // namespace scene
