#include "color/adjustments.h"

#include "color/conversions.h"

#include <algorithm>
#include <chrono>
#include <random>

int WebsafeLevel(int channel)
{
  // Fixed thresholds: 76, 127, 178 and 229 already go up although they lie nearer the level below.
  if (channel < 26) {
    return 0;
  }
  if (channel < 76) {
    return 51;
  }
  if (channel < 127) {
    return 102;
  }
  if (channel < 178) {
    return 153;
  }
  if (channel < 229) {
    return 204;
  }
  return 255;
}

ColorRef WebsafeColor(ColorRef color)
{
  return MakeColorRef(WebsafeLevel(RedOf(color)), WebsafeLevel(GreenOf(color)), WebsafeLevel(BlueOf(color)));
}

ColorRef GreyColor(ColorRef color)
{
  // Each product is rounded on its own; with these weights the sum of the three is at most 255.
  const long long grey = RoundHalfEven(RedOf(color) * 0.298954) + RoundHalfEven(GreenOf(color) * 0.586434) +
                         RoundHalfEven(BlueOf(color) * 0.114612);
  const int level = static_cast<int>(std::min(grey, 255LL));
  return MakeColorRef(level, level, level);
}

ColorRef ShiftLightness(ColorRef color, int delta)
{
  HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  hsl.L = static_cast<int>(std::clamp<long long>(static_cast<long long>(hsl.L) + delta, 0, 255));
  return RgbToColorRef(HslToRgb(hsl));
}

ColorRef ShiftSaturation(ColorRef color, int delta)
{
  HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  hsl.S = static_cast<int>(std::clamp<long long>(static_cast<long long>(hsl.S) + delta, 0, 255));
  return RgbToColorRef(HslToRgb(hsl));
}

ColorRef ShiftHueBack30(ColorRef color)
{
  HsvTriple hsv = RgbToHsv(ColorRefToRgb(color));
  hsv.H -= 30;
  if (hsv.H < 0) {
    hsv.H += 360;
  }
  return RgbToColorRef(HsvToRgb(hsv));
}

ColorRef RandomColorRef()
{
  // Reseeded on every draw from the high-resolution clock, like a fresh randomize before each pick.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
  std::uniform_int_distribution<ColorRef> distribution(0, RandomColorLimit - 1);
  return distribution(generator);
}

ColorRef MonochromeLighter(ColorRef color, int step)
{
  if (step <= 0) {
    return color & 0xFFFFFF;
  }
  HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  const long long lightness = static_cast<long long>(hsl.L) + 13LL * step;
  hsl.L = lightness >= 256 ? 255 : static_cast<int>(lightness);
  return RgbToColorRef(HslToRgb(hsl));
}

ColorRef MonochromeDarker(ColorRef color, int step)
{
  if (step <= 0) {
    return color & 0xFFFFFF;
  }
  HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  const long long lightness = static_cast<long long>(hsl.L) - 13LL * step;
  hsl.L = lightness < 0 ? 0 : static_cast<int>(lightness);
  return RgbToColorRef(HslToRgb(hsl));
}

MonochromeRows MonochromeRowsOf(ColorRef color)
{
  // One HSL conversion for all twenty swatches: only the lightness changes along the rows.
  MonochromeRows rows;
  const HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  rows.Lighter[0] = color & 0xFFFFFF;
  rows.Darker[0] = color & 0xFFFFFF;
  for (int step = 1; step < MonochromeSteps; ++step) {
    rows.Lighter[std::size_t(step)] =
        RgbToColorRef(HslToRgb(HslTriple{hsl.H, hsl.S, std::min(hsl.L + 13 * step, 255)}));
    rows.Darker[std::size_t(step)] =
        RgbToColorRef(HslToRgb(HslTriple{hsl.H, hsl.S, std::max(hsl.L - 13 * step, 0)}));
  }
  return rows;
}
