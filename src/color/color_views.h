#pragma once

#include "color/adjustments.h"
#include "color/channel_space.h"
#include "color/color_types.h"

#include <QString>
#include <array>

/// Order of the channel spaces in ColorViewValues::Channels: the order in which the refresh writes
/// the slider groups (RGB, HSV, HLS, CMY, XYZ).
inline constexpr std::array<ChannelSpace, 5> RefreshSpaceOrder{
    ChannelSpace::Rgb, ChannelSpace::Hsv, ChannelSpace::Hls, ChannelSpace::Cmy, ChannelSpace::Xyz};

/// Everything the main window's refresh shows about one color, computed without touching a widget.
struct ColorViewValues
{
  ColorRef Color = 0;
  /// FromColor of each space, in RefreshSpaceOrder: [0] RGB, [1] HSV, [2] HLS, [3] CMY, [4] XYZ.
  std::array<ChannelColor, 5> Channels{};
  /// L1..L10 at [0]..[9]: [0] is the color itself, [k] lightness + 13k (255 at most).
  std::array<ColorRef, MonochromeSteps> Lighter{};
  /// S1..S10 at [0]..[9]: [0] is the color itself, [k] lightness - 13k (0 at least).
  std::array<ColorRef, MonochromeSteps> Darker{};
  ColorRef Lighten = 0;    ///< cB
  ColorRef Darken = 0;     ///< cD
  ColorRef Saturate = 0;   ///< cE
  ColorRef Desaturate = 0; ///< cF
  QString HexText;         ///< the status-bar field Hex: RRGGBB, upper case
  QString StatusText;      ///< status-bar panel 0: "RGB: 60:125:210"

  const ChannelColor& Rgb() const { return Channels[0]; }
  const ChannelColor& Hsv() const { return Channels[1]; }
  const ChannelColor& Hls() const { return Channels[2]; }
  const ChannelColor& Cmy() const { return Channels[3]; }
  const ChannelColor& Xyz() const { return Channels[4]; }
};

/// All values of the refresh for a color (its top byte is ignored). Allocates only the two texts.
ColorViewValues ComputeColorViews(ColorRef color);
