#include "support/picture_ratio.h"
#include "wheel/scheme_colors.h"
#include "wheel/wheel_geometry.h"
#include "wheel/wheel_renderer.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

TEST(PictureRatio, DeviceExtentsCoverTheWholeControl)
{
  struct Case
  {
    int Logical;
    double Ratio;
    int Device;
  };
  const Case cases[] = {
      {242, 1.0, 242}, {242, 1.5, 363},  {239, 1.5, 359}, {106, 1.25, 133}, {5, 2.0, 10},
      {0, 2.0, 0},     {242, 1.75, 424}, {10, 1.1, 11},   {239, 8.0, 1912},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceExtent(c.Logical, c.Ratio), c.Device) << c.Logical << " at " << c.Ratio;
  EXPECT_EQ(DeviceSize(QSize(242, 239), 1.5), QSize(363, 359));
}

TEST(PictureRatio, OddRatiosAreLimited)
{
  EXPECT_EQ(ValidPictureRatio(std::numeric_limits<double>::quiet_NaN()), 1.0);
  EXPECT_EQ(ValidPictureRatio(std::numeric_limits<double>::infinity()), 1.0);
  EXPECT_EQ(ValidPictureRatio(0.0), 1.0);
  EXPECT_EQ(ValidPictureRatio(-2.0), 1.0);
  EXPECT_EQ(ValidPictureRatio(0.5), 1.0);
  EXPECT_EQ(ValidPictureRatio(1.25), 1.25);
  EXPECT_EQ(ValidPictureRatio(100.0), 8.0);
  // A picture is never made at a huge size, whatever ratio is asked for.
  EXPECT_EQ(DeviceSize(QSize(242, 239), 1e9), QSize(1936, 1912));
}

TEST(PictureRatio, DevicePixelsBelongToTheLogicalPixelTheyLieIn)
{
  struct Case
  {
    int Device;
    double Ratio;
    int Logical;
  };
  const Case cases[] = {{0, 1.5, 0}, {1, 1.5, 0}, {2, 1.5, 1},  {3, 1.5, 2},   {4, 1.5, 2},
                        {5, 2.0, 2}, {4, 2.0, 2}, {9, 1.25, 7}, {10, 1.25, 8}, {7, 1.0, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(LogicalPixelOf(c.Device, c.Ratio), c.Logical) << c.Device << " at " << c.Ratio;
}

TEST(PictureRatio, PaintersReportTheRatioTheyDrawAt)
{
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&image);
    EXPECT_EQ(PaintRatio(painter), 1.0);
  }
  image.setDevicePixelRatio(2.0);
  {
    QPainter painter(&image);
    EXPECT_EQ(PaintRatio(painter), 2.0);
    painter.scale(0.75, 0.75); // a widget rendered scaled into the picture
    EXPECT_DOUBLE_EQ(PaintRatio(painter), 1.5);
    painter.rotate(30); // no single ratio: the device's own
    EXPECT_EQ(PaintRatio(painter), 2.0);
  }
}

QImage Render(double ratio, int kind = SchemeNone)
{
  QImage image;
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(60, 125, 210)), kind, ratio);
  return image;
}

TEST(RenderWheelAtRatio, MakesTheDeviceSizeWithItsRatioAndReusesTheBuffer)
{
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    QImage image = Render(ratio);
    EXPECT_EQ(image.size(), DeviceSize(QSize(WheelWidth, WheelHeight), ratio)) << ratio;
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    const uchar* buffer = image.constBits();
    RenderWheel(image, ComputeSchemeColors(MakeColorRef(255, 0, 0)), SchemeTriadic, ratio);
    EXPECT_EQ(image.constBits(), buffer) << ratio;
  }
  // A buffer made for one ratio is replaced for another.
  QImage image = Render(1.0);
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(60, 125, 210)), SchemeNone, 2.0);
  EXPECT_EQ(image, Render(2.0));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

/// The pixel whose whole square lies at `radius` in direction `degrees`.
QPoint PixelAt(double degrees, double radius)
{
  const double radians = degrees * std::numbers::pi / 180.0;
  return {int(std::floor(121 + radius * std::cos(radians))),
          int(std::floor(121 - radius * std::sin(radians)))};
}

TEST(RenderWheelAtRatio, EveryDevicePixelOfALogicalPixelShowsTheColorTheHitTestTakes)
{
  const SchemeColorArray colors = ComputeSchemeColors(MakeColorRef(60, 125, 210));
  for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
    const QImage image = Render(ratio);
    for (int index = 1; index <= 16; ++index) {
      const double direction =
          index <= 12 ? 120 + 30 * (index - 1) + 15 : (index == 16 ? 45 : 135 + 90 * (index - 13));
      const QPoint point = PixelAt(direction, index <= 12 ? 90 : 30);
      ASSERT_EQ(WheelHitTest(point.x(), point.y()), WheelHit::AtIndex(index));
      const QRgb expected =
          qRgb(RedOf(colors[std::size_t(index - 1)]), GreenOf(colors[std::size_t(index - 1)]),
               BlueOf(colors[std::size_t(index - 1)]));
      const int left = DeviceExtent(point.x(), ratio);
      const int top = DeviceExtent(point.y(), ratio);
      for (int y = top; y < DeviceExtent(point.y() + 1, ratio); ++y)
        for (int x = left; x < DeviceExtent(point.x() + 1, ratio); ++x)
          EXPECT_EQ(image.pixel(x, y), expected) << "index " << index << " at " << ratio;
    }
  }
}

/// Mean of each 2 x 2 block: a picture made at ratio 2 brought back to logical pixels.
QImage Halved(const QImage& image)
{
  QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      int red = 0, green = 0, blue = 0;
      for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb pixel = image.pixel(2 * x + offset.x(), 2 * y + offset.y());
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
      }
      half.setPixel(x, y, qRgb(red / 4, green / 4, blue / 4));
    }
  }
  return half;
}

TEST(RenderWheelAtRatio, AtTwoItIsTheSameWheelWithEdgesOnDevicePixels)
{
  for (const int kind : {int(SchemeNone), int(SchemeMonochromatic), int(SchemeTetrad)}) {
    const QImage fine = Render(2.0, kind);
    const QImage logical = Render(1.0, kind);
    // Brought back to logical pixels it is the wheel of ratio 1, apart from edge pixels that the finer
    // rasterization shades a little differently (a few hundred of the rims' and separators' pixels).
    const QImage half = Halved(fine);
    int differing = 0;
    for (int y = 0; y < half.height(); ++y) {
      for (int x = 0; x < half.width(); ++x) {
        const QRgb a = half.pixel(x, y);
        const QRgb b = logical.pixel(x, y);
        if (std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48 ||
            std::abs(qBlue(a) - qBlue(b)) > 48)
          ++differing;
      }
    }
    EXPECT_LT(differing, 400) << "kind "
                              << kind; // of 57 838; a wheel off by one logical pixel differs in thousands
    // And it is not the logical picture doubled: within the 2 x 2 blocks of the edges the device pixels
    // differ (doubling leaves every block one color).
    int mixed = 0;
    for (int y = 0; y + 1 < fine.height(); y += 2) {
      for (int x = 0; x + 1 < fine.width(); x += 2) {
        const QRgb corner = fine.pixel(x, y);
        if (fine.pixel(x + 1, y) != corner || fine.pixel(x, y + 1) != corner ||
            fine.pixel(x + 1, y + 1) != corner)
          ++mixed;
      }
    }
    EXPECT_GT(mixed, 1500) << "kind " << kind;
  }
}

TEST(RenderWheelAtRatio, ArrowsStayBlackAtTheirTipsAndTheArcKeepsItsColor)
{
  const QImage tetrad = Render(2.0, SchemeTetrad);
  for (const QPoint tip : {QPoint(71, 71), QPoint(70, 170), QPoint(170, 170), QPoint(170, 72)})
    EXPECT_EQ(tetrad.pixel(2 * tip + QPoint(1, 1)), qRgb(0, 0, 0)) << tip.x() << "," << tip.y();
  const QImage none = Render(2.0, SchemeNone);
  EXPECT_EQ(none.pixel(2 * QPoint(170, 170) + QPoint(1, 1)), qRgb(255, 255, 255));
  const QImage mono = Render(2.0, SchemeMonochromatic);
  EXPECT_EQ(mono.pixel(2 * 121, 2 * (121 - 56) + 1), qRgb(212, 207, 199)); // the arc at the top
  EXPECT_EQ(none.pixel(2 * 121, 2 * (121 - 56) + 1), qRgb(255, 255, 255));
}

} // namespace
