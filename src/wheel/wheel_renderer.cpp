#include "wheel/wheel_renderer.h"

#include "support/picture_ratio.h"
#include "wheel/wheel_layers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb ArcColor = 0xFFD4CFC7; // the Monochromatic arc's ticks, as the arc in the cached picture

/// Source-over of an opaque color with coverage alpha onto an opaque pixel.
inline QRgb BlendCover(QRgb under, QRgb color, unsigned alpha)
{
  const unsigned inverse = 255 - alpha;
  const unsigned red = (qRed(color) * alpha + qRed(under) * inverse + 127) / 255;
  const unsigned green = (qGreen(color) * alpha + qGreen(under) * inverse + 127) / 255;
  const unsigned blue = (qBlue(color) * alpha + qBlue(under) * inverse + 127) / 255;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

/// Source-over of a premultiplied layer pixel onto an opaque pixel.
inline QRgb BlendOver(QRgb over, QRgb under)
{
  const unsigned inverse = 255 - qAlpha(over);
  if (inverse == 255)
    return under;
  const unsigned red = std::min(255u, unsigned(qRed(over)) + (qRed(under) * inverse + 127) / 255);
  const unsigned green = std::min(255u, unsigned(qGreen(over)) + (qGreen(under) * inverse + 127) / 255);
  const unsigned blue = std::min(255u, unsigned(qBlue(over)) + (qBlue(under) * inverse + 127) / 255);
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

long long RoundEven(double value)
{
  return std::llrint(value);
}

void SetPixel(QImage& canvas, int x, int y, QRgb color)
{
  if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
    return;
  reinterpret_cast<QRgb*>(canvas.scanLine(y))[x] = color;
}

/// Calls plot(x, y) for every pixel of the Bresenham line, both end points included.
template <typename Plot> void WalkLine(QPoint from, QPoint to, Plot plot)
{
  int x = from.x();
  int y = from.y();
  const int dx = std::abs(to.x() - x);
  const int dy = -std::abs(to.y() - y);
  const int stepX = x < to.x() ? 1 : -1;
  const int stepY = y < to.y() ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x, y);
    if (x == to.x() && y == to.y())
      return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

/// Solid triangle with its outline: on each row, everything between the leftmost and the rightmost
/// outline pixel (the triangle is convex, so that is its interior).
void FillTriangle(QImage& canvas, const std::array<QPoint, 3>& corners, QRgb color)
{
  // Only the rows inside the canvas are kept, so a far-off head costs no memory.
  const int top = std::max(std::min({corners[0].y(), corners[1].y(), corners[2].y()}), 0);
  const int bottom =
      std::min(std::max({corners[0].y(), corners[1].y(), corners[2].y()}), canvas.height() - 1);
  if (top > bottom)
    return;
  const int rows = bottom - top + 1;
  std::array<int, 64> leftStore{};
  std::array<int, 64> rightStore{};
  std::vector<int> leftHeap;
  std::vector<int> rightHeap;
  int* left = leftStore.data();
  int* right = rightStore.data();
  if (rows > int(leftStore.size())) {
    leftHeap.resize(std::size_t(rows));
    rightHeap.resize(std::size_t(rows));
    left = leftHeap.data();
    right = rightHeap.data();
  }
  std::fill(left, left + rows, std::numeric_limits<int>::max());
  std::fill(right, right + rows, std::numeric_limits<int>::min());
  for (int edge = 0; edge < 3; ++edge) {
    WalkLine(corners[std::size_t(edge)], corners[std::size_t((edge + 1) % 3)], [&](int x, int y) {
      if (y < top || y > bottom)
        return;
      left[y - top] = std::min(left[y - top], x);
      right[y - top] = std::max(right[y - top], x);
    });
  }
  for (int row = 0; row < rows; ++row) {
    const int from = std::max(left[row], 0);
    const int to = std::min(right[row], canvas.width() - 1);
    auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(top + row));
    for (int x = from; x <= to; ++x)
      line[x] = color;
  }
}

/// The drawing helpers write whole 32-bit pixels; any other canvas is converted first.
void MakeDrawable(QImage& canvas)
{
  if (!canvas.isNull() && canvas.depth() != 32)
    canvas.convertTo(QImage::Format_ARGB32_Premultiplied);
}

/// Four-way fill of everything connected to (x, y) that is not `border`. A start on the border color
/// fills nothing, as a border fill does.
void FloodFillToBorder(QImage& canvas, int x, int y, QRgb border, QRgb color)
{
  if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
    return;
  auto pixel = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(canvas.scanLine(py))[px]; };
  if (pixel(x, y) == border || pixel(x, y) == color)
    return;
  std::vector<QPoint> pending{QPoint(x, y)};
  while (!pending.empty()) {
    const QPoint point = pending.back();
    pending.pop_back();
    if (point.x() < 0 || point.y() < 0 || point.x() >= canvas.width() || point.y() >= canvas.height())
      continue;
    QRgb& value = pixel(point.x(), point.y());
    if (value == border || value == color)
      continue;
    value = color;
    pending.push_back(point + QPoint(1, 0));
    pending.push_back(point + QPoint(-1, 0));
    pending.push_back(point + QPoint(0, 1));
    pending.push_back(point + QPoint(0, -1));
  }
}

constexpr std::array<WheelArrow, 1> MainArrow{{{{74, 74}, {71, 71}, 1}}};
constexpr std::array<WheelArrow, 3> AnalogousArrows{
    {{{74, 74}, {71, 71}, 1}, {{56, 105}, {52, 104}, 2}, {{105, 56}, {104, 52}, 12}}};
constexpr std::array<WheelArrow, 2> ComplementaryArrows{
    {{{74, 74}, {71, 71}, 1}, {{166, 166}, {170, 170}, 7}}};
constexpr std::array<WheelArrow, 3> SplitComplementaryArrows{
    {{{74, 74}, {71, 71}, 1}, {{139, 184}, {140, 188}, 6}, {{185, 137}, {189, 138}, 8}}};
constexpr std::array<WheelArrow, 4> TetradArrows{{{{74, 74}, {71, 71}, 1},
                                                  {{73, 167}, {70, 170}, 4},
                                                  {{166, 166}, {170, 170}, 7},
                                                  {{168, 74}, {170, 72}, 10}}};
constexpr std::array<WheelArrow, 3> TriadicArrows{
    {{{74, 74}, {71, 71}, 1}, {{184, 104}, {189, 102}, 9}, {{104, 184}, {103, 189}, 5}}};

/// The arrow of DrawArrow as a shape in logical pixels: the aliased version sets whole pixels, whose
/// centres lie half a pixel in from their corners, so the shaft and the head's outline run through those
/// centres one logical pixel wide.
void DrawSmoothArrow(QPainter& painter, const WheelArrow& arrow, int size, QRgb color)
{
  const QPointF half(0.5, 0.5);
  const std::array<QPoint, 3> corners =
      ArrowHeadCorners(arrow.From.x(), arrow.From.y(), arrow.To.x(), arrow.To.y(), size);
  QPen pen{QColor::fromRgba(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
  painter.setPen(pen);
  painter.setBrush(QColor::fromRgba(color));
  painter.drawLine(QPointF(arrow.From) + half, QPointF(arrow.To) + half);
  const QPointF head[3] = {QPointF(corners[0]) + half, QPointF(corners[1]) + half,
                           QPointF(corners[2]) + half};
  painter.drawPolygon(head, 3);
}

/// The Monochromatic ticks as smooth one-pixel strokes from the first pixel's centre towards the last,
/// which the aliased line leaves out.
void DrawSmoothTick(QPainter& painter, QPoint from, QPoint to, QRgb color)
{
  painter.setPen(QPen(QColor::fromRgba(color), 1.0, Qt::SolidLine, Qt::FlatCap));
  const QPointF half(0.5, 0.5);
  painter.drawLine(QPointF(from) + half, QPointF(to) + half);
}

} // namespace

std::span<const WheelArrow> SchemeArrows(int schemeKind)
{
  switch (schemeKind) {
  case SchemeAnalogous:
    return AnalogousArrows;
  case SchemeComplementary:
    return ComplementaryArrows;
  case SchemeSplitComplementary:
    return SplitComplementaryArrows;
  case SchemeTetrad:
    return TetradArrows;
  case SchemeTriadic:
    return TriadicArrows;
  default:
    return MainArrow;
  }
}

std::array<QPoint, 3> ArrowHeadCorners(int x1, int y1, int x2, int y2, int size)
{
  const double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0)
    return {QPoint(x2, y2), QPoint(x2, y2), QPoint(x2, y2)};
  const double ux = dx / length;
  const double uy = dy / length;
  const int alongX = int(RoundEven(size * ux));
  const int alongY = int(RoundEven(size * uy));
  const int baseX = x2 - alongX;
  const int baseY = y2 - alongY;
  return {QPoint(x2, y2), QPoint(baseX + alongY, baseY - alongX), QPoint(baseX - alongY, baseY + alongX)};
}

void DrawAliasedLine(QImage& canvas, QPoint from, QPoint to, QRgb color)
{
  MakeDrawable(canvas);
  if (from == to)
    return;
  WalkLine(from, to, [&](int x, int y) {
    if (QPoint(x, y) != to)
      SetPixel(canvas, x, y, color);
  });
}

void DrawArrow(QImage& canvas, int x1, int y1, int x2, int y2, int size, bool fill, QRgb color)
{
  MakeDrawable(canvas);
  DrawAliasedLine(canvas, QPoint(x1, y1), QPoint(x2, y2), color);
  const std::array<QPoint, 3> corners = ArrowHeadCorners(x1, y1, x2, y2, size);
  FillTriangle(canvas, corners, color);
  if (fill) {
    const int meanX = (corners[0].x() + corners[1].x() + corners[2].x()) / 3;
    const int meanY = (corners[0].y() + corners[1].y() + corners[2].y()) / 3;
    FloodFillToBorder(canvas, meanX, meanY, color, color);
  }
}

void RenderWheel(QImage& target, const SchemeColorArray& colors, int schemeKind, double ratio)
{
  const int kind = ValidSchemeKind(schemeKind);
  const std::shared_ptr<const WheelLayers> held = CachedWheelLayers(ratio);
  const WheelLayers& layers = *held;
  const QImage& base = layers.Plain;
  if (target.size() != base.size() || target.format() != base.format() ||
      target.bytesPerLine() != base.bytesPerLine())
    target = QImage(base.size(), base.format());
  // Set on every call: a reused buffer may have been made for a ratio that gives the same pixel count.
  target.setDevicePixelRatio(layers.Ratio);
  // Copying the bytes keeps the target's own buffer; assigning would share the cached picture and then
  // detach (allocate) at the first write.
  std::memcpy(target.bits(), base.constBits(), std::size_t(base.sizeInBytes()));
  auto* pixels = reinterpret_cast<QRgb*>(target.bits());
  if (kind == SchemeMonochromatic)
    for (const WheelArcPixel& arc : layers.Arc)
      pixels[arc.Offset] = arc.Value;

  std::array<QRgb, 16> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = qRgb(RedOf(colors[i]), GreenOf(colors[i]), BlueOf(colors[i]));
  for (const WheelSpan& span : layers.Spans)
    std::fill_n(pixels + span.Offset, span.Length, rgb[span.Index]);
  for (const WheelLayerPixel& pixel : layers.Pixels) {
    QRgb value = pixel.Under;
    for (std::uint8_t i = 0; i < pixel.BeforeCount; ++i)
      value = BlendCover(value, rgb[pixel.Before[i].Index], pixel.Before[i].Alpha);
    value = BlendOver(pixel.Over, value);
    for (std::uint8_t i = 0; i < pixel.AfterCount; ++i)
      value = BlendCover(value, rgb[pixel.After[i].Index], pixel.After[i].Alpha);
    pixels[pixel.Offset] = value;
  }

  if (SameRatio(layers.Ratio, 1.0)) {
    if (kind == SchemeMonochromatic) {
      DrawAliasedLine(target, QPoint(160, 82), QPoint(156, 85), ArcColor);
      DrawAliasedLine(target, QPoint(82, 82), QPoint(85, 86), ArcColor);
    }
    for (const WheelArrow& arrow : SchemeArrows(kind))
      DrawArrow(target, arrow.From.x(), arrow.From.y(), arrow.To.x(), arrow.To.y(), 5, false, Black);
    return;
  }
  // The target carries its ratio, so this painter draws in logical pixels.
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing);
  if (kind == SchemeMonochromatic) {
    DrawSmoothTick(painter, QPoint(160, 82), QPoint(156, 85), ArcColor);
    DrawSmoothTick(painter, QPoint(82, 82), QPoint(85, 86), ArcColor);
  }
  for (const WheelArrow& arrow : SchemeArrows(kind))
    DrawSmoothArrow(painter, arrow, 5, Black);
}
