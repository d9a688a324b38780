#pragma once

#include "support/plane_geometry.h"

#include <QPoint>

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
