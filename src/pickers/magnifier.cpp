#include "pickers/magnifier.h"

#include <cmath>

namespace {

/// Pointer within this many pixels of the right edge and above this row sends the panel to the left.
constexpr int RightEdgeReach = 150;
constexpr int TopReach = 120;

void FillBlock(QImage& view, const QRect& block, QRgb color)
{
  for (int y = block.top(); y <= block.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(view.scanLine(y));
    for (int x = block.left(); x <= block.right(); ++x)
      line[x] = color;
  }
}

} // namespace

QRect MagnifierCellRect(int row, int column)
{
  return {MagnifierCellWidth * column, MagnifierCellHeight * row, MagnifierCellWidth, MagnifierCellHeight};
}

QPoint MagnifierSourcePixel(QPoint centre, int row, int column)
{
  return centre + QPoint(column - MagnifierCells / 2, row - MagnifierCells / 2);
}

QPoint PanelCorner(QPoint pointer, QSize screenSize)
{
  if (screenSize.width() - pointer.x() < RightEdgeReach && pointer.y() < TopReach)
    return {0, 0};
  return {screenSize.width() - PanelWidth, 0};
}

std::optional<ColorRef> PictureColorAt(const QImage& picture, QPoint pixel)
{
  if (!picture.valid(pixel))
    return std::nullopt;
  const QRgb color = picture.pixel(pixel);
  return MakeColorRef(qRed(color), qGreen(color), qBlue(color));
}

void DrawMagnifier(QImage& view, const QImage& picture, QPoint centre, QRgb outsideColor)
{
  if (view.size() != QSize(MagnifierWidth, MagnifierHeight) || view.format() != QImage::Format_RGB32)
    view = QImage(MagnifierWidth, MagnifierHeight, QImage::Format_RGB32);
  for (int row = 0; row < MagnifierCells; ++row) {
    for (int column = 0; column < MagnifierCells; ++column) {
      const std::optional<ColorRef> color =
          PictureColorAt(picture, MagnifierSourcePixel(centre, row, column));
      const QRgb fill = color ? qRgb(RedOf(*color), GreenOf(*color), BlueOf(*color)) : outsideColor;
      FillBlock(view, MagnifierCellRect(row, column), fill);
    }
  }
  // Four arms around the centre pixel (37, 27) that stop short of it, so the color of the block stays
  // visible right under the cross.
  FillBlock(view, QRect(QPoint(37, 22), QPoint(37, 26)), MagnifierCrossColor);
  FillBlock(view, QRect(QPoint(37, 28), QPoint(37, 32)), MagnifierCrossColor);
  FillBlock(view, QRect(QPoint(31, 27), QPoint(35, 27)), MagnifierCrossColor);
  FillBlock(view, QRect(QPoint(39, 27), QPoint(43, 27)), MagnifierCrossColor);
}

QString PixelLabelText(ColorRef color)
{
  return QStringLiteral("R:%1 G:%2 B:%3").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color));
}

QPoint DevicePixelAt(QPointF position, double devicePixelRatio)
{
  // A tiny allowance keeps a position that is a whole device pixel from dropping to the one before it
  // after the division and multiplication by the ratio.
  constexpr double Allowance = 1e-6;
  return {int(std::floor(position.x() * devicePixelRatio + Allowance)),
          int(std::floor(position.y() * devicePixelRatio + Allowance))};
}

bool PositionCoversPixel(QPointF position, double devicePixelRatio, QPoint pixel)
{
  if (devicePixelRatio <= 1.0 || position.x() != std::floor(position.x()) ||
      position.y() != std::floor(position.y()))
    return false;
  const QPoint first = DevicePixelAt(position, devicePixelRatio);
  const QPoint next = DevicePixelAt(position + QPointF(1.0, 1.0), devicePixelRatio);
  return pixel.x() >= first.x() && pixel.x() < next.x() && pixel.y() >= first.y() && pixel.y() < next.y();
}
