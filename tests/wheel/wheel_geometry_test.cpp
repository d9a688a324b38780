#include "wheel/wheel_geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(PointDistance, IsEuclidean)
{
  EXPECT_DOUBLE_EQ(PointDistance(QPoint(0, 0), QPoint(3, 4)), 5.0);
  EXPECT_DOUBLE_EQ(PointDistance(QPoint(-3, 10), QPoint(-3, 10)), 0.0);
  EXPECT_DOUBLE_EQ(PointDistance(QPoint(121, 121), QPoint(50, 50)), std::sqrt(2.0 * 71 * 71));
}

TEST(LineAngle, FoldsIntoZeroToRightAngle)
{
  const QPoint a(200, 121);
  const QPoint b(121, 121);
  const double degree = std::numbers::pi / 180.0;
  EXPECT_NEAR(LineAngle(a, b, QPoint(221, 121)), 0.0, 1e-12);
  EXPECT_NEAR(LineAngle(a, b, QPoint(21, 121)), 0.0, 1e-12); // opposite direction folds to 0
  EXPECT_NEAR(LineAngle(a, b, QPoint(121, 50)), 90 * degree, 1e-12);
  EXPECT_NEAR(LineAngle(a, b, QPoint(50, 50)), 45 * degree, 1e-12);
  EXPECT_NEAR(LineAngle(a, b, QPoint(192, 50)), 45 * degree, 1e-12);
}

TEST(LineAngle, DegenerateLinesGiveZeroInsteadOfNaN)
{
  EXPECT_EQ(LineAngle(QPoint(5, 5), QPoint(5, 5), QPoint(9, 1)), 0.0);
  EXPECT_EQ(LineAngle(QPoint(9, 1), QPoint(5, 5), QPoint(5, 5)), 0.0);
  EXPECT_EQ(LineAngle(QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)), 0.0);
}

struct HitCase
{
  int X, Y;
  WheelHit Expected;
};

TEST(WheelHitTest, KnownPoints)
{
  const HitCase cases[] = {
      {71, 71, WheelHit::OutsideAll()},   // white disc
      {50, 50, WheelHit::AtIndex(1)},     // 135 degrees on the ring
      {200, 121, WheelHit::OnBoundary()}, // on the division at 0 degrees
      {200, 119, WheelHit::AtIndex(9)},   // 1.45 degrees rounds to 1
      {200, 123, WheelHit::OnBoundary()}, // 358.55 rounds to 359: the degree before the division
      {121, 100, WheelHit::OnBoundary()}, // straight above: between quadrants 13 and 16
      {125, 100, WheelHit::AtIndex(16)},  // 79.2 degrees
      {121, 121, WheelHit::OutsideAll()}, // the center itself
      {121, 140, WheelHit::OnBoundary()}, // straight below counts as 90 too: still a division
      {21, 121, WheelHit::OnBoundary()},  // straight left on the ring
      // Exactly on the limits of the two rings (3-4-5 style integer distances) and just inside them.
      {124, 117, WheelHit::OutsideAll()}, // d = 5
      {124, 116, WheelHit::AtIndex(16)},  // d = 5.83, 59 degrees
      {151, 81, WheelHit::OutsideAll()},  // d = 50
      {151, 82, WheelHit::AtIndex(16)},   // d = 49.2
      {169, 66, WheelHit::OutsideAll()},  // d = 73
      {169, 65, WheelHit::AtIndex(10)},   // d = 73.8, 49 degrees
      {181, 30, WheelHit::OutsideAll()},  // d = 109
      {181, 31, WheelHit::AtIndex(10)},   // d = 108.2, 56 degrees
      {-500, -500, WheelHit::OutsideAll()},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(WheelHitTest(c.X, c.Y), c.Expected) << "at (" << c.X << ", " << c.Y << ")";
}

QPoint AtPolar(double degrees, double radius)
{
  const double radians = degrees * std::numbers::pi / 180.0;
  return QPoint(int(std::lround(121 + radius * std::cos(radians))),
                int(std::lround(121 - radius * std::sin(radians))));
}

TEST(WheelHitTest, EverySegmentAndQuadrantByItsMiddleDirection)
{
  for (int segment = 1; segment <= 12; ++segment) {
    const QPoint p = AtPolar(120 + 30 * (segment - 1) + 15, 90);
    EXPECT_EQ(WheelHitTest(p.x(), p.y()), WheelHit::AtIndex(segment)) << "segment " << segment;
  }
  const int quadrantMiddle[] = {135, 225, 315, 45}; // 13, 14, 15, 16
  for (int q = 0; q < 4; ++q) {
    const QPoint p = AtPolar(quadrantMiddle[q], 30);
    EXPECT_EQ(WheelHitTest(p.x(), p.y()), WheelHit::AtIndex(13 + q)) << "quadrant " << 13 + q;
  }
}

TEST(WheelHitTest, DeadZonesAroundRingDivisions)
{
  // Far out on the ring the rounded direction follows the true direction closely, so the degree just
  // before a division and the one on it are dead, the next ones on either side are live.
  struct DirectionCase
  {
    double Degrees;
    WheelHit Expected;
  };
  const DirectionCase cases[] = {
      {120.0, WheelHit::OnBoundary()}, {119.0, WheelHit::OnBoundary()}, {121.0, WheelHit::AtIndex(1)},
      {118.0, WheelHit::AtIndex(12)},  {149.0, WheelHit::OnBoundary()}, {148.0, WheelHit::AtIndex(1)},
      {150.0, WheelHit::OnBoundary()}, {151.0, WheelHit::AtIndex(2)},
  };
  for (const DirectionCase& c : cases) {
    // Radius 100 moves a point 1.7 pixels per degree; search the pixel whose rounded direction is exact.
    const double radians = c.Degrees * std::numbers::pi / 180.0;
    const QPointF target(121 + 100 * std::cos(radians), 121 - 100 * std::sin(radians));
    const QPoint p = target.toPoint();
    EXPECT_EQ(WheelHitTest(p.x(), p.y()), c.Expected) << c.Degrees << " degrees at " << p.x() << "," << p.y();
  }
}

TEST(WheelHitTest, EveryPixelInAndAroundTheWheelGivesAValidAnswer)
{
  int indexHits = 0;
  for (int y = -40; y < 280; ++y) {
    for (int x = -40; x < 282; ++x) {
      const WheelHit hit = WheelHitTest(x, y);
      const double d = PointDistance(QPoint(121, 121), QPoint(x, y));
      const bool onRing = d > 73 && d < 109;
      const bool onQuadrants = d > 5 && d < 50;
      switch (hit.Kind) {
      case WheelHitKind::Index:
        ++indexHits;
        ASSERT_TRUE(onRing || onQuadrants) << x << "," << y;
        ASSERT_EQ(onRing, hit.Index >= 1 && hit.Index <= 12) << x << "," << y;
        ASSERT_EQ(onQuadrants, hit.Index >= 13 && hit.Index <= 16) << x << "," << y;
        break;
      case WheelHitKind::Boundary:
        ASSERT_TRUE(onRing || onQuadrants) << x << "," << y;
        ASSERT_EQ(hit.Index, 0);
        break;
      case WheelHitKind::Outside:
        ASSERT_FALSE(onRing || onQuadrants) << x << "," << y;
        ASSERT_EQ(hit.Index, 0);
        break;
      }
    }
  }
  EXPECT_GT(indexHits, 20000); // the dead zones are thin: most of the two rings react
}

} // namespace
