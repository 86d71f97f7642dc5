/*
 * Places each seen body's name box beside its disc, nearest body first, and leaves out a box that
 * lies wholly outside the view or overlaps a box already placed.
 */
#include "app/windows/SkyNames.h"

#include <algorithm>

namespace app {

namespace {

// Strict comparisons, so two boxes that only touch along an edge do not count as overlapping.
bool Overlap(const TSkyName& a, const TSkyName& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

}  // namespace

std::vector<TSkyName> PlaceSkyNames(std::vector<TSkyBody> bodies, float viewWidth,
                                    float viewHeight) {
  // A stable sort keeps bodies at equal distance in their given order, so the earlier one wins
  // that tie.
  std::stable_sort(bodies.begin(), bodies.end(),
                   [](const TSkyBody& a, const TSkyBody& b) { return a.Distance < b.Distance; });
  std::vector<TSkyName> placed;
  for (const TSkyBody& body : bodies) {
    if (!body.Seen) continue;
    const TSkyName name{body.Index, body.X + body.Radius + NameGap, body.Y - NameHeight / 2,
                        body.TextWidth, NameHeight};
    if (name.Left >= viewWidth || name.Left + name.Width <= 0 || name.Top >= viewHeight ||
        name.Top + name.Height <= 0)
      continue;
    if (std::any_of(placed.begin(), placed.end(),
                    [&](const TSkyName& other) { return Overlap(name, other); }))
      continue;
    placed.push_back(name);
  }
  return placed;
}

}  // namespace app
