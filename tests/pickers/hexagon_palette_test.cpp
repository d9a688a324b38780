#include "color/conversions.h"
#include "pickers/hexagon_palette.h"
#include "support/picture_ratio.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr ColorRef Rgb(std::uint32_t rrggbb)
{
  return MakeColorRef(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

const QRgb Face = qRgb(0xF0, 0xF0, 0xF0);

const QImage& Picture()
{
  static const QImage picture = DrawHexagonPalette(Face);
  return picture;
}

bool IsWebsafe(ColorRef color)
{
  return RedOf(color) % 51 == 0 && GreenOf(color) % 51 == 0 && BlueOf(color) % 51 == 0;
}

TEST(HexagonPalette, HoldsEveryWebsafeColorOnceAndBlackTwice)
{
  std::set<ColorRef> distinct(HexagonPalette.begin(), HexagonPalette.end());
  EXPECT_EQ(distinct.size(), 216u);
  int blacks = 0;
  for (ColorRef color : HexagonPalette) {
    EXPECT_TRUE(IsWebsafe(color)) << std::hex << color;
    blacks += color == 0 ? 1 : 0;
  }
  EXPECT_EQ(blacks, 2);
}

TEST(HexagonPalette, RowsHaveTheirWidths)
{
  const int widths[HexagonRowCount] = {1, 5, 9, 13, 17, 17, 17, 17, 17, 17, 17, 17, 17, 15, 11, 7, 3};
  int cellsInRow[HexagonRowCount + 1] = {};
  for (const HexagonCell& cell : HexagonCells()) {
    ASSERT_GE(cell.Row, 1);
    ASSERT_LE(cell.Row, HexagonRowCount);
    EXPECT_GE(cell.Column, HexagonRowFirstColumn(cell.Row));
    EXPECT_LE(cell.Column, HexagonRowLastColumn(cell.Row));
    ++cellsInRow[cell.Row];
  }
  for (int row = 1; row <= HexagonRowCount; ++row)
    EXPECT_EQ(cellsInRow[row], widths[row - 1]) << "row " << row;
}

TEST(HexagonPalette, CellCentresAndColors)
{
  struct Case
  {
    size_t Index;
    QPoint Centre;
    std::uint32_t Color;
  };
  // Even columns sit on round(j s), odd ones half a row lower, s = 17.320509.
  const Case cases[] = {
      {0, {135, 26}, 0xFF6600},    // row 1, k 9: round(1.5 s) = 26
      {1, {105, 43}, 0xFFCC00},    // row 2, k 7: round(2.5 s) = 43
      {2, {120, 35}, 0xFF9900},    // row 2, k 8: round(2 s) = 35
      {15, {45, 78}, 0xCCFF33},    // row 4, k 3: round(4.5 s) = 78
      {28, {15, 95}, 0x99FF00},    // row 5, k 1: round(5.5 s) = 95
      {44, {255, 95}, 0xFF0099},   // row 5, k 17
      {104, {135, 165}, 0x000000}, // row 9, k 9: round(9.5 s) = 165
      {105, {150, 156}, 0xFFFFFF}, // row 9, k 10: round(9 s) = 156
      {121, {135, 182}, 0x333333}, // row 10, k 9: round(10.5 s) = 182
      {216, {150, 294}, 0x0066FF}, // row 17, k 10: round(17 s) = 294
  };
  for (const Case& test : cases) {
    const HexagonCell& cell = HexagonCells()[test.Index];
    EXPECT_EQ(cell.Centre, test.Centre) << "cell " << test.Index;
    EXPECT_EQ(cell.Color, Rgb(test.Color)) << "cell " << test.Index;
  }
}

TEST(HexagonPalette, VerticesOfAFlatTopCell)
{
  const std::array<QPoint, 6> expected = {QPoint(145, 26), QPoint(140, 35), QPoint(130, 35),
                                          QPoint(125, 26), QPoint(130, 17), QPoint(140, 17)};
  EXPECT_EQ(HexagonCellVertices(QPoint(135, 26)), expected);
}

TEST(HexagonPalette, EveryCellCentrePicksItsOwnColor)
{
  for (const HexagonCell& cell : HexagonCells()) {
    const std::optional<ColorRef> picked = HexagonPaletteClick(Picture(), cell.Centre.x(), cell.Centre.y());
    ASSERT_TRUE(picked.has_value()) << cell.Centre.x() << "," << cell.Centre.y();
    EXPECT_EQ(*picked, cell.Color) << cell.Centre.x() << "," << cell.Centre.y();
  }
}

TEST(HexagonPalette, ListedClicks)
{
  // The centre of the top cell.
  EXPECT_EQ(HexagonPaletteClick(Picture(), 135, 26), Rgb(0xFF6600));
  // Outside the upper left slanted edge.
  EXPECT_FALSE(HexagonClickInsideEdges(20, 40));
  EXPECT_EQ(HexagonPaletteClick(Picture(), 20, 40), std::nullopt);
  // In the untested middle strip, three rows below the top cell's upper edge: inside that cell.
  EXPECT_TRUE(HexagonClickInsideEdges(135, 20));
  EXPECT_EQ(HexagonPaletteClick(Picture(), 135, 20), Rgb(0xFF6600));
}

TEST(HexagonPalette, OutlinesPickNothing)
{
  // The edge between the top cell and the cell below it (drawn later, so its outline lies on top), and
  // the top cell's side corners.
  for (const QPoint point : {QPoint(135, 34), QPoint(145, 26), QPoint(125, 26)}) {
    EXPECT_EQ(QColor(Picture().pixel(point)), QColor(Qt::black)) << point.x() << "," << point.y();
    EXPECT_EQ(HexagonPaletteClick(Picture(), point.x(), point.y()), std::nullopt)
        << point.x() << "," << point.y();
  }
  // Next to an outline, above and below it: the pixel itself has a cell's color but a diagonal
  // neighbour is black.
  EXPECT_EQ(HexagonPaletteClick(Picture(), 135, 33), std::nullopt);
  EXPECT_EQ(HexagonPaletteClick(Picture(), 135, 35), std::nullopt);
  EXPECT_EQ(HexagonPaletteClick(Picture(), 135, 36), Rgb(0xFF9933));
}

TEST(HexagonPalette, EdgeTests)
{
  struct Case
  {
    QPoint Point;
    bool Inside;
  };
  const Case cases[] = {
      {{100, 60}, true},                       // below the upper left edge: 17 degrees against the edge's 30
      {{20, 40}, false},                       // steeper than the upper left edge
      {{250, 40}, false},                      // steeper than the upper right edge
      {{170, 60}, true},                       // below the upper right edge
      {{20, 300}, false},                      // beyond the lower left edge
      {{250, 300}, false},                     // beyond the lower right edge
      {{100, 260}, true},                      // inside the lower left edge
      {{8, 150}, true},                        // the middle rows are not tested
      {{135, 19}, true},                       // the tip rows are inside the box
      {{135, 310}, true},  {{135, 18}, false}, // above the box
      {{135, 311}, false},                     // below the box
      {{6, 150}, false},                       // left of the box
      {{265, 150}, false},                     // right of the box
  };
  for (const Case& test : cases)
    EXPECT_EQ(HexagonClickInsideEdges(test.Point.x(), test.Point.y()), test.Inside)
        << test.Point.x() << "," << test.Point.y();
}

TEST(HexagonPalette, TheBackgroundBetweenTheRimCellsPicksNothing)
{
  // (7, 104) lies between the two leftmost cells of rows 5 and 6, where the background shows; the
  // middle rows have no edge test, so only the color decides.
  ASSERT_TRUE(HexagonClickInsideEdges(7, 104));
  EXPECT_EQ(Picture().pixel(7, 104), Face);
  EXPECT_EQ(HexagonPaletteClick(Picture(), 7, 104), std::nullopt);
  const QImage transparent = DrawHexagonPalette(0);
  EXPECT_EQ(qAlpha(transparent.pixel(7, 104)), 0);
  EXPECT_EQ(HexagonPaletteClick(transparent, 7, 104), std::nullopt);
  EXPECT_EQ(HexagonPaletteClick(transparent, 135, 26), Rgb(0xFF6600));
}

TEST(HexagonPalette, ClicksNearThePictureEdgeAreSafe)
{
  const QImage tiny(3, 3, QImage::Format_RGB32);
  EXPECT_EQ(HexagonPaletteClick(tiny, 135, 26), std::nullopt);
  EXPECT_EQ(HexagonPaletteClick(QImage(), 135, 26), std::nullopt);
}

TEST(HexagonPalette, FaceColorAroundTheHoneycomb)
{
  EXPECT_EQ(Picture().size(), QSize(HexagonPictureWidth, HexagonPictureHeight));
  EXPECT_EQ(Picture().pixel(0, 0), Face);
  EXPECT_EQ(Picture().pixel(20, 40), Face);
  EXPECT_EQ(Picture().pixel(272, 328), Face);
}

} // namespace

namespace {

TEST(HexagonPaletteAtRatio, CellsShowTheirColorsAndClicksStillReadRatioOne)
{
  for (const double ratio : {1.5, 2.0}) {
    const QImage fine = DrawHexagonPalette(Face, ratio);
    ASSERT_EQ(fine.size(),
              QSize(DeviceExtent(HexagonPictureWidth, ratio), DeviceExtent(HexagonPictureHeight, ratio)));
    EXPECT_EQ(fine.devicePixelRatio(), ratio);
    for (const HexagonCell& cell : HexagonCells()) {
      // The whole logical pixel around the centre shows the cell's color.
      const QPoint centre(DeviceExtent(cell.Centre.x(), ratio), DeviceExtent(cell.Centre.y(), ratio));
      EXPECT_EQ(QColor(fine.pixel(centre)).rgb(),
                QColor(RedOf(cell.Color), GreenOf(cell.Color), BlueOf(cell.Color)).rgb())
          << cell.Row << "/" << cell.Column;
    }
    // The outline under the top cell is dark on the device pixels of logical row 34.
    EXPECT_LT(qGray(fine.pixel(int(135.5 * ratio), int(34.5 * ratio))), 80) << ratio;
  }
  // The picture a click reads is the one made at ratio 1, unchanged.
  EXPECT_EQ(DrawHexagonPalette(Face, 1.0), Picture());
}

} // namespace

TEST(HexagonPaletteKeys, StepsGoToTheTouchingCellInTheirDirection)
{
  const auto& cells = HexagonCells();
  for (int index = 0; index < HexagonCellCount; ++index) {
    const QPoint from = cells[size_t(index)].Centre;
    EXPECT_EQ(HexagonCellIndex(cells[size_t(index)].Row, cells[size_t(index)].Column), index);
    struct Step
    {
      int Columns;
      int Rows;
    };
    for (const Step step : {Step{1, 0}, Step{-1, 0}, Step{0, 1}, Step{0, -1}}) {
      const int to = HexagonCellStep(index, step.Columns, step.Rows);
      ASSERT_GE(to, 0);
      if (to == index)
        continue;
      // Neighbouring cells' centres lie about 17 pixels apart (10 sqrt 3), in the step's direction.
      const QPoint delta = cells[size_t(to)].Centre - from;
      EXPECT_NEAR(std::hypot(delta.x(), delta.y()), 17.3, 1.0) << index;
      if (step.Columns != 0) {
        EXPECT_EQ(delta.x(), 15 * step.Columns) << index;
      } else {
        EXPECT_EQ(delta.x(), 0) << index;
        EXPECT_GT(delta.y() * step.Rows, 0) << index;
      }
    }
  }
  // A step stays put only at the honeycomb's edge: the first cell of row 9 has nothing to its left.
  const int first = HexagonCellIndex(9, HexagonRowFirstColumn(9));
  EXPECT_EQ(HexagonCellStep(first, -1, 0), first);
  EXPECT_EQ(HexagonCellIndex(0, 9), -1);
  EXPECT_EQ(HexagonCellIndex(9, 0), -1);
  EXPECT_EQ(HexagonCellStep(-5, 0, 0), HexagonCellIndex(9, 9));
}
