#pragma once

#include <QPoint>

// Distances and angles between integer points of a picture, shared by the hit tests of the wheel and
// the honeycomb.

/// Euclidean distance between two integer points, in pixels.
double PointDistance(QPoint p, QPoint q);

/// Angle in radians (0..pi/2) between the line through a and b and the line through b and c.
/// A degenerate line (a == b or b == c) has no direction; the result is then 0 instead of a division by
/// zero. Rounding noise that pushes the cosine past 1 is clamped, so the result is never NaN.
double LineAngle(QPoint a, QPoint b, QPoint c);
