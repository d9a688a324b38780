#pragma once

#include "color/color_types.h"

#include <array>

/// How a visitor sees colors: normal color vision, the three dichromacies (one kind of cone missing) and
/// achromatopsia (no color at all, only lightness).
enum class VisionDeficiency
{
  Normal,
  Protanopia,
  Deuteranopia,
  Tritanopia,
  Achromatopsia,
};

inline constexpr std::array<VisionDeficiency, 5> AllVisions{
    VisionDeficiency::Normal, VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia,
    VisionDeficiency::Tritanopia, VisionDeficiency::Achromatopsia};

/// A 3 x 3 matrix over linear-light sRGB (red, green, blue), by rows.
using VisionMatrix = std::array<std::array<double, 3>, 3>;

/// The simulation matrix of a dichromacy at full severity; the identity for Normal. Achromatopsia has
/// no matrix of this kind (it keeps only the luminance) and also gives the identity here.
const VisionMatrix& DeficiencyMatrix(VisionDeficiency vision);

/// color as a visitor with vision sees it, as the 8-bit sRGB color that looks the same to normal
/// vision. The dichromacies apply their matrix in linear light and clip to the displayable range;
/// achromatopsia gives the grey of the color's relative luminance (Rec. 709 / sRGB weights).
RgbTriple SimulateVision(RgbTriple color, VisionDeficiency vision);
ColorRef SimulateVision(ColorRef color, VisionDeficiency vision);
