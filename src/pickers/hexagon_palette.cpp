#include "pickers/hexagon_palette.h"

#include "color/conversions.h"
#include "support/picture_ratio.h"
#include "support/plane_geometry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// ColorRef from a color written as 0xRRGGBB, the way designers read it.
constexpr ColorRef Rgb(std::uint32_t rrggbb)
{
  return MakeColorRef(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

/// Half the width of each row, in columns: rows 1..17 span the columns 10 - a to a + 8.
constexpr std::array<int, HexagonRowCount> RowSpan{1, 3, 5, 7, 9, 9, 9, 9, 9, 9, 9, 9, 9, 8, 6, 4, 2};

/// Rows of the pointed top and bottom whose slanted edges a click is tested against, with the tip row.
constexpr int TopBaseY = 88;
constexpr int TopTipY = 19;
constexpr int BottomBaseY = 236;
constexpr int BottomTipY = 310;

constexpr double RadiansToDegrees = 180.0 / std::numbers::pi;

} // namespace

const std::array<ColorRef, HexagonCellCount> HexagonPalette{
    // row 1, columns 9..9
    Rgb(0xFF6600),
    // row 2, columns 7..11
    Rgb(0xFFCC00),
    Rgb(0xFF9900),
    Rgb(0xFF9933),
    Rgb(0xFF3300),
    Rgb(0xFF6633),
    // row 3, columns 5..13
    Rgb(0xCC9900),
    Rgb(0xFFCC33),
    Rgb(0xCC9933),
    Rgb(0xFFCC66),
    Rgb(0xCC6600),
    Rgb(0xFF9966),
    Rgb(0xCC6633),
    Rgb(0xCC3300),
    Rgb(0xCC0033),
    // row 4, columns 3..15
    Rgb(0xCCFF33),
    Rgb(0x99CC00),
    Rgb(0x669900),
    Rgb(0x996600),
    Rgb(0xCCCC00),
    Rgb(0xFFFF00),
    Rgb(0x663300),
    Rgb(0x330000),
    Rgb(0x660000),
    Rgb(0x993300),
    Rgb(0x990033),
    Rgb(0xFF3366),
    Rgb(0xFF0033),
    // row 5, columns 1..17
    Rgb(0x99FF00),
    Rgb(0xCCFF00),
    Rgb(0xCCFF66),
    Rgb(0x99CC33),
    Rgb(0x666600),
    Rgb(0x999900),
    Rgb(0xCCCC33),
    Rgb(0xFFFF33),
    Rgb(0x996633),
    Rgb(0x663333),
    Rgb(0x993333),
    Rgb(0x990000),
    Rgb(0xCC0000),
    Rgb(0xCC3366),
    Rgb(0xFF6699),
    Rgb(0xFF0066),
    Rgb(0xFF0099),
    // row 6, columns 1..17
    Rgb(0x66FF00),
    Rgb(0x99FF33),
    Rgb(0x66CC00),
    Rgb(0x333300),
    Rgb(0x666633),
    Rgb(0x999933),
    Rgb(0xCCCC66),
    Rgb(0xFFFF66),
    Rgb(0xCC9966),
    Rgb(0x996666),
    Rgb(0xCC6666),
    Rgb(0xCC3333),
    Rgb(0xFF3333),
    Rgb(0xFF0000),
    Rgb(0xCC0066),
    Rgb(0xFF3399),
    Rgb(0xFF00CC),
    // row 7, columns 1..17
    Rgb(0x33FF00),
    Rgb(0x99FF66),
    Rgb(0x00FF00),
    Rgb(0x336600),
    Rgb(0x669933),
    Rgb(0x999966),
    Rgb(0xCCCC99),
    Rgb(0xFFFF99),
    Rgb(0xFFCC99),
    Rgb(0xCC9999),
    Rgb(0xFF9999),
    Rgb(0xFF6666),
    Rgb(0x993366),
    Rgb(0x660033),
    Rgb(0x330033),
    Rgb(0xFF66CC),
    Rgb(0xFF33CC),
    // row 8, columns 1..17
    Rgb(0x66FF33),
    Rgb(0x66CC33),
    Rgb(0x00CC00),
    Rgb(0x33FF33),
    Rgb(0x66FF66),
    Rgb(0x99CC66),
    Rgb(0xCCFF99),
    Rgb(0xFFFFCC),
    Rgb(0xCCCCCC),
    Rgb(0xFFCCCC),
    Rgb(0xFF99CC),
    Rgb(0xCC6699),
    Rgb(0x996699),
    Rgb(0x663366),
    Rgb(0x660066),
    Rgb(0xCC3399),
    Rgb(0xCC0099),
    // row 9, columns 1..17
    Rgb(0x33CC00),
    Rgb(0x339900),
    Rgb(0x009900),
    Rgb(0x33CC33),
    Rgb(0x66CC66),
    Rgb(0x99FF99),
    Rgb(0xCCFFCC),
    Rgb(0x999999),
    Rgb(0x000000),
    Rgb(0xFFFFFF),
    Rgb(0xFFCCFF),
    Rgb(0xCC99CC),
    Rgb(0xCC66CC),
    Rgb(0x993399),
    Rgb(0x990099),
    Rgb(0x990066),
    Rgb(0x9900CC),
    // row 10, columns 1..17
    Rgb(0x00CC33),
    Rgb(0x009933),
    Rgb(0x006600),
    Rgb(0x339933),
    Rgb(0x669966),
    Rgb(0x99CC99),
    Rgb(0x99FFCC),
    Rgb(0x666666),
    Rgb(0x333333),
    Rgb(0x000000),
    Rgb(0xCC99FF),
    Rgb(0xFF99FF),
    Rgb(0xFF66FF),
    Rgb(0xCC33CC),
    Rgb(0xCC00CC),
    Rgb(0x660099),
    Rgb(0xCC33FF),
    // row 11, columns 1..17
    Rgb(0x33FF66),
    Rgb(0x33CC66),
    Rgb(0x003300),
    Rgb(0x336633),
    Rgb(0x339966),
    Rgb(0x66CC99),
    Rgb(0x99FFFF),
    Rgb(0xCCFFFF),
    Rgb(0x99CCFF),
    Rgb(0xCCCCFF),
    Rgb(0x9999CC),
    Rgb(0x9966CC),
    Rgb(0x663399),
    Rgb(0xFF33FF),
    Rgb(0xFF00FF),
    Rgb(0x9933CC),
    Rgb(0xCC00FF),
    // row 12, columns 1..17
    Rgb(0x00FF33),
    Rgb(0x66FF99),
    Rgb(0x00CC66),
    Rgb(0x006633),
    Rgb(0x33FFFF),
    Rgb(0x66FFFF),
    Rgb(0x66CCCC),
    Rgb(0x99CCCC),
    Rgb(0x6699CC),
    Rgb(0x9999FF),
    Rgb(0x6666CC),
    Rgb(0x666699),
    Rgb(0x333366),
    Rgb(0x330066),
    Rgb(0x6600CC),
    Rgb(0xCC66FF),
    Rgb(0x9900FF),
    // row 13, columns 1..17
    Rgb(0x00FF66),
    Rgb(0x33FF99),
    Rgb(0x66FFCC),
    Rgb(0x00FFFF),
    Rgb(0x00CCCC),
    Rgb(0x33CCCC),
    Rgb(0x339999),
    Rgb(0x669999),
    Rgb(0x336699),
    Rgb(0x6666FF),
    Rgb(0x3333CC),
    Rgb(0x333399),
    Rgb(0x000066),
    Rgb(0x000033),
    Rgb(0x9966FF),
    Rgb(0x9933FF),
    Rgb(0x6600FF),
    // row 14, columns 2..16
    Rgb(0x00FF99),
    Rgb(0x00FFCC),
    Rgb(0x33CC99),
    Rgb(0x009966),
    Rgb(0x009999),
    Rgb(0x006666),
    Rgb(0x336666),
    Rgb(0x003366),
    Rgb(0x3333FF),
    Rgb(0x0000CC),
    Rgb(0x000099),
    Rgb(0x330099),
    Rgb(0x6633CC),
    Rgb(0x6633FF),
    Rgb(0x3300FF),
    // row 15, columns 4..14
    Rgb(0x33FFCC),
    Rgb(0x00CC99),
    Rgb(0x006699),
    Rgb(0x3399CC),
    Rgb(0x003333),
    Rgb(0x0066CC),
    Rgb(0x0000FF),
    Rgb(0x3366CC),
    Rgb(0x003399),
    Rgb(0x0033CC),
    Rgb(0x3300CC),
    // row 16, columns 6..12
    Rgb(0x0099CC),
    Rgb(0x33CCFF),
    Rgb(0x66CCFF),
    Rgb(0x3399FF),
    Rgb(0x6699FF),
    Rgb(0x0033FF),
    Rgb(0x3366FF),
    // row 17, columns 8..10
    Rgb(0x00CCFF),
    Rgb(0x0099FF),
    Rgb(0x0066FF),
};

int HexagonRowFirstColumn(int row)
{
  return 10 - RowSpan[size_t(row - 1)];
}

int HexagonRowLastColumn(int row)
{
  return RowSpan[size_t(row - 1)] + 8;
}

const std::array<HexagonCell, HexagonCellCount>& HexagonCells()
{
  static const std::array<HexagonCell, HexagonCellCount> cells = [] {
    std::array<HexagonCell, HexagonCellCount> result{};
    // The row height is held in single precision on purpose: the rounding of the odd columns' centres
    // depends on it, and the click test reads the pixels this layout produces.
    const double rowHeight = double(10.0f * std::sqrt(3.0f));
    size_t index = 0;
    for (int row = 1; row <= HexagonRowCount; ++row) {
      for (int column = HexagonRowFirstColumn(row); column <= HexagonRowLastColumn(row); ++column) {
        const double rows = column % 2 == 0 ? double(row) : row + 0.5;
        const int y = int(RoundHalfEven(rows * rowHeight));
        result[index] = HexagonCell{QPoint(15 * column, y), row, column, HexagonPalette[index]};
        ++index;
      }
    }
    return result;
  }();
  return cells;
}

std::array<QPoint, 6> HexagonCellVertices(QPoint centre)
{
  return {centre + QPoint(10, 0),  centre + QPoint(5, 9),   centre + QPoint(-5, 9),
          centre + QPoint(-10, 0), centre + QPoint(-5, -9), centre + QPoint(5, -9)};
}

QImage DrawHexagonPalette(QRgb faceColor, double ratio)
{
  ratio = ValidPictureRatio(ratio);
  const bool whole = SameRatio(ratio, 1.0);
  QImage picture = NewDeviceImage(QSize(HexagonPictureWidth, HexagonPictureHeight), ratio,
                                  QImage::Format_ARGB32_Premultiplied);
  picture.fill(faceColor);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, !whole);
  painter.setPen(QPen(Qt::black, 1));
  // An aliased one-pixel outline through integer corners covers the pixels whose centres lie half a
  // pixel further on; the smooth outline runs through those centres.
  const QPointF shift = whole ? QPointF(0, 0) : QPointF(0.5, 0.5);
  for (const HexagonCell& cell : HexagonCells()) {
    painter.setBrush(QColor(RedOf(cell.Color), GreenOf(cell.Color), BlueOf(cell.Color)));
    const std::array<QPoint, 6> vertices = HexagonCellVertices(cell.Centre);
    if (whole) {
      painter.drawPolygon(vertices.data(), int(vertices.size()));
      continue;
    }
    std::array<QPointF, 6> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = QPointF(vertices[i]) + shift;
    painter.drawPolygon(corners.data(), int(corners.size()));
  }
  return picture;
}

bool HexagonClickInsideEdges(int x, int y)
{
  if (y < TopTipY || y > BottomTipY || x < 7 || x > 264)
    return false;
  const bool top = y < TopBaseY;
  if (!top && y <= BottomBaseY)
    return true;
  const int baseY = top ? TopBaseY : BottomBaseY;
  const int tipY = top ? TopTipY : BottomTipY;
  const QPoint point(x, y);
  // The slanted edges run from the base corners to the tip; a point is outside when the line from the
  // base corner to it is steeper than the edge.
  if (x < 130) {
    const double angle = LineAngle(QPoint(8, baseY), QPoint(10, baseY), point) * RadiansToDegrees;
    const double edge = LineAngle(QPoint(8, baseY), QPoint(10, baseY), QPoint(130, tipY)) * RadiansToDegrees;
    return angle <= edge;
  }
  if (x > 140) {
    const double angle = LineAngle(QPoint(264, baseY), QPoint(260, baseY), point) * RadiansToDegrees;
    const double edge =
        LineAngle(QPoint(264, baseY), QPoint(260, baseY), QPoint(140, tipY)) * RadiansToDegrees;
    return angle <= edge;
  }
  return true;
}

std::optional<ColorRef> HexagonPaletteClick(const QImage& picture, int x, int y)
{
  if (!HexagonClickInsideEdges(x, y))
    return std::nullopt;
  if (!picture.valid(x - 1, y - 1) || !picture.valid(x + 1, y + 1))
    return std::nullopt;
  const QRgb centre = picture.pixel(x, y);
  const QPoint diagonals[4] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const QPoint& offset : diagonals)
    if (picture.pixel(x + offset.x(), y + offset.y()) != centre)
      return std::nullopt;
  // The gaps between the rim cells show the background; only the cells' own colors can be picked.
  if (qAlpha(centre) != 255)
    return std::nullopt;
  const ColorRef color = MakeColorRef(qRed(centre), qGreen(centre), qBlue(centre));
  if (std::find(HexagonPalette.begin(), HexagonPalette.end(), color) == HexagonPalette.end())
    return std::nullopt;
  return color;
}

int HexagonCellIndex(int row, int column)
{
  if (row < 1 || row > HexagonRowCount)
    return -1;
  if (column < HexagonRowFirstColumn(row) || column > HexagonRowLastColumn(row))
    return -1;
  int index = 0;
  for (int before = 1; before < row; ++before)
    index += HexagonRowLastColumn(before) - HexagonRowFirstColumn(before) + 1;
  return index + column - HexagonRowFirstColumn(row);
}

int HexagonCellStep(int index, int columns, int rows)
{
  if (index < 0 || index >= HexagonCellCount)
    return HexagonCellIndex(9, 9);
  const HexagonCell& cell = HexagonCells()[size_t(index)];
  const int next = HexagonCellIndex(cell.Row + rows, cell.Column + columns);
  return next < 0 ? index : next;
}
