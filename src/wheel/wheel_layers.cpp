#include "wheel/wheel_layers.h"

#include "wheel/wheel_renderer.h"

#include <QPainter>
#include <cmath>
#include <numbers>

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

QImage NewImage()
{
  return QImage(WheelWidth, WheelHeight, QImage::Format_ARGB32_Premultiplied);
}

/// 5 x 5 checkerboard (white where column + row is even) and the two rims: all that lies under the ring.
QImage BuildBackground()
{
  QImage image = NewImage();
  for (int y = 0; y < WheelHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < WheelWidth; ++x)
      line[x] = ((x / 5 + y / 5) % 2 == 0) ? White : CheckerGrey;
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(White));
  painter.drawEllipse(CircleBox(113));
  painter.setBrush(QColor(Black));
  painter.drawEllipse(CircleBox(111));
  return image;
}

/// The twelve separators and the middle disc with its black edge, on a transparent layer.
QImage BuildOverlay()
{
  QImage image = NewImage();
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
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
QImage PieCoverage(double radius, int startDegrees, int spanDegrees)
{
  QImage image = NewImage();
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(White));
  painter.drawPie(CircleBox(radius), startDegrees * 16, spanDegrees * 16);
  return image;
}

WheelLayers BuildLayers()
{
  WheelLayers layers;
  const QImage background = BuildBackground();
  const QImage overlay = BuildOverlay();

  QImage plain = background.copy();
  {
    QPainter painter(&plain);
    painter.drawImage(0, 0, overlay);
  }
  QImage withArc = plain.copy();
  {
    QPainter painter(&withArc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(ArcColor), 1.0));
    painter.drawArc(CircleBox(56).translated(StrokeOffset, StrokeOffset), 45 * 16, 90 * 16);
  }

  std::array<QImage, 16> coverage;
  for (int k = 0; k < 12; ++k)
    coverage[std::size_t(k)] = PieCoverage(RingRadius, (120 + 30 * k) % 360, 30);
  constexpr std::array<int, 4> quadrantStart{90, 180, 270, 0}; // entries 13, 14, 15, 16
  for (std::size_t q = 0; q < 4; ++q)
    coverage[12 + q] = PieCoverage(QuadrantRadius, quadrantStart[q], 90);

  const auto stride = static_cast<int>(plain.bytesPerLine() / 4);
  for (int y = 0; y < WheelHeight; ++y) {
    for (int x = 0; x < WheelWidth; ++x) {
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
  layers.Static = {plain, withArc};
  return layers;
}

} // namespace

const WheelLayers& CachedWheelLayers()
{
  static const WheelLayers layers = BuildLayers();
  return layers;
}
