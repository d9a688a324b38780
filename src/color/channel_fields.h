#pragma once

#include "color/channel_space.h"
#include "color/color_types.h"

#include <array>
#include <optional>

// What the channel editors' fields and step buttons do to a color, without a widget.

/// The axis of the channel space that row 0, 1, 2 of its editor shows. The HSL editor lists
/// saturation before lightness, so its rows are axes 0, 2, 1; every other editor shows 0, 1, 2.
std::array<int, 3> ChannelRowAxes(ChannelSpace space);

/// The three fields of one column as typed, row by row: nothing for an empty field.
using ChannelFieldValues = std::array<std::optional<int>, 3>;

/// The color that an edit of one column of fields gives, or nothing when the edit applies nothing:
/// - any empty field: nothing;
/// - RGB and CMY: each decimal value at most 255 (two hex digits always fit), the color directly;
/// - HSV and HSL: each value at most its axis's AxisMax, then the channels of current with the edited
///   axes replaced, turned into a color;
/// - XYZ: no range test; each value is taken by its low 8 bits (300 becomes 44).
/// current is what the editor's sliders hold (the axes a column does not show are kept).
std::optional<ColorRef> ColorFromChannelFields(ChannelSpace space, ChannelColor current,
                                               const ChannelFieldValues& values, bool hexColumn);

/// How far the "<" and ">" buttons move every axis.
inline constexpr int ChannelStep = 10;

/// The "<" and ">" buttons: every axis of channels moved by ChannelStep down or up, held within
/// AxisMin..AxisMax of the space.
ChannelColor SteppedChannels(ChannelSpace space, ChannelColor channels, bool up);
