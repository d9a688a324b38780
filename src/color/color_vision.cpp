#include "color/color_vision.h"

#include "color/css_color_spaces.h"

#include <algorithm>
#include <cmath>

namespace {

// The dichromacy matrices of G. M. Machado, M. M. Oliveira and L. A. F. Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency", IEEE Transactions on
// Visualization and Computer Graphics 15(6), 2009: the table of simulation matrices by severity in the
// paper's supplementary material (also printed in Machado's 2010 master's thesis, UFRGS), the rows for
// severity 1.0 of protanomaly, deuteranomaly and tritanomaly, which at full severity are protanopia,
// deuteranopia and tritanopia. They act on linear-light RGB, and every row sums to 1 (to the table's
// six decimals), so greys, white and black map to themselves.
constexpr VisionMatrix Identity{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

constexpr VisionMatrix ProtanopiaMatrix{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};

constexpr VisionMatrix DeuteranopiaMatrix{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

constexpr VisionMatrix TritanopiaMatrix{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

// Relative luminance from linear sRGB with the Rec. 709 primaries' weights (IEC 61966-2-1).
constexpr std::array<double, 3> LuminanceWeights{0.2126, 0.7152, 0.0722};

std::uint8_t ToByte(double linear)
{
  const double encoded = LinearToSrgb(std::clamp(linear, 0.0, 1.0));
  // Ties to the even neighbour, as everywhere in the program's arithmetic.
  return static_cast<std::uint8_t>(std::nearbyint(encoded * 255.0));
}

} // namespace

const VisionMatrix& DeficiencyMatrix(VisionDeficiency vision)
{
  switch (vision) {
  case VisionDeficiency::Protanopia:
    return ProtanopiaMatrix;
  case VisionDeficiency::Deuteranopia:
    return DeuteranopiaMatrix;
  case VisionDeficiency::Tritanopia:
    return TritanopiaMatrix;
  default:
    return Identity;
  }
}

RgbTriple SimulateVision(RgbTriple color, VisionDeficiency vision)
{
  if (vision == VisionDeficiency::Normal)
    return color;
  const std::array<double, 3> linear{SrgbToLinear(color.Red / 255.0), SrgbToLinear(color.Green / 255.0),
                                     SrgbToLinear(color.Blue / 255.0)};
  if (vision == VisionDeficiency::Achromatopsia) {
    const double luminance =
        LuminanceWeights[0] * linear[0] + LuminanceWeights[1] * linear[1] + LuminanceWeights[2] * linear[2];
    const std::uint8_t grey = ToByte(luminance);
    return MakeRgb(grey, grey, grey);
  }
  const VisionMatrix& matrix = DeficiencyMatrix(vision);
  std::array<std::uint8_t, 3> seen{};
  for (std::size_t row = 0; row < 3; ++row)
    seen[row] = ToByte(matrix[row][0] * linear[0] + matrix[row][1] * linear[1] + matrix[row][2] * linear[2]);
  return MakeRgb(seen[0], seen[1], seen[2]);
}

ColorRef SimulateVision(ColorRef color, VisionDeficiency vision)
{
  return RgbToColorRef(SimulateVision(ColorRefToRgb(color), vision));
}
