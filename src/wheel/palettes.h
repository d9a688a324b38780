#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

// The Select Color panel's palettes: their tables, pictures and the color under a point.
//
// Points outside a palette's picture give no color (std::nullopt). While a button is held after a press
// on a palette, Qt keeps reporting positions outside it; taking some wrapped-around cell or plain white
// there would make a color the main color that the user never pointed at, so such points are ignored.

inline constexpr int StandardRows = 8;
inline constexpr int StandardColumns = 32;
inline constexpr int StandardImageWidth = 320;
inline constexpr int StandardImageHeight = 54;
inline constexpr int StandardCellWidth = 10; // Round(320 / 32)
inline constexpr int StandardCellHeight = 7; // Round(54 / 8): the last row shows only 5 pixels

inline constexpr int WebsafeImageWidth = 324;
inline constexpr int WebsafeImageHeight = 54;
inline constexpr int WebsafeCellSize = 9;

inline constexpr int SpectrumPictureWidth = 345;
inline constexpr int SpectrumPictureHeight = 55;

using StandardPaletteTable = std::array<std::array<ColorRef, StandardColumns>, StandardRows>;

/// Row 0: greys 8c for column c (0..248). Rows r = 1..7: hue (c + 1) * 11.25 degrees (column 31 is red),
/// saturation r / 7, value 1, by the floating-point HSV formula, channels rounded half to even.
const StandardPaletteTable& StandardPalette();

/// The Standard palette drawn in 10 x 7 cells on a 320 x 54 picture (Format_RGB32), made at `ratio`
/// device pixels per logical pixel (device pixel ratio set): each device pixel shows the cell of the
/// logical pixel it lies in, so a pointer anywhere over it takes the color shown.
QImage StandardPaletteImage(double ratio = 1.0);

/// Table entry of the cell under (x, y) of the Standard picture; no color outside 0..319 x 0..53.
std::optional<ColorRef> StandardColorAt(int x, int y);

/// The 216 web-safe colors in 9 x 9 cells, 36 per row, on a 324 x 54 white picture (Format_RGB32).
/// Row i holds red 51 i; column j green 51 (j div 6) and blue 51 (j mod 6). Made at `ratio` as the
/// Standard picture.
QImage WebsafePaletteImage(double ratio = 1.0);

/// Color of the Websafe cell under (x, y); no color outside 0..323 x 0..53.
std::optional<ColorRef> WebsafeColorAt(int x, int y);

/// The pixel (x, y) of the Spectrum picture in the picture's own coordinates (it is shown stretched, so
/// the color taken lies slightly left of the one displayed, as it always has); no color outside the
/// picture or when the picture is missing.
std::optional<ColorRef> SpectrumColorAt(const QImage& picture, int x, int y);

/// ColorRef of an opaque QRgb, and back.
constexpr ColorRef ColorRefFromRgb(QRgb rgb)
{
  return MakeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
constexpr QRgb RgbFromColorRef(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

/// The cells the keyboard moves a focus cell over on a palette, in the control's own pixels: `Columns` x
/// `Rows` cells of `CellWidth` x `CellHeight` from the top left, cut at `Width` x `Height`. The Standard and
/// Websafe cells are the drawn ones; the Spectrum, a continuous band, is cut into cells of 9 x 6 pixels.
/// Cell `index` is row * Columns + column.
struct PaletteGrid
{
  int Columns = 0;
  int Rows = 0;
  int CellWidth = 0;
  int CellHeight = 0;
  int Width = 0;
  int Height = 0;

  int CellCount() const { return Columns * Rows; }
};

inline constexpr PaletteGrid StandardGrid{StandardColumns,    StandardRows,       StandardCellWidth,
                                          StandardCellHeight, StandardImageWidth, StandardImageHeight};
inline constexpr PaletteGrid WebsafeGrid{
    36, 6, WebsafeCellSize, WebsafeCellSize, WebsafeImageWidth, WebsafeImageHeight};
inline constexpr PaletteGrid SpectrumGrid{36, 9, 9, 6, 324, 54};

/// The visible part of cell `index` (empty for an index outside the grid).
QRect PaletteCellRect(const PaletteGrid& grid, int index);
/// The middle of the visible part of cell `index`: where the keyboard takes the cell's color.
QPoint PaletteCellPoint(const PaletteGrid& grid, int index);
/// The cell under `point`, or -1 outside the grid.
int PaletteCellAt(const PaletteGrid& grid, QPoint point);
/// The cell one step from `index` by (`columns`, `rows`), stopping at the grid's edges.
int PaletteCellStep(const PaletteGrid& grid, int index, int columns, int rows);
