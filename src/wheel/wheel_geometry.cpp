#include "wheel/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
