#include "color/conversions.h"
#include "pickers/hue_sat_disk.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

constexpr int R = HueSatDiskRadius;
const QRgb Face = qRgb(0xF0, 0xF0, 0xF0);

TEST(HueSatDisk, PickingTakesTheDirectionAndTheDistance)
{
  struct Case
  {
    QPoint Point;
    DiskPoint Expected;
  };
  const Case cases[] = {
      {{R + 50, R}, {0, 98}},       // right of the centre: red; round(50 * 255 / 130) = 98
      {{R, R - 50}, {90, 98}},      // above
      {{R - 50, R}, {180, 98}},     // left
      {{R, R + 50}, {270, 98}},     // below
      {{R + 30, R - 30}, {45, 82}}, // up and right: round(42.43) = 42, 42 * 255 / 130 = 82.4
      {{R, R}, {0, 0}},             // the centre is grey
      {{R + R - 1, R}, {0, 253}},   // just inside the rim
      {{R + R, R}, {0, 255}},       // on the rim
      {{R + 400, R}, {0, 255}},     // far beyond the rim keeps full saturation
      {{R - 400, R}, {180, 255}},
      {{-5000, -5000}, {135, 255}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(PickOnDisk(test.Point.x(), test.Point.y()), test.Expected)
        << test.Point.x() << "," << test.Point.y();
}

TEST(HueSatDisk, PixelsShowHueCounterClockwiseFromTheRight)
{
  EXPECT_EQ(DiskPixelHueSat(R + 50, R), (DiskPoint{0, 98}));
  EXPECT_EQ(DiskPixelHueSat(R, R - 50), (DiskPoint{90, 98}));
  EXPECT_EQ(DiskPixelHueSat(R - 50, R), (DiskPoint{180, 98}));
  EXPECT_EQ(DiskPixelHueSat(R, R + 50), (DiskPoint{270, 98}));
}

TEST(HueSatDisk, APickTakesWhatThePixelShows)
{
  // Over the whole disk the picked hue and saturation stay within a unit of what the pixel was drawn
  // with (the pick rounds the distance first).
  for (int y = 0; y < HueSatDiskSize; y += 3) {
    for (int x = 0; x < HueSatDiskSize; x += 3) {
      const int dx = x - R;
      const int dy = y - R;
      if (dx * dx + dy * dy > R * R || dx * dx + dy * dy < 16)
        continue;
      const DiskPoint drawn = DiskPixelHueSat(x, y);
      const DiskPoint picked = PickOnDisk(x, y);
      const int hueGap = std::abs(drawn.Hue - picked.Hue);
      EXPECT_LE(std::min(hueGap, 360 - hueGap), 1) << x << "," << y;
      EXPECT_LE(std::abs(drawn.Saturation - picked.Saturation), 2) << x << "," << y;
    }
  }
}

TEST(HueSatDisk, DrawsTheColorsAtTheGivenValue)
{
  QImage picture;
  DrawHueSatDisk(picture, HsvTriple{0, 0, 255}, Face);
  ASSERT_EQ(picture.size(), QSize(HueSatDiskSize, HueSatDiskSize));
  EXPECT_EQ(picture.pixel(0, 0), Face);
  EXPECT_EQ(picture.pixel(R, R), qRgb(255, 255, 255));
  const RgbTriple rim = HsvToRgb(HsvTriple{0, 253, 255});
  EXPECT_EQ(picture.pixel(2 * R - 1, R), qRgb(rim.Red, rim.Green, rim.Blue));
  const RgbTriple above = HsvToRgb(HsvTriple{90, 98, 255});
  EXPECT_EQ(picture.pixel(R, R - 50), qRgb(above.Red, above.Green, above.Blue));

  DrawHueSatDisk(picture, HsvTriple{0, 0, 100}, Face);
  EXPECT_EQ(picture.pixel(R, R), qRgb(100, 100, 100));
  const RgbTriple dim = HsvToRgb(HsvTriple{180, 98, 100});
  EXPECT_EQ(picture.pixel(R - 50, R), qRgb(dim.Red, dim.Green, dim.Blue));
}

int CountPixels(const QImage& picture, QRect box, QRgb color)
{
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      count += picture.pixel(x, y) == color ? 1 : 0;
  return count;
}

TEST(HueSatDisk, MarkerRingsTheColorAndIsLeftOutForGrey)
{
  EXPECT_EQ(DiskMarkerCentre(90, 128), QPoint(R, R - 65)); // round(128 * 130 / 255) = 65
  EXPECT_EQ(DiskMarkerCentre(0, 255), QPoint(2 * R, R));
  EXPECT_EQ(DiskMarkerCentre(180, 51), QPoint(R - 26, R));

  QImage picture;
  DrawHueSatDisk(picture, HsvTriple{90, 128, 255}, Face);
  const QRect box(R - 3, R - 65 - 3, 7, 7);
  EXPECT_GT(CountPixels(picture, box, qRgb(0, 0, 0)), 8);
  EXPECT_GT(CountPixels(picture, box, qRgb(255, 255, 255)), 4);
  const RgbTriple centre = HsvToRgb(HsvTriple{90, 128, 255});
  EXPECT_EQ(picture.pixel(R, R - 65), qRgb(centre.Red, centre.Green, centre.Blue));

  // At full value no disk color is black, so any black would be a marker.
  DrawHueSatDisk(picture, HsvTriple{90, 0, 255}, Face);
  EXPECT_EQ(CountPixels(picture, picture.rect(), qRgb(0, 0, 0)), 0);
}

} // namespace
