#include "wheel/wheel_layers.h"

#include "support/picture_ratio.h"
#include "wheel/wheel_renderer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

namespace {

constexpr QPointF Center(121.0, 121.0);
constexpr double RingRadius = 110;
constexpr double QuadrantRadius = 50;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb CheckerGrey = 0xFFCCCCCC;
constexpr QRgb ArcColor = 0xFFD4CFC7; // (212, 207, 199): a quiet mark that does not compete with the ring
// One-pixel strokes are centered on pixel centers, so the straight separators and the arc cover whole
// pixels instead of smearing over two half-lit rows; fills keep their edges on pixel borders, so the
// quadrants meet without a seam.
constexpr double StrokeOffset = 0.5;

QRectF CircleBox(double radius)
{
  return QRectF(Center.x() - radius, Center.y() - radius, 2 * radius, 2 * radius);
}

/// A work picture of the wheel's device pixels at `ratio`. Its own device pixel ratio stays 1 while the
/// layers are built: the painters scale explicitly (BeginLogical) and the pixel loops count device pixels.
QImage NewImage(double ratio)
{
  return QImage(DeviceSize(QSize(WheelWidth, WheelHeight), ratio), QImage::Format_ARGB32_Premultiplied);
}

/// A painter that draws in the wheel's logical pixels on a picture of any ratio. At ratio 1 no scale is
/// set at all, so the picture stays exactly what it has always been.
void BeginLogical(QPainter& painter, double ratio)
{
  painter.setRenderHint(QPainter::Antialiasing);
  if (!SameRatio(ratio, 1.0))
    painter.scale(ratio, ratio);
}

/// 5 x 5 checkerboard (white where column + row is even) and the two rims: all that lies under the ring.
/// Each device pixel takes the cell of the logical pixel it lies in, so the cells keep sharp edges.
QImage BuildBackground(double ratio)
{
  QImage image = NewImage(ratio);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int row = LogicalPixelOf(y, ratio) / 5;
    for (int x = 0; x < image.width(); ++x)
      line[x] = ((LogicalPixelOf(x, ratio) / 5 + row) % 2 == 0) ? White : CheckerGrey;
  }
  QPainter painter(&image);
  BeginLogical(painter, ratio);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(White));
  painter.drawEllipse(CircleBox(113));
  painter.setBrush(QColor(Black));
  painter.drawEllipse(CircleBox(111));
  return image;
}

/// The twelve separators and the middle disc with its black edge, on a transparent layer.
QImage BuildOverlay(double ratio)
{
  QImage image = NewImage(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  BeginLogical(painter, ratio);
  painter.setPen(QPen(QColor(Black), 1.0));
  for (int boundary = 0; boundary < 12; ++boundary) {
    const double angle = boundary * 30.0 * std::numbers::pi / 180.0;
    // The end points are cut towards zero, so they sit on the black rim.
    const int endX = 121 + int(std::trunc(111.0 * std::cos(angle)));
    const int endY = 121 - int(std::trunc(111.0 * std::sin(angle)));
    painter.drawLine(QPointF(Center.x() + StrokeOffset, Center.y() + StrokeOffset),
                     QPointF(endX + StrokeOffset, endY + StrokeOffset));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(Black));
  painter.drawEllipse(CircleBox(72));
  painter.setBrush(QColor(White));
  painter.drawEllipse(CircleBox(71));
  return image;
}

/// Coverage of one pie (degrees counter-clockwise from 3 o'clock) as the alpha of a white fill.
QImage PieCoverage(double ratio, double radius, int startDegrees, int spanDegrees)
{
  QImage image = NewImage(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  BeginLogical(painter, ratio);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(White));
  painter.drawPie(CircleBox(radius), startDegrees * 16, spanDegrees * 16);
  return image;
}

WheelLayers BuildLayers(double ratio)
{
  WheelLayers layers;
  layers.Ratio = ratio;
  const QImage background = BuildBackground(ratio);
  const QImage overlay = BuildOverlay(ratio);

  QImage plain = background.copy();
  {
    QPainter painter(&plain);
    painter.drawImage(0, 0, overlay);
  }
  QImage withArc = plain.copy();
  {
    QPainter painter(&withArc);
    BeginLogical(painter, ratio);
    painter.setPen(QPen(QColor(ArcColor), 1.0));
    painter.drawArc(CircleBox(56).translated(StrokeOffset, StrokeOffset), 45 * 16, 90 * 16);
  }

  std::array<QImage, 16> coverage;
  for (int k = 0; k < 12; ++k)
    coverage[std::size_t(k)] = PieCoverage(ratio, RingRadius, (120 + 30 * k) % 360, 30);
  constexpr std::array<int, 4> quadrantStart{90, 180, 270, 0}; // entries 13, 14, 15, 16
  for (std::size_t q = 0; q < 4; ++q)
    coverage[12 + q] = PieCoverage(ratio, QuadrantRadius, quadrantStart[q], 90);

  const auto stride = static_cast<int>(plain.bytesPerLine() / 4);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      WheelLayerPixel pixel{};
      pixel.Offset = std::uint32_t(y * stride + x);
      pixel.Under = background.pixel(x, y);
      pixel.Over = reinterpret_cast<const QRgb*>(overlay.constScanLine(y))[x];
      // Where the disc or a separator covers fully, the ring beneath cannot show.
      const bool ringVisible = qAlpha(pixel.Over) < 255;
      for (std::size_t k = 0; k < coverage.size(); ++k) {
        const int alpha = qAlpha(reinterpret_cast<const QRgb*>(coverage[k].constScanLine(y))[x]);
        if (alpha == 0)
          continue;
        const WheelCover cover{std::uint8_t(k), std::uint8_t(alpha)};
        if (k < 12 && ringVisible && pixel.BeforeCount < pixel.Before.size())
          pixel.Before[pixel.BeforeCount++] = cover;
        else if (k >= 12 && pixel.AfterCount < pixel.After.size())
          pixel.After[pixel.AfterCount++] = cover;
      }
      if (pixel.BeforeCount == 0 && pixel.AfterCount == 0)
        continue;
      const bool solidRing = pixel.BeforeCount == 1 && pixel.Before[0].Alpha == 255 &&
                             qAlpha(pixel.Over) == 0 && pixel.AfterCount == 0;
      const bool solidQuadrant =
          pixel.BeforeCount == 0 && pixel.AfterCount == 1 && pixel.After[0].Alpha == 255;
      if (solidRing || solidQuadrant) {
        const std::uint8_t index = solidRing ? pixel.Before[0].Index : pixel.After[0].Index;
        WheelSpan* last = layers.Spans.empty() ? nullptr : &layers.Spans.back();
        if (last != nullptr && last->Index == index && last->Offset + last->Length == pixel.Offset &&
            pixel.Offset % std::uint32_t(stride) != 0)
          ++last->Length;
        else
          layers.Spans.push_back({pixel.Offset, 1, index});
        continue;
      }
      if (pixel.BeforeCount == 0) {
        // Only quadrants: start from the finished disc and skip the layer.
        pixel.Under = plain.pixel(x, y);
        pixel.Over = 0;
      }
      layers.Pixels.push_back(pixel);
    }
  }
  for (int y = 0; y < plain.height(); ++y) {
    const auto* plainLine = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    const auto* arcLine = reinterpret_cast<const QRgb*>(withArc.constScanLine(y));
    for (int x = 0; x < plain.width(); ++x)
      if (arcLine[x] != plainLine[x])
        layers.Arc.push_back({std::uint32_t(y * stride + x), arcLine[x]});
  }
  plain.setDevicePixelRatio(ratio);
  layers.Plain = plain;
  return layers;
}

} // namespace

std::shared_ptr<const WheelLayers> CachedWheelLayers(double ratio)
{
  ratio = ValidPictureRatio(ratio);
  // Most recently used first. A handful is plenty: one per screen density the window has been on.
  constexpr std::size_t Kept = 4;
  static std::mutex guard;
  static std::vector<std::shared_ptr<const WheelLayers>> cache;
  const std::lock_guard lock(guard);
  for (std::size_t i = 0; i < cache.size(); ++i) {
    if (SameRatio(cache[i]->Ratio, ratio)) {
      std::rotate(cache.begin(), cache.begin() + std::ptrdiff_t(i), cache.begin() + std::ptrdiff_t(i) + 1);
      return cache.front();
    }
  }
  cache.insert(cache.begin(), std::make_shared<const WheelLayers>(BuildLayers(ratio)));
  if (cache.size() > Kept)
    cache.pop_back();
  return cache.front();
}
