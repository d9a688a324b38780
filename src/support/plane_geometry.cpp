#include "support/plane_geometry.h"

#include <algorithm>
#include <cmath>

double PointDistance(QPoint p, QPoint q)
{
  const double dx = double(p.x()) - double(q.x());
  const double dy = double(p.y()) - double(q.y());
  return std::sqrt(dx * dx + dy * dy);
}

double LineAngle(QPoint a, QPoint b, QPoint c)
{
  const QPoint first = a - b;
  const QPoint second = b - c;
  const double lengths = PointDistance(a, b) * PointDistance(b, c);
  if (lengths == 0.0)
    return 0.0;
  const double dot = double(first.x()) * second.x() + double(first.y()) * second.y();
  return std::acos(std::min(1.0, std::abs(dot) / lengths));
}
