#include "wheel/wheel_geometry.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double Pi = std::numbers::pi;

/// Direction of (x, y) seen from the center, counter-clockwise from 3 o'clock on screen, rounded to whole
/// degrees (ties to even), 0..360. Points straight above or below the center give 90, which is a dead
/// zone of both the ring and the quadrants, so it does not matter that "below" is not 270.
int RoundedDirection(int x, int y)
{
  const int cx = WheelCenter.x();
  const int cy = WheelCenter.y();
  double theta = LineAngle(QPoint(cx + 79, cy), WheelCenter, QPoint(x, y)) * 180.0 / Pi;
  if (x < cx && y < cy)
    theta = 180.0 - theta;
  else if (x < cx && y > cy)
    theta = theta + 180.0;
  else if (x > cx && y > cy)
    theta = 360.0 - theta;
  return int(std::nearbyint(theta));
}

} // namespace

WheelHit WheelHitTest(int x, int y)
{
  const double distance = PointDistance(WheelCenter, QPoint(x, y));
  if (distance > 5.0 && distance < 50.0) {
    const int angle = RoundedDirection(x, y);
    int quarter = angle / 90;
    const int within = angle % 90;
    if (within < 1 || within > 88)
      return WheelHit::OnBoundary();
    if (quarter < 1)
      quarter = 4;
    return WheelHit::AtIndex(quarter + 12);
  }
  if (distance > 73.0 && distance < 109.0) {
    const int angle = RoundedDirection(x, y);
    int segment = angle / 30 - 3;
    const int within = angle % 30;
    if (within < 1 || within > 28)
      return WheelHit::OnBoundary();
    if (segment < 1)
      segment += 12;
    return WheelHit::AtIndex(segment);
  }
  return WheelHit::OutsideAll();
}

namespace {

// Radii of the parts a click takes (exclusive limits of the hit test).
constexpr double QuadrantInner = 5.0;
constexpr double QuadrantOuter = 50.0;
constexpr double RingInner = 73.0;
constexpr double RingOuter = 109.0;

bool IsQuadrant(int index)
{
  return index >= 13 && index <= 16;
}

/// The ring segment whose 30 degrees hold `degrees` (not on a division).
int SegmentAtAngle(double degrees)
{
  int segment = int(std::floor(degrees / 30.0)) - 3;
  if (segment < 1)
    segment += 12;
  return segment;
}

/// The quadrant whose quarter holds `degrees` (not on a division).
int QuadrantAtAngle(double degrees)
{
  const int quarter = int(std::floor(degrees / 90.0));
  return quarter < 1 ? 16 : quarter + 12;
}

} // namespace

double WheelIndexMiddleAngle(int index)
{
  if (IsQuadrant(index))
    return index == 16 ? 45.0 : 45.0 + 90.0 * (index - 12);
  if (index < 1 || index > 12)
    index = 1;
  return std::fmod(135.0 + 30.0 * (index - 1), 360.0);
}

int WheelStepFrom(int index, WheelStep step)
{
  if (index < 1 || index > 16)
    return 1;
  const double middle = WheelIndexMiddleAngle(index);
  if (IsQuadrant(index)) {
    switch (step) {
    case WheelStep::CounterClockwise:
      return QuadrantAtAngle(std::fmod(middle + 90.0, 360.0));
    case WheelStep::Clockwise:
      return QuadrantAtAngle(std::fmod(middle + 270.0, 360.0));
    case WheelStep::Outward:
      return SegmentAtAngle(middle);
    case WheelStep::Inward:
      return index;
    }
    return index;
  }
  switch (step) {
  case WheelStep::CounterClockwise:
    return index % 12 + 1;
  case WheelStep::Clockwise:
    return index == 1 ? 12 : index - 1;
  case WheelStep::Outward:
    return index;
  case WheelStep::Inward:
    return QuadrantAtAngle(middle);
  }
  return index;
}

QPoint WheelIndexCentre(int index)
{
  const double radius =
      IsQuadrant(index) ? (QuadrantInner + QuadrantOuter) / 2.0 : (RingInner + RingOuter) / 2.0;
  const double radians = WheelIndexMiddleAngle(index) * Pi / 180.0;
  return {WheelCenter.x() + int(std::lround(radius * std::cos(radians))),
          WheelCenter.y() - int(std::lround(radius * std::sin(radians)))};
}

QRect WheelIndexBounds(int index)
{
  // The bounds of the part's corners at its inner and outer radius and of its outer rim's middle; a
  // quarter's inner corner is the centre.
  const bool quadrant = IsQuadrant(index);
  const double inner = quadrant ? 0.0 : RingInner;
  const double outer = quadrant ? QuadrantOuter : RingOuter;
  const double half = quadrant ? 45.0 : 15.0;
  const double middle = WheelIndexMiddleAngle(index);
  std::optional<QRectF> bounds;
  for (const double degrees : {middle - half, middle, middle + half}) {
    const double radians = degrees * Pi / 180.0;
    for (const double radius : {inner, outer}) {
      const QPointF point(WheelCenter.x() + radius * std::cos(radians),
                          WheelCenter.y() - radius * std::sin(radians));
      if (!bounds)
        bounds = QRectF(point, point);
      bounds->setLeft(std::min(bounds->left(), point.x()));
      bounds->setRight(std::max(bounds->right(), point.x()));
      bounds->setTop(std::min(bounds->top(), point.y()));
      bounds->setBottom(std::max(bounds->bottom(), point.y()));
    }
  }
  return bounds->toAlignedRect();
}
