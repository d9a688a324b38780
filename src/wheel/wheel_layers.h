#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The wheel's geometry never changes, only its sixteen colors do. So the antialiased drawing is done once:
// everything that does not depend on the colors is kept as finished pictures, and for every pixel that a
// colored shape touches, the shape's coverage there is kept. A redraw then copies the picture and blends
// the new colors into those pixels in the order the shapes are stacked: ring segments, then separators and
// middle disc, then inner quadrants. The result is what drawing the shapes one after another would give.
// The layers are made for one ratio of device to logical pixels; a high-density screen gets its own.

/// One colored shape's share of a pixel.
struct WheelCover
{
  std::uint8_t Index; ///< SchemeColors entry 0..15 ([0..11] ring segments, [12..15] quadrants)
  std::uint8_t Alpha; ///< coverage 1..255
};

/// A pixel whose value depends on the colors.
struct WheelLayerPixel
{
  std::uint32_t Offset;     ///< y * (bytes per line / 4) + x, in device pixels
  QRgb Under;               ///< what lies beneath the ring (checkerboard and rims), opaque
  QRgb Over;                ///< separators and middle disc, premultiplied; transparent where absent
  std::uint8_t BeforeCount; ///< ring segments covering the pixel (under Over)
  std::uint8_t AfterCount;  ///< quadrants covering the pixel (on top of Over)
  std::array<WheelCover, 4> Before;
  std::array<WheelCover, 4> After;
};

/// A run of pixels on one row covered fully by one colored shape and nothing above it: the bulk of the
/// wheel, filled without blending.
struct WheelSpan
{
  std::uint32_t Offset; ///< first pixel, y * (bytes per line / 4) + x
  std::uint16_t Length;
  std::uint8_t Index; ///< SchemeColors entry 0..15
};

/// A pixel the Monochromatic arc changes, with its value there.
struct WheelArcPixel
{
  std::uint32_t Offset; ///< y * (bytes per line / 4) + x
  QRgb Value;           ///< opaque
};

struct WheelLayers
{
  /// The finished wheel without colors. Format_ARGB32_Premultiplied, 242 x 239 logical pixels at Ratio
  /// (device pixel ratio set).
  QImage Plain;
  /// What the Monochromatic arc changes in Plain: a few hundred pixels rather than a second picture.
  std::vector<WheelArcPixel> Arc;
  /// Solid runs of one color.
  std::vector<WheelSpan> Spans;
  /// The edge pixels to blend on every redraw, in memory order.
  std::vector<WheelLayerPixel> Pixels;
  /// Device pixels per logical pixel, 1..8.
  double Ratio = 1.0;
};

/// The layers for `ratio` (limited as by ValidPictureRatio), built on first use (a few milliseconds at
/// ratio 1, four times that at 2) and then shared by every redraw. The last few ratios asked for are
/// kept, so a window moved between two screens does not rebuild them.
std::shared_ptr<const WheelLayers> CachedWheelLayers(double ratio = 1.0);
