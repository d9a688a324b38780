#include "support/picture_ratio.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Ratios come from scale factors such as 1.25 or 1.5 multiplied by whole sizes; a product that lands a
// hair above a whole number must not add a device pixel.
constexpr double Tolerance = 1e-6;

} // namespace

double ValidPictureRatio(double ratio)
{
  if (!std::isfinite(ratio))
    return 1.0;
  return std::clamp(ratio, MinPictureRatio, MaxPictureRatio);
}

double PaintRatio(const QPainter& painter)
{
  const QTransform transform = painter.deviceTransform();
  if (transform.type() <= QTransform::TxScale && transform.m11() > 0)
    return ValidPictureRatio(transform.m11());
  const QPaintDevice* device = painter.device();
  return ValidPictureRatio(device != nullptr ? device->devicePixelRatio() : 1.0);
}

bool SameRatio(double a, double b)
{
  return std::abs(a - b) < Tolerance;
}

int DeviceExtent(int logical, double ratio)
{
  return std::max(0, int(std::ceil(double(logical) * ValidPictureRatio(ratio) - Tolerance)));
}

QSize DeviceSize(QSize logical, double ratio)
{
  return {DeviceExtent(logical.width(), ratio), DeviceExtent(logical.height(), ratio)};
}

QImage NewDeviceImage(QSize logical, double ratio, QImage::Format format)
{
  QImage image(DeviceSize(logical, ratio), format);
  image.setDevicePixelRatio(ValidPictureRatio(ratio));
  return image;
}

int LogicalPixelOf(int device, double ratio)
{
  return int(std::floor(double(device) / ValidPictureRatio(ratio) + Tolerance));
}
