#include "color/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Low 8 bits of an integer, the way a channel byte keeps only what fits.
std::uint8_t LowByte(long long value)
{
  return static_cast<std::uint8_t>(static_cast<unsigned long long>(value) & 0xFFu);
}

} // namespace

long long RoundHalfEven(double value)
{
  // Adding and subtracting 1.5 * 2^52 rounds to an integer with the current (default: nearest, ties to
  // even) rounding mode, without the library call that std::nearbyint costs on baseline x86-64.
  constexpr double kMagic = 6755399441055744.0;      // 1.5 * 2^52
  constexpr double kExactLimit = 4503599627370496.0; // 2^52: from here on every double is whole
  if (std::isnan(value)) {
    return 0;
  }
  if (value > -kExactLimit && value < kExactLimit) {
    return static_cast<long long>((value + kMagic) - kMagic);
  }
  // Whole already; only the conversion has to stay defined.
  constexpr double kLongLongLimit = 9223372036854775808.0; // 2^63
  if (value >= kLongLongLimit) {
    return std::numeric_limits<long long>::max();
  }
  if (value < -kLongLongLimit) {
    return std::numeric_limits<long long>::min();
  }
  return static_cast<long long>(value);
}

HsvTriple RgbToHsv(RgbTriple rgb)
{
  const int red = rgb.Red;
  const int green = rgb.Green;
  const int blue = rgb.Blue;
  const int value = std::max({red, green, blue});
  const int minimum = std::min({red, green, blue});
  const int delta = value - minimum;
  const int saturation = value == 0 ? 0 : (delta * 255) / value;
  if (saturation == 0) {
    return HsvTriple{0, 0, value};
  }
  int hue = 0;
  if (value == red) {
    hue = ((green - blue) * 60) / delta;
  } else if (value == green) {
    hue = ((blue - red) * 60) / delta + 120;
  } else {
    hue = ((red - green) * 60) / delta + 240;
  }
  if (hue < 0) {
    hue += 360;
  }
  return HsvTriple{hue, saturation, value};
}

RgbTriple HsvToRgb(HsvTriple hsv)
{
  // Inputs far outside 0..255 are outside the contract; bounding them keeps the 64-bit products
  // below overflow, so a hostile value gives some color instead of undefined behaviour.
  constexpr long long kBound = 1LL << 24;
  const long long value = std::clamp<long long>(hsv.V, -kBound, kBound);
  const long long saturation = std::clamp<long long>(hsv.S, -kBound, kBound);
  if (saturation == 0) {
    return RgbTriple{LowByte(value), LowByte(value), LowByte(value)};
  }
  const long long hue = hsv.H == 360 ? 0 : hsv.H;
  const long long fraction = hue % 60;
  const long long sextant = hue / 60;
  const long long p = value - (value * saturation) / 255;
  const long long q = value - (value * saturation * fraction) / 15300;
  const long long t = value - (value * saturation * (60 - fraction)) / 15300;
  switch (sextant) {
  case 0:
    return MakeRgb(LowByte(value), LowByte(t), LowByte(p));
  case 1:
    return MakeRgb(LowByte(q), LowByte(value), LowByte(p));
  case 2:
    return MakeRgb(LowByte(p), LowByte(value), LowByte(t));
  case 3:
    return MakeRgb(LowByte(p), LowByte(q), LowByte(value));
  case 4:
    return MakeRgb(LowByte(t), LowByte(p), LowByte(value));
  default:
    return MakeRgb(LowByte(value), LowByte(p), LowByte(q));
  }
}

HslTriple RgbToHsl(RgbTriple rgb)
{
  const double red = rgb.Red / 255.0;
  const double green = rgb.Green / 255.0;
  const double blue = rgb.Blue / 255.0;
  const double maximum = std::max({red, green, blue});
  const double minimum = std::min({red, green, blue});
  const double lightness = (maximum + minimum) / 2.0;
  double hue = 0.0;
  double saturation = 0.0;
  if (maximum != minimum) {
    const double delta = maximum - minimum;
    saturation = lightness < 0.5 ? delta / (maximum + minimum) : delta / (2.0 - maximum - minimum);
    if (red == maximum) {
      hue = (green - blue) / delta;
    } else if (green == maximum) {
      hue = (blue - red) / delta + 2.0;
    } else {
      hue = (red - green) / delta + 4.0;
    }
    hue /= 6.0;
    if (hue < 0.0) {
      hue += 1.0;
    }
  }
  return HslTriple{static_cast<int>(RoundHalfEven(hue * 358.0)),
                   static_cast<int>(RoundHalfEven(saturation * 255.0)),
                   static_cast<int>(RoundHalfEven(lightness * 255.0))};
}

namespace {

double HslChannel(double m1, double m2, double t)
{
  if (t < 0.0) {
    t += 1.0;
  } else if (t > 1.0) {
    t -= 1.0;
  }
  if (6.0 * t < 1.0) {
    return m1 + (m2 - m1) * t * 6.0;
  }
  if (2.0 * t < 1.0) {
    return m2;
  }
  if (3.0 * t < 2.0) {
    return m1 + (m2 - m1) * (2.0 / 3.0 - t) * 6.0;
  }
  return m1;
}

} // namespace

RgbTriple HslToRgb(HslTriple hsl)
{
  const double hue = hsl.H / 358.0;
  const double saturation = hsl.S / 255.0;
  const double lightness = hsl.L / 255.0;
  if (saturation == 0.0) {
    const std::uint8_t grey = LowByte(RoundHalfEven(lightness * 255.0));
    return RgbTriple{grey, grey, grey};
  }
  const double m2 =
      lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
  const double m1 = 2.0 * lightness - m2;
  const double red = HslChannel(m1, m2, hue + 1.0 / 3.0);
  const double green = HslChannel(m1, m2, hue);
  const double blue = HslChannel(m1, m2, hue - 1.0 / 3.0);
  return MakeRgb(LowByte(RoundHalfEven(red * 255.0)), LowByte(RoundHalfEven(green * 255.0)),
                 LowByte(RoundHalfEven(blue * 255.0)));
}

RgbTriple CmyToRgb(CmyTriple cmy)
{
  // Truncating remainder, then the low byte: the same as 255 - (value mod 256) kept in a byte.
  return MakeRgb(LowByte(255LL - cmy.C % 256), LowByte(255LL - cmy.M % 256), LowByte(255LL - cmy.Y % 256));
}
