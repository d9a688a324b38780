#pragma once

#include "color/color_types.h"

#include <array>
#include <cstdint>

/// The five color spaces of the channel editors and the copy formats; each has three 8-bit axes.
/// HSV runs its hue over 0..240, HLS all three axes over 0..240 (axis 1 lightness, axis 2 saturation).
enum class ChannelSpace
{
  Rgb,
  Cmy,
  Hsv,
  Hls,
  Xyz
};

/// Three 8-bit axis values of one ChannelSpace.
struct ChannelColor
{
  std::array<std::uint8_t, 3> Axis{0, 0, 0};
  friend bool operator==(const ChannelColor&, const ChannelColor&) = default;
};

/// The channel values of a color in a space (what the DEC fields show).
ChannelColor FromColor(ChannelSpace space, ColorRef color);
/// The color of channel values in a space.
ColorRef ToColor(ChannelSpace space, ChannelColor channels);
/// Largest value of an axis (0..2): 255, except HSV hue 240 and all HLS axes 240.
int AxisMax(ChannelSpace space, int axis);
/// Smallest value of an axis: always 0.
int AxisMin(ChannelSpace space, int axis);
