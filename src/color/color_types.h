#pragma once

#include <cstdint>

/// A color as 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23, top byte zero.
/// The form in which colors are stored (settings, data files, history, favorites).
using ColorRef = std::uint32_t;

/// Three 8-bit channels held in the order blue, green, red: the form of the main color.
struct RgbTriple
{
  std::uint8_t Blue = 0;
  std::uint8_t Green = 0;
  std::uint8_t Red = 0;
  friend bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

/// Hue 0..359 degrees (360 accepted on input, meaning 0), saturation and value 0..255.
struct HsvTriple
{
  int H = 0;
  int S = 0;
  int V = 0;
  friend bool operator==(const HsvTriple&, const HsvTriple&) = default;
};

/// Hue on a circle of 358 units (0..358, where 358 is 0 again), saturation and lightness 0..255.
struct HslTriple
{
  int H = 0;
  int S = 0;
  int L = 0;
  friend bool operator==(const HslTriple&, const HslTriple&) = default;
};

/// Cyan, magenta, yellow 0..255 each (255 minus red, green, blue).
struct CmyTriple
{
  int C = 0;
  int M = 0;
  int Y = 0;
  friend bool operator==(const CmyTriple&, const CmyTriple&) = default;
};

/// Red, green, blue of a ColorRef; the top byte is ignored.
constexpr RgbTriple ColorRefToRgb(ColorRef color)
{
  return RgbTriple{static_cast<std::uint8_t>((color >> 16) & 0xFF),
                   static_cast<std::uint8_t>((color >> 8) & 0xFF), static_cast<std::uint8_t>(color & 0xFF)};
}

/// red + green * 256 + blue * 65536; the top byte is always zero.
constexpr ColorRef RgbToColorRef(RgbTriple rgb)
{
  return ColorRef(rgb.Red) | (ColorRef(rgb.Green) << 8) | (ColorRef(rgb.Blue) << 16);
}

constexpr RgbTriple MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
  return RgbTriple{blue, green, red};
}

/// ColorRef from red, green, blue bytes.
constexpr ColorRef MakeColorRef(int red, int green, int blue)
{
  return ColorRef(red & 0xFF) | (ColorRef(green & 0xFF) << 8) | (ColorRef(blue & 0xFF) << 16);
}

constexpr int RedOf(ColorRef color)
{
  return int(color & 0xFF);
}
constexpr int GreenOf(ColorRef color)
{
  return int((color >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef color)
{
  return int((color >> 16) & 0xFF);
}
