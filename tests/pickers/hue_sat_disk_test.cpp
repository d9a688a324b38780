#include "color/conversions.h"
#include "pickers/hue_sat_disk.h"
#include "support/picture_ratio.h"

#include <QColor>
#include <cmath>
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

namespace {

TEST(HueSatDiskAtRatio, FinerDiskOfTheSameColorsWithItsMarker)
{
  QImage logical;
  DrawHueSatDisk(logical, HsvTriple{200, 180, 230}, Face);
  for (const double ratio : {1.5, 2.0}) {
    QImage fine;
    DrawHueSatDisk(fine, HsvTriple{200, 180, 230}, Face, ratio);
    ASSERT_EQ(fine.size(), QSize(DeviceExtent(260, ratio), DeviceExtent(260, ratio))) << ratio;
    EXPECT_EQ(fine.devicePixelRatio(), ratio);
    EXPECT_EQ(fine.pixel(0, 0), Face);
    EXPECT_EQ(fine.pixel(fine.width() - 1, fine.height() - 1), Face);
    // Away from the centre (where the hue turns fast) and the rim, the device pixel at a logical pixel's
    // corner shows nearly the color of that logical pixel.
    int far = 0;
    for (int y = 0; y < HueSatDiskSize; y += 3) {
      for (int x = 0; x < HueSatDiskSize; x += 3) {
        const double distance = std::hypot(x - R, y - R);
        if (distance < 30 || distance > R - 3)
          continue;
        if (std::abs(x - DiskMarkerCentre(200, 180).x()) < 6 &&
            std::abs(y - DiskMarkerCentre(200, 180).y()) < 6)
          continue;
        const QRgb a = fine.pixel(DeviceExtent(x, ratio), DeviceExtent(y, ratio));
        const QRgb b = logical.pixel(x, y);
        if (std::abs(qRed(a) - qRed(b)) > 12 || std::abs(qGreen(a) - qGreen(b)) > 12 ||
            std::abs(qBlue(a) - qBlue(b)) > 12)
          ++far;
      }
    }
    EXPECT_EQ(far, 0) << ratio;
    // The marker's black ring lies three logical pixels out from its centre.
    const QPoint centre = DiskMarkerCentre(200, 180);
    const QPointF ring((centre.x() + 0.5 + 3.0) * ratio, (centre.y() + 0.5) * ratio);
    EXPECT_LT(qRed(fine.pixel(int(ring.x()), int(ring.y()))), 96) << ratio;
    // Reused without a new allocation at the same ratio.
    const uchar* buffer = fine.constBits();
    DrawHueSatDisk(fine, HsvTriple{10, 100, 90}, Face, ratio);
    EXPECT_EQ(fine.constBits(), buffer);
  }
  // At ratio 1 the disk is exactly what it was.
  QImage again;
  DrawHueSatDisk(again, HsvTriple{200, 180, 230}, Face, 1.0);
  EXPECT_EQ(again, logical);
}

} // namespace
