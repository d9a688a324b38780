#include "pickers/hue_sat_disk.h"

#include "color/conversions.h"
#include "support/picture_ratio.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Outside = -1;

/// Hue and saturation of every pixel of the standard disk, worked out once: a redraw while the user
/// drags only converts colors instead of taking an arctangent and a root per pixel.
struct DiskTable
{
  std::array<std::int16_t, HueSatDiskSize * HueSatDiskSize> Hue{};
  std::array<std::int16_t, HueSatDiskSize * HueSatDiskSize> Saturation{};
};

const DiskTable& StandardDisk()
{
  static const DiskTable table = [] {
    DiskTable result;
    const int radius = HueSatDiskRadius;
    for (int y = 0; y < HueSatDiskSize; ++y) {
      for (int x = 0; x < HueSatDiskSize; ++x) {
        const size_t index = size_t(y * HueSatDiskSize + x);
        const int dx = x - radius;
        const int dy = y - radius;
        if (dx * dx + dy * dy > radius * radius) {
          result.Hue[index] = Outside;
          continue;
        }
        const DiskPoint point = DiskPixelHueSat(x, y, radius);
        result.Hue[index] = std::int16_t(point.Hue);
        result.Saturation[index] = std::int16_t(point.Saturation);
      }
    }
    return result;
  }();
  return table;
}

/// Hue and saturation at each device pixel of the disk made at a ratio other than 1.
struct FineDiskTable
{
  double Ratio = 1.0;
  int Side = 0; ///< device pixels per row and column
  std::vector<std::int16_t> Hue;
  std::vector<std::int16_t> Saturation;
};

/// The hue formula of DiskPixelHueSat for a point (dx, dy) from the centre, in logical pixels.
int HueAt(double dx, double dy)
{
  const int angle = int(RoundHalfEven((std::atan2(dx, dy) / Pi + 1.0) * 180.0));
  int hue = angle + 90;
  if (hue > 360)
    hue -= 360;
  if (hue == 360)
    hue = 0;
  return hue;
}

FineDiskTable BuildFineDisk(double ratio)
{
  FineDiskTable table;
  table.Ratio = ratio;
  table.Side = DeviceExtent(HueSatDiskSize, ratio);
  const std::size_t count = std::size_t(table.Side) * std::size_t(table.Side);
  table.Hue.assign(count, Outside);
  table.Saturation.assign(count, 0);
  const double radius = HueSatDiskRadius;
  for (int y = 0; y < table.Side; ++y) {
    // The centre of the device pixel, in the coordinates in which logical pixel x sits at x.
    const double dy = (y + 0.5) / ratio - 0.5 - radius;
    for (int x = 0; x < table.Side; ++x) {
      const double dx = (x + 0.5) / ratio - 0.5 - radius;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance > radius)
        continue;
      const std::size_t index = std::size_t(y) * std::size_t(table.Side) + std::size_t(x);
      table.Hue[index] = std::int16_t(HueAt(dx, dy));
      table.Saturation[index] = std::int16_t(std::min(255, int(RoundHalfEven(distance * 255.0 / radius))));
    }
  }
  return table;
}

/// The table of the ratio last asked for (and the one before, for a window between two screens).
std::shared_ptr<const FineDiskTable> FineDisk(double ratio)
{
  static std::mutex guard;
  static std::array<std::shared_ptr<const FineDiskTable>, 2> kept;
  const std::lock_guard lock(guard);
  for (const auto& table : kept)
    if (table && SameRatio(table->Ratio, ratio))
      return table;
  kept[1] = kept[0];
  kept[0] = std::make_shared<const FineDiskTable>(BuildFineDisk(ratio));
  return kept[0];
}

void DrawFineDisk(QImage& picture, HsvTriple hsv, QRgb faceColor, double ratio)
{
  const std::shared_ptr<const FineDiskTable> table = FineDisk(ratio);
  const QSize size(table->Side, table->Side);
  if (picture.size() != size || picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  const int value = std::clamp(hsv.V, 0, 255);
  for (int y = 0; y < table->Side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < table->Side; ++x) {
      const std::size_t index = std::size_t(y) * std::size_t(table->Side) + std::size_t(x);
      const int hue = table->Hue[index];
      if (hue == Outside) {
        line[x] = faceColor;
        continue;
      }
      const RgbTriple rgb = HsvToRgb(HsvTriple{hue, table->Saturation[index], value});
      line[x] = qRgb(rgb.Red, rgb.Green, rgb.Blue);
    }
  }
  if (hsv.S == 0 || hsv.H < 0 || hsv.H > 360)
    return;
  // The aliased rings of the picture at ratio 1 cover the pixels around the marker's centre pixel, whose
  // own centre lies half a pixel in from its corner.
  const QPointF centre = QPointF(DiskMarkerCentre(hsv.H, hsv.S)) + QPointF(0.5, 0.5);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawEllipse(centre, 3.0, 3.0);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawEllipse(centre, 2.0, 2.0);
}

} // namespace

DiskPoint DiskPixelHueSat(int x, int y, int radius)
{
  const int dx = x - radius;
  const int dy = y - radius;
  // 180 straight below the centre, 270 to the right, 360 above, 90 to the left; turned by a quarter so
  // that red lies to the right and the hue grows counter-clockwise.
  const int angle = int(RoundHalfEven((std::atan2(double(dx), double(dy)) / Pi + 1.0) * 180.0));
  int hue = angle + 90;
  if (hue > 360)
    hue -= 360;
  if (hue == 360)
    hue = 0;
  const double distance = std::sqrt(double(dx * dx + dy * dy));
  const int saturation = int(RoundHalfEven(distance * 255.0 / radius));
  return {hue, std::min(saturation, 255)};
}

DiskPoint PickOnDisk(int x, int y, int radius)
{
  const int dx = x - radius;
  const int dy = y - radius;
  int hue = int(RoundHalfEven(std::atan2(double(-dy), double(dx)) * 180.0 / Pi + 360.0));
  if (hue < 0)
    hue += 360;
  else if (hue >= 360)
    hue -= 360;
  const long long distance = RoundHalfEven(std::sqrt(double(dx) * dx + double(dy) * dy));
  const int saturation = distance < radius ? int(RoundHalfEven(double(distance * 255) / radius)) : 255;
  return {hue, saturation};
}

QPoint DiskMarkerCentre(int hue, int saturation, int radius)
{
  const double angle = -hue * Pi / 180.0;
  const long long distance = RoundHalfEven(double(saturation * radius) / 255.0);
  return {radius + int(RoundHalfEven(double(distance) * std::cos(angle))),
          radius + int(RoundHalfEven(double(distance) * std::sin(angle)))};
}

void DrawHueSatDisk(QImage& picture, HsvTriple hsv, QRgb faceColor, double ratio)
{
  ratio = ValidPictureRatio(ratio);
  if (!SameRatio(ratio, 1.0))
    return DrawFineDisk(picture, hsv, faceColor, ratio);
  if (picture.size() != QSize(HueSatDiskSize, HueSatDiskSize) ||
      picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = QImage(HueSatDiskSize, HueSatDiskSize, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(1.0);
  const DiskTable& table = StandardDisk();
  const int value = std::clamp(hsv.V, 0, 255);
  for (int y = 0; y < HueSatDiskSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < HueSatDiskSize; ++x) {
      const size_t index = size_t(y * HueSatDiskSize + x);
      const int hue = table.Hue[index];
      if (hue == Outside) {
        line[x] = faceColor;
        continue;
      }
      const RgbTriple rgb = HsvToRgb(HsvTriple{hue, table.Saturation[index], value});
      line[x] = qRgb(rgb.Red, rgb.Green, rgb.Blue);
    }
  }
  if (hsv.S == 0 || hsv.H < 0 || hsv.H > 360)
    return;
  const QPoint centre = DiskMarkerCentre(hsv.H, hsv.S);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawEllipse(QRect(centre.x() - 3, centre.y() - 3, 6, 6));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawEllipse(QRect(centre.x() - 2, centre.y() - 2, 4, 4));
}
