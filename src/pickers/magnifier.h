#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// The floating panel of the screen color picker: a magnifier of the 5 x 5 screen pixels around the
// pointer, the color under the pointer, the main color of the moment the picker started and the red,
// green and blue numbers. The panel sits in a top corner of the screen and never covers the pointer.

inline constexpr int PanelWidth = 112;
inline constexpr int PanelHeight = 76;
inline constexpr int MagnifierCells = 5;
inline constexpr int MagnifierCellWidth = 15;
inline constexpr int MagnifierCellHeight = 11;
inline constexpr int MagnifierWidth = MagnifierCells * MagnifierCellWidth;   // 75
inline constexpr int MagnifierHeight = MagnifierCells * MagnifierCellHeight; // 55
/// The grey of the cross that marks the centre cell.
inline constexpr QRgb MagnifierCrossColor = 0xFF808080;

/// Block of the magnifier (pixels of the 75 x 55 view) that shows cell `row`, `column` (0..4 each).
QRect MagnifierCellRect(int row, int column);

/// Picture pixel shown by cell `row`, `column` when the pointer is over picture pixel `centre`: the
/// centre cell (2, 2) shows the pixel under the pointer.
QPoint MagnifierSourcePixel(QPoint centre, int row, int column);

/// Where the panel goes on a screen of `screenSize` (logical pixels) for a pointer at `pointer` (relative
/// to the screen's top-left corner): the top-left corner (0, 0) when the pointer is within 150 pixels of
/// the right edge and within the top 120 rows, the top-right corner otherwise.
QPoint PanelCorner(QPoint pointer, QSize screenSize);

/// The color of picture pixel `pixel`, or nothing when it lies outside the picture.
std::optional<ColorRef> PictureColorAt(const QImage& picture, QPoint pixel);

/// Paints the 75 x 55 magnifier `view` (reused, so a pointer move allocates nothing) for picture pixel
/// `centre`: each of the 5 x 5 pixels around it becomes a 15 x 11 block, pixels beyond the picture's edge
/// in `outsideColor`, and a grey cross marks the centre block while leaving its middle three pixels free.
void DrawMagnifier(QImage& view, const QImage& picture, QPoint centre, QRgb outsideColor);

/// "R:60 G:125 B:210": decimal numbers without padding.
QString PixelLabelText(ColorRef color);

/// The picture pixel under a pointer at `position` (logical pixels from the screen's top-left corner,
/// possibly fractional) on a photograph with `devicePixelRatio` device pixels per logical pixel: the
/// device pixel that contains the point, so at a ratio of 2 every device pixel can be picked.
QPoint DevicePixelAt(QPointF position, double devicePixelRatio);

/// Whether a pointer report at `position` may still be over device pixel `pixel`, known more finely
/// (after the arrow keys moved by single device pixels): true when the report carries whole logical
/// pixels only and `pixel` lies inside the logical pixel it names. Always false at a ratio of 1.
bool PositionCoversPixel(QPointF position, double devicePixelRatio, QPoint pixel);
