#pragma once

#include "wheel/scheme_colors.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <span>

// Drawing of the color wheel picture.

inline constexpr int WheelWidth = 242;
inline constexpr int WheelHeight = 239;

/// One arrowhead in the white disc: the shaft runs from From to the tip To, which points at Segment.
struct WheelArrow
{
  QPoint From;
  QPoint To;
  int Segment; ///< the SchemeColors index 1..12 the arrow marks
};

/// The arrows a scheme shows, the main color's arrow (segment 1) first. Kinds outside 0..8 show only it.
std::span<const WheelArrow> SchemeArrows(int schemeKind);

/// Corners of an arrowhead of length `size` and base width 2 * `size` whose tip is (x2, y2), pointing
/// along (x1, y1) -> (x2, y2): tip, then the two base corners. Offsets are rounded to the nearest integer,
/// ties to even. A shaft of length zero has no direction; all three corners are then the tip.
std::array<QPoint, 3> ArrowHeadCorners(int x1, int y1, int x2, int y2, int size);

/// An aliased 1-pixel line in the manner of a move-to/line-to pair: the end point itself is not drawn.
/// Pixels outside the image are skipped; a canvas that is not 32 bits per pixel is converted first.
void DrawAliasedLine(QImage& canvas, QPoint from, QPoint to, QRgb color);

/// An aliased arrow: a 1-pixel shaft from (x1, y1) to (x2, y2) and a solid triangular head with its tip at
/// (x2, y2). With `fill`, the region around the mean of the head's corners is flood-filled up to pixels of
/// `color` as well (the head is already solid, so this only matters for degenerate heads).
/// A canvas that is not 32 bits per pixel is converted to Format_ARGB32_Premultiplied first; `color` is
/// opaque.
void DrawArrow(QImage& canvas, int x1, int y1, int x2, int y2, int size, bool fill, QRgb color);

/// Draws the whole wheel for `colors` (as from ComputeSchemeColors) and `schemeKind` into `target`,
/// a WheelWidth x WheelHeight (logical pixels) Format_ARGB32_Premultiplied image made at `ratio` device
/// pixels per logical pixel (1..8, see ValidPictureRatio) with that device pixel ratio set. A target of
/// another size, format or ratio is replaced once; after that the same buffer is redrawn without any
/// allocation. The parts that never change (checkerboard, rims, separators, middle disc) come from
/// pictures built on first use for each ratio. At ratio 1 the arrows are the aliased pixels of DrawArrow;
/// at any other ratio they are drawn smooth over the same shape, so they stay as sharp as the rest.
void RenderWheel(QImage& target, const SchemeColorArray& colors, int schemeKind, double ratio = 1.0);
