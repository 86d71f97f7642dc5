// The rings' dense bands are where the ring picture covers at least half of the light behind:
// every radius that does lies in a band, and nearly all of each band's radii do (its narrow
// gaps aside).
#include "app/stored/RingBands.h"

#include <gtest/gtest.h>

#include <iterator>

#include "app/stored/SceneTextures.h"
#include "ui/files/PngDecoder.h"

namespace app {
namespace {

TEST(RingBands, AreWhereTheRingPictureCoversAtLeastHalf) {
  const scene::TTextureImage rings = ui::DecodePng(assets::EmbeddedImage(TSceneTexture::Rings));
  ASSERT_EQ(rings.Width, 2048);
  ASSERT_EQ(rings.Height, 2048);
  // Along the row through the centre, rightwards: pixel 1024 + r lies r pixels out (its
  // centre at r + 0.5), r / 1024 of the disc's radius.
  int dense[std::size(RingDenseBands)] = {}, width[std::size(RingDenseBands)] = {};
  for (int r = 0; r < 1024; ++r) {
    const bool covers = rings.Pixel(1024 + r, 1024)[3] >= 128;
    const float at = (static_cast<float>(r) + 0.5f) / 1024;
    bool inBand = false;
    for (size_t b = 0; b < std::size(RingDenseBands); ++b)
      if (at >= RingDenseBands[b].Inner && at < RingDenseBands[b].Outer) {
        inBand = true;
        ++width[b];
        dense[b] += covers;
      }
    EXPECT_TRUE(inBand || !covers) << "radius " << r << " covers at least half, in no band";
  }
  for (size_t b = 0; b < std::size(RingDenseBands); ++b) {
    EXPECT_GT(width[b], 90) << "band " << b;
    EXPECT_GE(dense[b] * 100, width[b] * 90) << "band " << b;
  }
}

}  // namespace
}  // namespace app
