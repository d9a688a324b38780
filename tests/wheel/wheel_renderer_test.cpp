#include "wheel/scheme_colors.h"
#include "wheel/wheel_geometry.h"
#include "wheel/wheel_renderer.h"

#include <QSaveFile>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Grey = 0xFFCCCCCC;

QRgb Opaque(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QImage Render(ColorRef color, int kind)
{
  QImage image;
  RenderWheel(image, ComputeSchemeColors(color), kind);
  return image;
}

/// Pixel whose whole square lies at `radius` in direction `degrees` (counter-clockwise from 3 o'clock).
QPoint PixelAt(double degrees, double radius)
{
  const double radians = degrees * std::numbers::pi / 180.0;
  return QPoint(int(std::floor(121 + radius * std::cos(radians))),
                int(std::floor(121 - radius * std::sin(radians))));
}

TEST(ArrowHeadCorners, MainArrowOfTheWheel)
{
  const auto corners = ArrowHeadCorners(74, 74, 71, 71, 5);
  EXPECT_EQ(corners[0], QPoint(71, 71));
  EXPECT_EQ(corners[1], QPoint(71, 79)); // size * 0.7071 = 3.54 rounds to 4
  EXPECT_EQ(corners[2], QPoint(79, 71));
}

TEST(ArrowHeadCorners, StraightAndSlantedShafts)
{
  struct Case
  {
    int X1, Y1, X2, Y2, Size;
    QPoint P1, P2;
  };
  const Case cases[] = {
      {0, 0, 10, 0, 5, QPoint(5, -5), QPoint(5, 5)},   // pointing right
      {10, 10, 10, 0, 4, QPoint(6, 4), QPoint(14, 4)}, // pointing up
      {0, 0, 3, 4, 5, QPoint(4, -3), QPoint(-4, 3)},   // 3-4-5: offsets exact
      {0, 0, -6, -8, 10, QPoint(-8, 6), QPoint(8, -6)},
      {166, 166, 170, 170, 5, QPoint(170, 162), QPoint(162, 170)},
  };
  for (const Case& c : cases) {
    const auto corners = ArrowHeadCorners(c.X1, c.Y1, c.X2, c.Y2, c.Size);
    EXPECT_EQ(corners[0], QPoint(c.X2, c.Y2));
    EXPECT_EQ(corners[1], c.P1) << c.X1 << "," << c.Y1 << " -> " << c.X2 << "," << c.Y2;
    EXPECT_EQ(corners[2], c.P2) << c.X1 << "," << c.Y1 << " -> " << c.X2 << "," << c.Y2;
  }
}

TEST(ArrowHeadCorners, ZeroLengthShaftCollapsesToTheTip)
{
  const auto corners = ArrowHeadCorners(7, 9, 7, 9, 5);
  for (const QPoint& corner : corners)
    EXPECT_EQ(corner, QPoint(7, 9));
}

TEST(DrawArrow, SolidHeadAndShaftClippedToTheCanvas)
{
  QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(White);
  DrawArrow(canvas, 2, 10, 15, 10, 5, false, Black);
  for (int x = 2; x <= 15; ++x)
    EXPECT_EQ(canvas.pixel(x, 10), Black) << x;
  // Head corners (10, 5), (10, 15) and every row between them reaches from x = 10 towards the tip.
  EXPECT_EQ(canvas.pixel(10, 5), Black);
  EXPECT_EQ(canvas.pixel(10, 15), Black);
  EXPECT_EQ(canvas.pixel(12, 8), Black);
  EXPECT_EQ(canvas.pixel(9, 5), White);
  EXPECT_EQ(canvas.pixel(16, 10), White);

  QImage filled = canvas.copy();
  canvas.fill(White);
  DrawArrow(canvas, 2, 10, 15, 10, 5, false, Black);
  filled.fill(White);
  DrawArrow(filled, 2, 10, 15, 10, 5, true, Black);
  EXPECT_EQ(canvas, filled); // the head is already solid: the fill finds only border color

  QImage small(4, 4, QImage::Format_ARGB32_Premultiplied);
  small.fill(White);
  DrawArrow(small, -10, -10, 30, 30, 8, true, Black); // mostly outside: must not write out of bounds
  EXPECT_EQ(small.pixel(2, 2), Black);
  DrawArrow(small, 5000, 5000, 90000, 90000, 100000, true, Black); // far away: nothing, no huge buffers
  EXPECT_EQ(small.pixel(0, 3), White);

  QImage narrow(12, 12, QImage::Format_RGB888); // 24-bit: must not be written as 32-bit pixels
  narrow.fill(Qt::white);
  DrawArrow(narrow, 1, 6, 10, 6, 3, false, Black);
  EXPECT_EQ(narrow.pixel(5, 6), Black);
  EXPECT_EQ(narrow.pixel(11, 11), White);
}

TEST(DrawAliasedLine, LeavesOutTheEndPoint)
{
  QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(White);
  DrawAliasedLine(canvas, QPoint(1, 1), QPoint(5, 1), Black);
  for (int x = 1; x <= 4; ++x)
    EXPECT_EQ(canvas.pixel(x, 1), Black);
  EXPECT_EQ(canvas.pixel(5, 1), White);
}

TEST(SchemeArrows, TipsSitInTheWhiteDiscPointingAtTheirSegments)
{
  const int counts[SchemeKindCount] = {1, 1, 3, 2, 1, 1, 3, 4, 3};
  for (int kind = 0; kind < SchemeKindCount; ++kind) {
    const auto arrows = SchemeArrows(kind);
    ASSERT_EQ(int(arrows.size()), counts[kind]) << "kind " << kind;
    EXPECT_EQ(arrows[0].Segment, 1);
    for (const WheelArrow& arrow : arrows) {
      const double dx = arrow.To.x() - 121.0;
      const double dy = 121.0 - arrow.To.y();
      double direction = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      if (direction < 0)
        direction += 360.0;
      const double start = std::fmod(120.0 + 30.0 * (arrow.Segment - 1), 360.0);
      EXPECT_GE(direction, start) << "kind " << kind << " segment " << arrow.Segment;
      EXPECT_LT(direction, start + 30.0) << "kind " << kind << " segment " << arrow.Segment;
      const double tipDistance = PointDistance(WheelCenter, arrow.To);
      EXPECT_GT(tipDistance, 60.0);
      EXPECT_LT(tipDistance, 72.0); // at most on the disc's rim
      // The shaft points outwards.
      EXPECT_LT(PointDistance(WheelCenter, arrow.From), tipDistance);
    }
  }
  EXPECT_EQ(SchemeArrows(42).size(), 1u);
}

TEST(RenderWheel, ShowsEachColorWhereTheHitTestFindsIt)
{
  const ColorRef color = MakeColorRef(60, 125, 210);
  const SchemeColorArray colors = ComputeSchemeColors(color);
  QImage image;
  RenderWheel(image, colors, SchemeNone);
  ASSERT_EQ(image.size(), QSize(242, 239));
  ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);

  for (int segment = 1; segment <= 12; ++segment) {
    const QPoint p = PixelAt(120 + 30 * (segment - 1) + 15, 90);
    ASSERT_EQ(WheelHitTest(p.x(), p.y()), WheelHit::AtIndex(segment));
    EXPECT_EQ(image.pixel(p), Opaque(colors[std::size_t(segment - 1)])) << "segment " << segment;
  }
  const int quadrantMiddle[] = {135, 225, 315, 45};
  for (int q = 0; q < 4; ++q) {
    const QPoint p = PixelAt(quadrantMiddle[q], 30);
    ASSERT_EQ(WheelHitTest(p.x(), p.y()), WheelHit::AtIndex(13 + q));
    EXPECT_EQ(image.pixel(p), Opaque(colors[std::size_t(12 + q)])) << "quadrant " << 13 + q;
  }
  EXPECT_EQ(image.pixel(PixelAt(100, 60)), White);  // white disc between quadrants and ring
  EXPECT_EQ(image.pixel(121, 9), White);            // outer white rim (radius 111.5)
  EXPECT_EQ(image.pixel(121, 10), Black);           // black rim (radius 110.5)
  EXPECT_EQ(image.pixel(121, 121 - 72 + 0), Black); // the disc's black edge (radius 71.5)
  EXPECT_EQ(image.pixel(71, 71), Black);            // the main arrow's tip
  EXPECT_EQ(image.pixel(170, 170), White);          // no complement arrow without a scheme
}

TEST(RenderWheel, CheckerboardCornersAndCutCells)
{
  const QImage image = Render(MakeColorRef(60, 125, 210), SchemeNone);
  EXPECT_EQ(image.pixel(0, 0), White);
  EXPECT_EQ(image.pixel(4, 4), White);
  EXPECT_EQ(image.pixel(5, 0), Grey);
  EXPECT_EQ(image.pixel(0, 5), Grey);
  EXPECT_EQ(image.pixel(241, 0), White); // column 48: even
  EXPECT_EQ(image.pixel(0, 238), Grey);  // row 47: odd
  EXPECT_EQ(image.pixel(241, 238), Grey);
}

TEST(RenderWheel, SchemesAddTheirArrowsAndTheMonochromaticArc)
{
  const ColorRef color = MakeColorRef(60, 125, 210);
  const QImage none = Render(color, SchemeNone);
  EXPECT_EQ(Render(color, SchemeAlternateComplement), none);
  EXPECT_EQ(Render(color, SchemeDoubleComplement), none);
  EXPECT_EQ(Render(color, 99), none);

  const QImage complementary = Render(color, SchemeComplementary);
  EXPECT_EQ(complementary.pixel(170, 170), Black);
  EXPECT_EQ(complementary.pixel(168, 168), Black);

  const QImage tetrad = Render(color, SchemeTetrad);
  for (const QPoint tip : {QPoint(70, 170), QPoint(170, 170), QPoint(170, 72)})
    EXPECT_EQ(tetrad.pixel(tip), Black);

  const QImage mono = Render(color, SchemeMonochromatic);
  const QRgb arc = qRgb(212, 207, 199);
  EXPECT_EQ(mono.pixel(160, 82), arc); // tick start
  EXPECT_EQ(mono.pixel(82, 82), arc);
  EXPECT_EQ(none.pixel(160, 82), White);
  // The arc passes over the top of the disc at radius 56.
  const QRgb top = mono.pixel(121, 121 - 56);
  EXPECT_NE(top, White);
  EXPECT_EQ(none.pixel(121, 121 - 56), White);
}

TEST(RenderWheel, RedrawsIntoTheSameBuffer)
{
  QImage image;
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(255, 0, 0)), SchemeNone);
  const uchar* buffer = image.constBits();
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(0, 0, 255)), SchemeTriadic);
  EXPECT_EQ(image.constBits(), buffer);
  EXPECT_EQ(image, Render(MakeColorRef(0, 0, 255), SchemeTriadic)); // nothing of the old wheel is left

  QImage wrongSize(10, 10, QImage::Format_RGB32);
  RenderWheel(wrongSize, ComputeSchemeColors(MakeColorRef(0, 0, 255)), SchemeTriadic);
  EXPECT_EQ(wrongSize, image);
}

/// Pictures checked by eye once and stored; the rasterizer's edge pixels may move a little between Qt
/// versions, so only a handful of clearly different pixels are tolerated.
class WheelReference : public ::testing::TestWithParam<int>
{
};

TEST_P(WheelReference, MatchesStoredPicture)
{
  const int kind = GetParam();
  const QImage image = Render(MakeColorRef(60, 125, 210), kind);
  const QString path = QStringLiteral(PIGMENTRA_TEST_DATA "/wheel_kind%1.png").arg(kind);
  if (qEnvironmentVariableIsSet("PIGMENTRA_WRITE_WHEEL_REFERENCES")) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.convertToFormat(QImage::Format_RGB32).save(&file, "PNG"));
    ASSERT_TRUE(file.commit());
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  const QImage reference = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(reference.isNull()) << path.toStdString();
  ASSERT_EQ(reference.size(), image.size());
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, y);
      const QRgb b = reference.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
          std::abs(qBlue(a) - qBlue(b)) > 8)
        ++differing;
    }
  }
  EXPECT_LE(differing, 5) << "kind " << kind;
}

INSTANTIATE_TEST_SUITE_P(ArrowSchemes, WheelReference,
                         ::testing::Values(SchemeNone, SchemeAnalogous, SchemeComplementary,
                                           SchemeMonochromatic, SchemeSplitComplementary, SchemeTetrad,
                                           SchemeTriadic));

} // namespace
