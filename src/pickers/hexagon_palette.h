#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <optional>

// The honeycomb of 217 websafe cells on the Hexagon tab of the Color Picker dialog. The cells are
// flat-topped hexagons of radius 10 in 17 rows; the dialog draws them once and a click takes the color
// of the drawn pixel, so what is picked is always exactly what is shown.

inline constexpr int HexagonCellCount = 217;
inline constexpr int HexagonRowCount = 17;
/// Size of the picture the honeycomb is drawn on, in pixels.
inline constexpr int HexagonPictureWidth = 273;
inline constexpr int HexagonPictureHeight = 329;

/// The 217 colors in drawing order (row by row, left to right); 216 websafe colors, black twice.
extern const std::array<ColorRef, HexagonCellCount> HexagonPalette;

struct HexagonCell
{
  QPoint Centre;  ///< picture pixels
  int Row = 0;    ///< 1..17
  int Column = 0; ///< 1..17 (the k of the layout; x = 15 k)
  ColorRef Color = 0;
};

/// The cells in drawing order with their centres: column k of row j sits at x = 15 k and
/// y = round(j s) for even k, round((j + 0.5) s) for odd k, s = 10 sqrt(3) in single precision.
const std::array<HexagonCell, HexagonCellCount>& HexagonCells();

/// First and last column (k) of row 1..17.
int HexagonRowFirstColumn(int row);
int HexagonRowLastColumn(int row);

/// The six vertices of the cell centred at `centre`, starting at the right-hand corner, clockwise on
/// screen: (+10, 0), (+5, +9), (-5, +9), (-10, 0), (-5, -9), (+5, -9).
std::array<QPoint, 6> HexagonCellVertices(QPoint centre);

/// Draws the honeycomb on a 273 x 329 picture filled with `faceColor` (which may be transparent): every
/// cell filled with its color and outlined in black, one pixel wide, without antialiasing (a click reads
/// these pixels back).
/// With a `ratio` other than 1 the picture is made for the screen instead: that many device pixels per
/// logical pixel (device pixel ratio set), the same cells and outlines drawn smooth. A click always reads
/// the picture made at ratio 1, so it picks the same color on every screen.
QImage DrawHexagonPalette(QRgb faceColor, double ratio = 1.0);

/// Whether a click at picture pixel (x, y) lies inside the honeycomb's bounding box and inside its slanted
/// top and bottom edges. Only the pointed top (y < 88) and bottom (y > 236) parts are tested.
bool HexagonClickInsideEdges(int x, int y);

/// The color a left click at (x, y) of the drawn honeycomb picks: the pixel's color when the click
/// passes the edge test, its four diagonal neighbours share that color (inside a cell, not on an
/// outline) and it is one of the cells' colors (not the background between the rim cells); no color
/// otherwise.
std::optional<ColorRef> HexagonPaletteClick(const QImage& picture, int x, int y);

/// The index in HexagonCells() of the cell in `row` 1..17 and `column` (its k), or -1 when that row has no
/// such cell.
int HexagonCellIndex(int row, int column);

/// The cell a keyboard step leads to from cell `index`: Left and Right (`columns` -1 or +1) go to the
/// neighbouring cell of the same row, which zigzags half a cell up and down; Up and Down (`rows` -1 or +1)
/// to the cell straight above or below in the same column. At the honeycomb's edge the step stays put.
/// An index outside the cells starts from the middle cell (row 9, column 9).
int HexagonCellStep(int index, int columns, int rows);
