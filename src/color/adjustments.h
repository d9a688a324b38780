#pragma once

#include "color/color_types.h"

#include <array>

// One-step changes of a color, shared by the Adjust menu, the corner swatches, the wheel and the favorites.

/// A channel 0..255 moved to 0, 51, 102, 153, 204 or 255 by the fixed thresholds 26, 76, 127, 178, 229.
int WebsafeLevel(int channel);
/// Every channel of a color moved to its websafe level.
ColorRef WebsafeColor(ColorRef color);
/// Grey of the same luma; each channel's product is rounded on its own before the sum.
ColorRef GreyColor(ColorRef color);
/// HSL lightness (on 0..255) moved by delta and clamped; hue and saturation kept.
ColorRef ShiftLightness(ColorRef color, int delta);
/// HSL saturation (on 0..255) moved by delta and clamped; hue and lightness kept.
ColorRef ShiftSaturation(ColorRef color, int delta);
inline ColorRef LighterBy13(ColorRef color)
{
  return ShiftLightness(color, 13);
}
inline ColorRef DarkerBy13(ColorRef color)
{
  return ShiftLightness(color, -13);
}
inline ColorRef SaturatedBy13(ColorRef color)
{
  return ShiftSaturation(color, 13);
}
inline ColorRef DesaturatedBy13(ColorRef color)
{
  return ShiftSaturation(color, -13);
}
/// Integer-HSV hue turned back by 30 degrees; saturation and value kept, a grey stays the same grey.
ColorRef ShiftHueBack30(ColorRef color);
/// Every random color lies below this, 255^3 (0xFD02FF): colors from there upward never come out.
inline constexpr ColorRef RandomColorLimit = 255 * 255 * 255;
/// A uniformly drawn ColorRef in 0..RandomColorLimit - 1, from a generator seeded by the steady clock.
ColorRef RandomColorRef();
/// The twenty monochrome swatches: index 0 is the color itself, index k (1..9) lightness L +/- 13k clamped.
ColorRef MonochromeLighter(ColorRef color, int step);
ColorRef MonochromeDarker(ColorRef color, int step);

/// Number of swatches in each monochrome row (L1..L10, S1..S10); steps run 0..9.
inline constexpr int MonochromeSteps = 10;

/// Both monochrome rows of a color: Lighter[k] = MonochromeLighter(color, k), Darker[k] likewise.
/// [0] is the color itself, not a round trip through HSL (red would come back as (255, 1, 1)).
struct MonochromeRows
{
  std::array<ColorRef, MonochromeSteps> Lighter{};
  std::array<ColorRef, MonochromeSteps> Darker{};
};
MonochromeRows MonochromeRowsOf(ColorRef color);
