// Where the keyboard goes on the wheel and the palettes, checked against the wheel's hit test and the
// palettes' tables rather than against the stepping code itself.
#include "wheel/palettes.h"
#include "wheel/scheme_colors.h"
#include "wheel/wheel_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

/// `point` turned about the wheel's centre by `degrees` counter-clockwise on screen.
QPoint Turned(QPoint point, double degrees)
{
  const double radians = degrees * 3.14159265358979323846 / 180.0;
  const double dx = point.x() - WheelCenter.x();
  const double dy = point.y() - WheelCenter.y();
  // y grows downwards on screen: counter-clockwise on screen is clockwise in these coordinates.
  const double x = dx * std::cos(radians) + dy * std::sin(radians);
  const double y = -dx * std::sin(radians) + dy * std::cos(radians);
  return {WheelCenter.x() + int(std::lround(x)), WheelCenter.y() + int(std::lround(y))};
}

} // namespace

TEST(WheelKeys, TheMiddleOfEveryColorIsWhereAClickTakesIt)
{
  for (int index = 1; index <= 16; ++index) {
    const QPoint centre = WheelIndexCentre(index);
    EXPECT_EQ(WheelHitTest(centre.x(), centre.y()), WheelHit::AtIndex(index)) << index;
    EXPECT_TRUE(WheelIndexBounds(index).contains(centre)) << index;
  }
}

TEST(WheelKeys, GoingRoundLandsWhereAClickOneColorFurtherWould)
{
  // One segment is 30 degrees and one quarter 90: the step must land on what the hit test finds there.
  for (int index = 1; index <= 16; ++index) {
    const double width = index <= 12 ? 30.0 : 90.0;
    const QPoint ahead = Turned(WheelIndexCentre(index), width);
    const QPoint behind = Turned(WheelIndexCentre(index), -width);
    EXPECT_EQ(WheelHit::AtIndex(WheelStepFrom(index, WheelStep::CounterClockwise)),
              WheelHitTest(ahead.x(), ahead.y()))
        << index;
    EXPECT_EQ(WheelHit::AtIndex(WheelStepFrom(index, WheelStep::Clockwise)),
              WheelHitTest(behind.x(), behind.y()))
        << index;
  }
}

TEST(WheelKeys, InAndOutFollowTheWheelsTables)
{
  // Segment k spans 120 + 30 (k - 1) to 120 + 30 k degrees; quarters 13..16 lie at 90-180, 180-270,
  // 270-360 and 0-90. In: the quarter under the segment's middle; out: the segment in the quarter's middle.
  struct Case
  {
    int From;
    WheelStep Step;
    int To;
  };
  const Case cases[] = {
      {1, WheelStep::Inward, 13},     {2, WheelStep::Inward, 13},
      {3, WheelStep::Inward, 14},     {5, WheelStep::Inward, 14},
      {6, WheelStep::Inward, 15},     {8, WheelStep::Inward, 15},
      {9, WheelStep::Inward, 16},     {11, WheelStep::Inward, 16},
      {12, WheelStep::Inward, 13},    {13, WheelStep::Outward, 1},
      {14, WheelStep::Outward, 4},    {15, WheelStep::Outward, 7},
      {16, WheelStep::Outward, 10},   {7, WheelStep::Outward, 7},
      {15, WheelStep::Inward, 15},    {12, WheelStep::CounterClockwise, 1},
      {1, WheelStep::Clockwise, 12},  {16, WheelStep::CounterClockwise, 13},
      {13, WheelStep::Clockwise, 16}, {0, WheelStep::Inward, 1},
      {17, WheelStep::Clockwise, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WheelStepFrom(c.From, c.Step), c.To) << c.From << " step " << int(c.Step);
}

TEST(WheelKeys, SchemesStepThroughTheShownOnesAndComeRound)
{
  const int forward[] = {
      SchemeNone,   SchemeAnalogous, SchemeComplementary, SchemeMonochromatic, SchemeSplitComplementary,
      SchemeTetrad, SchemeTriadic,   SchemeNone};
  for (std::size_t i = 0; i + 1 < std::size(forward); ++i) {
    EXPECT_EQ(NextShownScheme(forward[i], true), forward[i + 1]) << forward[i];
    EXPECT_EQ(NextShownScheme(forward[i + 1], false), forward[i]) << forward[i + 1];
  }
  // The hidden ones are never reached, and leaving one goes on to its shown neighbour.
  EXPECT_EQ(NextShownScheme(SchemeAlternateComplement, true), SchemeAnalogous);
  EXPECT_EQ(NextShownScheme(SchemeDoubleComplement, false), SchemeComplementary);
  EXPECT_EQ(NextShownScheme(42, true), SchemeAnalogous);
}

TEST(PaletteGrid, TheStandardCellsAreTheTablesCells)
{
  for (int row = 0; row < StandardRows; ++row)
    for (int column = 0; column < StandardColumns; ++column) {
      const int index = row * StandardColumns + column;
      const QPoint point = PaletteCellPoint(StandardGrid, index);
      EXPECT_EQ(StandardColorAt(point.x(), point.y()),
                StandardPalette()[std::size_t(row)][std::size_t(column)])
          << row << "," << column;
      EXPECT_EQ(PaletteCellAt(StandardGrid, point), index);
    }
  // The last row shows only five pixels, and the cell stops there.
  EXPECT_EQ(PaletteCellRect(StandardGrid, 7 * 32), QRect(0, 49, 10, 5));
}

TEST(PaletteGrid, TheWebsafeCellsAreTheTwoHundredSixteenColors)
{
  ASSERT_EQ(WebsafeGrid.CellCount(), 216);
  for (int index = 0; index < WebsafeGrid.CellCount(); ++index) {
    const int row = index / 36;
    const int column = index % 36;
    const QPoint point = PaletteCellPoint(WebsafeGrid, index);
    EXPECT_EQ(WebsafeColorAt(point.x(), point.y()),
              MakeColorRef(51 * row, 51 * (column / 6), 51 * (column % 6)))
        << index;
  }
}

TEST(PaletteGrid, EveryPixelBelongsToOneCellAndStepsStopAtTheEdges)
{
  for (const PaletteGrid& grid : {StandardGrid, WebsafeGrid, SpectrumGrid}) {
    for (int y = 0; y < grid.Height; ++y)
      for (int x = 0; x < grid.Width; ++x) {
        const int index = PaletteCellAt(grid, QPoint(x, y));
        ASSERT_GE(index, 0) << x << "," << y;
        ASSERT_TRUE(PaletteCellRect(grid, index).contains(QPoint(x, y))) << x << "," << y;
      }
    EXPECT_EQ(PaletteCellAt(grid, QPoint(grid.Width, 0)), -1);
    EXPECT_EQ(PaletteCellAt(grid, QPoint(0, -1)), -1);
    const int last = grid.CellCount() - 1;
    EXPECT_EQ(PaletteCellStep(grid, 0, -1, -1), 0);
    EXPECT_EQ(PaletteCellStep(grid, last, 1, 1), last);
    EXPECT_EQ(PaletteCellStep(grid, 0, 1, 1), grid.Columns + 1);
    EXPECT_EQ(PaletteCellStep(grid, grid.Columns - 1, 1, 0), grid.Columns - 1);
  }
}
