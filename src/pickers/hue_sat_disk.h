#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QPoint>

// The hue/saturation disk on the Circle tab of the Color Picker dialog: hue runs counter-clockwise from
// red at 3 o'clock, saturation grows from grey at the centre to 255 at the rim, and the whole disk is
// drawn at one value (brightness).

/// Side of the square disk picture in pixels; the radius is half of it.
inline constexpr int HueSatDiskSize = 260;
inline constexpr int HueSatDiskRadius = HueSatDiskSize / 2;

/// Hue (0..359 degrees) and saturation (0..255) of a point on the disk.
struct DiskPoint
{
  int Hue = 0;
  int Saturation = 0;
  friend bool operator==(const DiskPoint&, const DiskPoint&) = default;
};

/// Hue and saturation the disk shows at pixel (x, y) of a disk of `radius` pixels (x, y counted from the
/// picture's top-left corner; only meaningful inside the disk).
DiskPoint DiskPixelHueSat(int x, int y, int radius = HueSatDiskRadius);

/// Hue and saturation picked by the pointer at (x, y): right of the centre is hue 0, above 90, left 180,
/// below 270. Points on or beyond the rim keep saturation 255, so dragging past the edge still picks the
/// rim's color in that direction.
DiskPoint PickOnDisk(int x, int y, int radius = HueSatDiskRadius);

/// Centre of the marker for hue 0..360 and saturation 0..255 on a disk of `radius` pixels.
QPoint DiskMarkerCentre(int hue, int saturation, int radius = HueSatDiskRadius);

/// Draws the 260 x 260 disk at value hsv.V into `picture` (reused between calls, so dragging over the
/// disk does not allocate), pixels outside the disk in `faceColor` (premultiplied; may be transparent), and a
/// black and white ring marker at (hsv.H, hsv.S) unless the saturation is 0.
/// The picture is made at `ratio` device pixels per logical pixel (1..8, device pixel ratio set). At 1 it
/// is the disk pixel for pixel as DiskPixelHueSat gives it; above, every device pixel takes the hue and
/// saturation at its own centre, so the disk shows finer steps and a finer rim, and the marker is drawn
/// smooth over the same rings.
void DrawHueSatDisk(QImage& picture, HsvTriple hsv, QRgb faceColor, double ratio = 1.0);
