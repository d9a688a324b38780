#pragma once

#include "support/plane_geometry.h"

#include <QPoint>
#include <QRect>

// Geometry of the color wheel: where a pointer position lands on the 242 x 239 wheel picture.

/// The wheel's center in picture pixels; both coordinates come from half the picture width.
inline constexpr QPoint WheelCenter{121, 121};

enum class WheelHitKind
{
  Index,    ///< a SchemeColors entry 1..16 (1..12 ring segments, 13..16 inner quadrants)
  Boundary, ///< on the ring or the quadrants but too near a division between two colors
  Outside   ///< the white disc, the center, the rims or beyond
};

struct WheelHit
{
  WheelHitKind Kind = WheelHitKind::Outside;
  int Index = 0; ///< 1..16 when Kind is Index, otherwise 0

  bool IsIndex() const { return Kind == WheelHitKind::Index; }
  static WheelHit AtIndex(int index) { return {WheelHitKind::Index, index}; }
  static WheelHit OnBoundary() { return {WheelHitKind::Boundary, 0}; }
  static WheelHit OutsideAll() { return {WheelHitKind::Outside, 0}; }
  friend bool operator==(const WheelHit&, const WheelHit&) = default;
};

/// Which wheel color lies under picture pixel (x, y). The ring reacts between 73 and 109 pixels from the
/// center, the quadrants between 5 and 50 (both exclusive); the direction is rounded to whole degrees
/// and the last degree before a division and the degree on it are dead zones, so a click that is not
/// clearly on one color picks none.
WheelHit WheelHitTest(int x, int y);

/// Keyboard steps over the wheel's sixteen colors.
enum class WheelStep
{
  Clockwise,        ///< round the ring or the quadrants, clockwise on screen
  CounterClockwise, ///< round the ring or the quadrants, counter-clockwise on screen
  Outward,          ///< from a quadrant out to the ring segment in the middle of its quarter
  Inward            ///< from a ring segment in to the quadrant its middle direction lies in
};

/// The index 1..16 that `step` leads to from index 1..16. Going round wraps (segment 12 is followed by
/// segment 1 counter-clockwise; quadrant 16 by 13); an outward step on the ring or an inward step on a
/// quadrant stays where it is. Any other index starts from segment 1.
int WheelStepFrom(int index, WheelStep step);

/// Direction in degrees (counter-clockwise from 3 o'clock) of the middle of index 1..16.
double WheelIndexMiddleAngle(int index);

/// A point well inside index 1..16, half way across its ring or quadrant in its middle direction: the
/// hit test gives that index there.
QPoint WheelIndexCentre(int index);

/// The rectangle around the part of the wheel that shows index 1..16 (for assistive technology).
QRect WheelIndexBounds(int index);
