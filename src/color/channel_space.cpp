#include "color/channel_space.h"

#include "color/conversions.h"

#include <algorithm>

namespace {

std::uint8_t ClampToByte(long long value)
{
  return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

ChannelColor MakeChannels(int axis0, int axis1, int axis2)
{
  return ChannelColor{{ClampToByte(axis0), ClampToByte(axis1), ClampToByte(axis2)}};
}

// Integer HSV with a hue circle of 240 units (40 per sextant).
ChannelColor HsvFromColor(int red, int green, int blue)
{
  const int value = std::max({red, green, blue});
  const int minimum = std::min({red, green, blue});
  const int delta = value - minimum;
  const int saturation = value == 0 ? 0 : (delta * 255) / value;
  int hue = 0;
  if (saturation != 0) {
    // Where two channels share the maximum the later test decides; both formulas agree there.
    if (value == blue) {
      hue = ((red - green) * 40) / delta + 160;
    } else if (value == green) {
      hue = ((blue - red) * 40) / delta + 80;
    } else {
      hue = ((green - blue) * 40) / delta;
    }
    if (hue < 0) {
      hue += 240;
    }
    if (hue > 240) {
      hue -= 240;
    }
  }
  return MakeChannels(hue, saturation, value);
}

ColorRef HsvToColor(int hue, int saturation, int value)
{
  if (saturation == 0) {
    return MakeColorRef(value, value, value);
  }
  if (hue == 240) {
    hue = 0;
  }
  const int fraction = hue % 40;
  const int sextant = hue / 40;
  const int p = value - (value * saturation) / 255;
  const int q = value - (value * saturation * fraction) / 10200;
  const int t = value - (value * saturation * (40 - fraction)) / 10200;
  switch (sextant) {
  case 0:
    return MakeColorRef(value, t, p);
  case 1:
    return MakeColorRef(q, value, p);
  case 2:
    return MakeColorRef(p, value, t);
  case 3:
    return MakeColorRef(p, q, value);
  case 4:
    return MakeColorRef(t, p, value);
  default:
    return MakeColorRef(value, p, q);
  }
}

// The classic RGB-HLS conversion with HLSMAX 240 and RGBMAX 255, in reals.
ChannelColor HlsFromColor(int red, int green, int blue)
{
  const double maximum = std::max({red, green, blue});
  const double minimum = std::min({red, green, blue});
  const double sum = maximum + minimum;
  const double lightness = (sum * 240.0 + 255.0) / 510.0;
  if (maximum == minimum) {
    // Every grey gets the hue 160.
    return MakeChannels(160, static_cast<int>(RoundHalfEven(lightness)), 0);
  }
  const double delta = maximum - minimum;
  const double saturation = lightness <= 120.0 ? (delta * 240.0 + sum / 2.0) / sum
                                               : (delta * 240.0 + (510.0 - sum) / 2.0) / (510.0 - sum);
  const double redDistance = ((maximum - red) * 40.0 + delta / 2.0) / delta;
  const double greenDistance = ((maximum - green) * 40.0 + delta / 2.0) / delta;
  const double blueDistance = ((maximum - blue) * 40.0 + delta / 2.0) / delta;
  double hue = 0.0;
  if (red == maximum) {
    hue = blueDistance - greenDistance;
  } else if (green == maximum) {
    hue = 80.0 + redDistance - blueDistance;
  } else {
    hue = 160.0 + greenDistance - redDistance;
  }
  if (hue < 0.0) {
    hue += 240.0;
  }
  if (hue > 240.0) {
    hue -= 240.0;
  }
  return MakeChannels(static_cast<int>(RoundHalfEven(hue)), static_cast<int>(RoundHalfEven(lightness)),
                      static_cast<int>(RoundHalfEven(saturation)));
}

double HlsHue(double m1, double m2, double hue)
{
  if (hue < 0.0) {
    hue += 240.0;
  }
  if (hue > 240.0) {
    hue -= 240.0;
  }
  double value = m1;
  if (hue < 40.0) {
    value = m1 + ((m2 - m1) * hue + 20.0) / 40.0;
  } else if (hue < 120.0) {
    value = m2;
  } else if (hue < 160.0) {
    value = m1 + ((m2 - m1) * (160.0 - hue) + 20.0) / 40.0;
  }
  return static_cast<double>(RoundHalfEven(value));
}

// A channel 0..255 from a value on the 240 scale. Above 255 it is cut to 255 before rounding; below 0
// (only reachable with a saturation or lightness above 240) it is held at 0 instead of wrapping round
// to a bright channel.
int HlsChannel(double scaled)
{
  if (scaled > 255.0) {
    return 255;
  }
  return static_cast<int>(std::max(0LL, RoundHalfEven(scaled)));
}

ColorRef HlsToColor(int hue, int lightness, int saturation)
{
  if (saturation == 0) {
    const int grey = HlsChannel(lightness * 255.0 / 240.0);
    return MakeColorRef(grey, grey, grey);
  }
  const double h = hue;
  const double l = lightness;
  const double s = saturation;
  const double m2 = l <= 120.0 ? ((s + 240.0) * l + 120.0) / 240.0 : (l + s) - (l * s + 120.0) / 240.0;
  const double m1 = 2.0 * l - m2;
  const int red = HlsChannel((HlsHue(m1, m2, h + 80.0) * 255.0 + 120.0) / 240.0);
  const int green = HlsChannel((HlsHue(m1, m2, h) * 255.0 + 120.0) / 240.0);
  const int blue = HlsChannel((HlsHue(m1, m2, h - 80.0) * 255.0 + 120.0) / 240.0);
  return MakeColorRef(red, green, blue);
}

std::uint8_t RoundAndClamp(double value)
{
  return ClampToByte(RoundHalfEven(value));
}

ChannelColor XyzFromColor(double red, double green, double blue)
{
  return ChannelColor{{RoundAndClamp(0.618 * red + 0.177 * green + 0.205 * blue),
                       RoundAndClamp(0.299 * red + 0.587 * green + 0.114 * blue),
                       RoundAndClamp(0.0 * red + 0.056 * green + 0.944 * blue)}};
}

ColorRef XyzToColor(double x, double y, double z)
{
  return MakeColorRef(RoundAndClamp(1.876 * x - 0.533 * y - 0.343 * z),
                      RoundAndClamp(-0.967 * x + 1.998 * y - 0.031 * z),
                      RoundAndClamp(0.057 * x - 0.118 * y + 1.061 * z));
}

} // namespace

ChannelColor FromColor(ChannelSpace space, ColorRef color)
{
  const int red = RedOf(color);
  const int green = GreenOf(color);
  const int blue = BlueOf(color);
  switch (space) {
  case ChannelSpace::Rgb:
    return MakeChannels(red, green, blue);
  case ChannelSpace::Cmy:
    return MakeChannels(255 - red, 255 - green, 255 - blue);
  case ChannelSpace::Hsv:
    return HsvFromColor(red, green, blue);
  case ChannelSpace::Hls:
    return HlsFromColor(red, green, blue);
  case ChannelSpace::Xyz:
    return XyzFromColor(red, green, blue);
  }
  return ChannelColor{};
}

ColorRef ToColor(ChannelSpace space, ChannelColor channels)
{
  const int axis0 = channels.Axis[0];
  const int axis1 = channels.Axis[1];
  const int axis2 = channels.Axis[2];
  switch (space) {
  case ChannelSpace::Rgb:
    return MakeColorRef(axis0, axis1, axis2);
  case ChannelSpace::Cmy:
    return MakeColorRef(255 - axis0, 255 - axis1, 255 - axis2);
  case ChannelSpace::Hsv:
    return HsvToColor(axis0, axis1, axis2);
  case ChannelSpace::Hls:
    return HlsToColor(axis0, axis1, axis2);
  case ChannelSpace::Xyz:
    return XyzToColor(axis0, axis1, axis2);
  }
  return 0;
}

int AxisMax(ChannelSpace space, int axis)
{
  switch (space) {
  case ChannelSpace::Hsv:
    return axis == 0 ? 240 : 255;
  case ChannelSpace::Hls:
    return 240;
  case ChannelSpace::Rgb:
  case ChannelSpace::Cmy:
  case ChannelSpace::Xyz:
    break;
  }
  return 255;
}

int AxisMin(ChannelSpace, int)
{
  return 0;
}
