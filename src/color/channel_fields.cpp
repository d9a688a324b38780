#include "color/channel_fields.h"

#include <algorithm>

std::array<int, 3> ChannelRowAxes(ChannelSpace space)
{
  if (space == ChannelSpace::Hls)
    return {0, 2, 1};
  return {0, 1, 2};
}

std::optional<ColorRef> ColorFromChannelFields(ChannelSpace space, ChannelColor current,
                                               const ChannelFieldValues& values, bool hexColumn)
{
  for (const auto& value : values)
    if (!value || *value < 0)
      return std::nullopt;
  const std::array<int, 3> rows{*values[0], *values[1], *values[2]};
  const std::array<int, 3> axes = ChannelRowAxes(space);

  switch (space) {
  case ChannelSpace::Rgb:
  case ChannelSpace::Cmy:
    if (!hexColumn && std::any_of(rows.begin(), rows.end(), [](int value) { return value > 255; }))
      return std::nullopt;
    break;
  case ChannelSpace::Hsv:
  case ChannelSpace::Hls:
    for (std::size_t row = 0; row < 3; ++row)
      if (rows[row] > AxisMax(space, axes[row]))
        return std::nullopt;
    break;
  case ChannelSpace::Xyz:
    break;
  }
  ChannelColor channels = current;
  for (std::size_t row = 0; row < 3; ++row)
    channels.Axis[std::size_t(axes[row])] = static_cast<std::uint8_t>(rows[row] & 0xFF);
  return ToColor(space, channels);
}

ChannelColor SteppedChannels(ChannelSpace space, ChannelColor channels, bool up)
{
  for (int axis = 0; axis < 3; ++axis) {
    const int value = channels.Axis[std::size_t(axis)];
    const int stepped = up ? std::min(value + ChannelStep, AxisMax(space, axis))
                           : std::max(value - ChannelStep, AxisMin(space, axis));
    channels.Axis[std::size_t(axis)] = static_cast<std::uint8_t>(stepped);
  }
  return channels;
}
