#include "wheel/palettes.h"

#include "support/picture_ratio.h"

#include <algorithm>
#include <cmath>

namespace {

int ChannelByte(double unit)
{
  return int(std::nearbyint(unit * 255.0));
}

/// The textbook floating-point HSV to RGB: hue in degrees (360 counts as 0), saturation and value 0..1.
ColorRef FloatHsvToColor(double hue, double saturation, double value)
{
  if (hue >= 360.0)
    hue -= 360.0;
  const int sector = int(hue / 60.0);
  const double fraction = hue / 60.0 - sector;
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * fraction);
  const double t = value * (1.0 - saturation * (1.0 - fraction));
  double red = value;
  double green = t;
  double blue = p;
  switch (sector) {
  case 0:
    red = value, green = t, blue = p;
    break;
  case 1:
    red = q, green = value, blue = p;
    break;
  case 2:
    red = p, green = value, blue = t;
    break;
  case 3:
    red = p, green = q, blue = value;
    break;
  case 4:
    red = t, green = p, blue = value;
    break;
  default:
    red = value, green = p, blue = q;
    break;
  }
  return MakeColorRef(ChannelByte(red), ChannelByte(green), ChannelByte(blue));
}

StandardPaletteTable BuildStandardPalette()
{
  StandardPaletteTable table{};
  for (int column = 0; column < StandardColumns; ++column)
    table[0][std::size_t(column)] = MakeColorRef(8 * column, 8 * column, 8 * column);
  for (int row = 1; row < StandardRows; ++row) {
    for (int column = 0; column < StandardColumns; ++column)
      table[std::size_t(row)][std::size_t(column)] = FloatHsvToColor((column + 1) * 11.25, row / 7.0, 1.0);
  }
  return table;
}

ColorRef WebsafeCellColor(int column, int row)
{
  return MakeColorRef(51 * row, 51 * (column / 6), 51 * (column % 6));
}

} // namespace

const StandardPaletteTable& StandardPalette()
{
  static const StandardPaletteTable table = BuildStandardPalette();
  return table;
}

QImage StandardPaletteImage(double ratio)
{
  QImage image = NewDeviceImage(QSize(StandardImageWidth, StandardImageHeight), ratio, QImage::Format_RGB32);
  const StandardPaletteTable& table = StandardPalette();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int logicalY = std::min(LogicalPixelOf(y, ratio), StandardImageHeight - 1);
    const auto& row = table[std::size_t(logicalY / StandardCellHeight)];
    for (int x = 0; x < image.width(); ++x) {
      const int logicalX = std::min(LogicalPixelOf(x, ratio), StandardImageWidth - 1);
      line[x] = RgbFromColorRef(row[std::size_t(logicalX / StandardCellWidth)]);
    }
  }
  return image;
}

std::optional<ColorRef> StandardColorAt(int x, int y)
{
  if (x < 0 || y < 0 || x >= StandardImageWidth || y >= StandardImageHeight)
    return std::nullopt;
  return StandardPalette()[std::size_t(y / StandardCellHeight)][std::size_t(x / StandardCellWidth)];
}

QImage WebsafePaletteImage(double ratio)
{
  QImage image = NewDeviceImage(QSize(WebsafeImageWidth, WebsafeImageHeight), ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  // 36 x 6 cells of 9 pixels cover the picture exactly; the white fill only shows if the size changes.
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int logicalY = std::min(LogicalPixelOf(y, ratio), WebsafeImageHeight - 1);
    for (int x = 0; x < image.width(); ++x) {
      const int logicalX = std::min(LogicalPixelOf(x, ratio), WebsafeImageWidth - 1);
      line[x] = RgbFromColorRef(WebsafeCellColor(logicalX / WebsafeCellSize, logicalY / WebsafeCellSize));
    }
  }
  return image;
}

std::optional<ColorRef> WebsafeColorAt(int x, int y)
{
  if (x < 0 || y < 0 || x >= WebsafeImageWidth || y >= WebsafeImageHeight)
    return std::nullopt;
  return WebsafeCellColor(x / WebsafeCellSize, y / WebsafeCellSize);
}

std::optional<ColorRef> SpectrumColorAt(const QImage& picture, int x, int y)
{
  if (picture.isNull() || x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
    return std::nullopt;
  return ColorRefFromRgb(picture.pixel(x, y));
}

QRect PaletteCellRect(const PaletteGrid& grid, int index)
{
  if (index < 0 || index >= grid.CellCount())
    return {};
  const int column = index % grid.Columns;
  const int row = index / grid.Columns;
  const QRect cell(column * grid.CellWidth, row * grid.CellHeight, grid.CellWidth, grid.CellHeight);
  return cell.intersected(QRect(0, 0, grid.Width, grid.Height));
}

QPoint PaletteCellPoint(const PaletteGrid& grid, int index)
{
  const QRect cell = PaletteCellRect(grid, index);
  return {cell.left() + (cell.width() - 1) / 2, cell.top() + (cell.height() - 1) / 2};
}

int PaletteCellAt(const PaletteGrid& grid, QPoint point)
{
  if (point.x() < 0 || point.y() < 0 || point.x() >= grid.Width || point.y() >= grid.Height)
    return -1;
  const int column = point.x() / grid.CellWidth;
  const int row = point.y() / grid.CellHeight;
  if (column >= grid.Columns || row >= grid.Rows)
    return -1;
  return row * grid.Columns + column;
}

int PaletteCellStep(const PaletteGrid& grid, int index, int columns, int rows)
{
  if (grid.CellCount() <= 0)
    return -1;
  if (index < 0 || index >= grid.CellCount())
    return 0;
  const int column = std::clamp(index % grid.Columns + columns, 0, grid.Columns - 1);
  const int row = std::clamp(index / grid.Columns + rows, 0, grid.Rows - 1);
  return row * grid.Columns + column;
}
