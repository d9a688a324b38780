#pragma once

#include "color/color_types.h"

// The general conversions used by the wheel, the palettes, the swatches and the pickers.
// Pure integer or double arithmetic; rounding of reals goes to the nearest integer, ties to even.

/// Integer HSV: hue 0..359, saturation and value 0..255. Every grey has hue 0.
HsvTriple RgbToHsv(RgbTriple rgb);
/// Integer HSV back to RGB; hue 0..360 (360 means 0). A saturation of 0 gives grey V.
RgbTriple HsvToRgb(HsvTriple hsv);
/// Real-valued HSL, hue on the 358-unit circle (can come out as 358), saturation and lightness 0..255.
HslTriple RgbToHsl(RgbTriple rgb);
/// HSL back to RGB; channels are rounded and reduced to their low 8 bits, never clamped.
RgbTriple HslToRgb(HslTriple hsl);
/// 255 - (C mod 256) and so on.
RgbTriple CmyToRgb(CmyTriple cmy);

/// Round to nearest, ties to the even neighbour (127.5 -> 128, 126.5 -> 126).
long long RoundHalfEven(double value);
