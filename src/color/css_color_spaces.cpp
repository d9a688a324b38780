#include "color/css_color_spaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Linear sRGB to XYZ under D65, in the exact rational form that style sheets use, so the white point
// lands where the other matrices expect it.
constexpr Matrix LinearSrgbToXyz{{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}};

constexpr Matrix XyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};

constexpr Matrix LmsToOkLab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// Bradford chromatic adaptation from D65 to D50.
constexpr Matrix D65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};

// The D50 white from its chromaticity 0.3457, 0.3585.
constexpr CssCoordinates D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

/// The inverse of an invertible matrix, by its cofactors.
constexpr Matrix Inverse(const Matrix& m)
{
  const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  const double determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  return {{
      {c00 / determinant, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / determinant,
       (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / determinant},
      {c01 / determinant, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / determinant,
       (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / determinant},
      {c02 / determinant, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / determinant,
       (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / determinant},
  }};
}

// The way back from CIELAB: the same matrices inverted, so a color goes there and back unchanged.
constexpr Matrix D50ToD65 = Inverse(D65ToD50);
constexpr Matrix XyzToLinearSrgb = Inverse(LinearSrgbToXyz);

CssCoordinates Multiply(const Matrix& matrix, const CssCoordinates& vector)
{
  CssCoordinates result{};
  for (std::size_t row = 0; row < 3; ++row) {
    result[row] = matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
  }
  return result;
}

bool IsGrey(RgbTriple color)
{
  return color.Red == color.Green && color.Green == color.Blue;
}

/// The hue of the a, b plane in degrees, 0 <= h < 360.
double HueDegrees(double a, double b)
{
  double hue = std::atan2(b, a) * (180.0 / std::numbers::pi);
  if (hue < 0) {
    hue += 360.0;
  }
  // A tiny negative angle plus 360 can round to 360 itself.
  return hue >= 360.0 ? 0.0 : hue;
}

CssCoordinates ToPolar(const CssCoordinates& lab, bool grey)
{
  if (grey) {
    return {lab[0], 0.0, 0.0};
  }
  return {lab[0], std::hypot(lab[1], lab[2]), HueDegrees(lab[1], lab[2])};
}

} // namespace

double SrgbToLinear(double encoded)
{
  const double magnitude = std::abs(encoded);
  const double linear = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
  return encoded < 0 ? -linear : linear;
}

CssCoordinates RgbToXyzD65(RgbTriple color)
{
  const CssCoordinates linear{SrgbToLinear(color.Red / 255.0), SrgbToLinear(color.Green / 255.0),
                              SrgbToLinear(color.Blue / 255.0)};
  return Multiply(LinearSrgbToXyz, linear);
}

double LinearToSrgb(double linear)
{
  const double magnitude = std::abs(linear);
  const double encoded =
      magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
  return linear < 0 ? -encoded : encoded;
}

CssCoordinates LinearSrgbToOkLab(const CssCoordinates& linear)
{
  CssCoordinates lms = Multiply(XyzToLms, Multiply(LinearSrgbToXyz, linear));
  for (double& cone : lms) {
    // std::cbrt keeps the sign; a general power function would not.
    cone = std::cbrt(cone);
  }
  return Multiply(LmsToOkLab, lms);
}

CssCoordinates OkLabToLinearSrgb(const CssCoordinates& lab)
{
  // The inverses are taken from the forward matrices themselves, so a round trip returns what it was
  // given to the last few bits.
  static constexpr Matrix OkLabToLms = Inverse(LmsToOkLab);
  static constexpr Matrix LmsToXyz = Inverse(XyzToLms);
  CssCoordinates lms = Multiply(OkLabToLms, lab);
  for (double& cone : lms)
    cone = cone * cone * cone;
  return Multiply(XyzToLinearSrgb, Multiply(LmsToXyz, lms));
}

CssCoordinates RgbToOkLab(RgbTriple color)
{
  const CssCoordinates linear{SrgbToLinear(color.Red / 255.0), SrgbToLinear(color.Green / 255.0),
                              SrgbToLinear(color.Blue / 255.0)};
  CssCoordinates lab = LinearSrgbToOkLab(linear);
  if (IsGrey(color)) {
    lab[1] = 0.0;
    lab[2] = 0.0;
  }
  return lab;
}

CssCoordinates RgbToOkLch(RgbTriple color)
{
  return ToPolar(RgbToOkLab(color), IsGrey(color));
}

CssCoordinates RgbToCieLab(RgbTriple color)
{
  constexpr double epsilon = 216.0 / 24389.0;
  constexpr double kappa = 24389.0 / 27.0;
  const CssCoordinates xyz = Multiply(D65ToD50, RgbToXyzD65(color));
  CssCoordinates f{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double relative = xyz[axis] / D50White[axis];
    f[axis] = relative > epsilon ? std::cbrt(relative) : (kappa * relative + 16.0) / 116.0;
  }
  CssCoordinates lab{116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
  if (IsGrey(color)) {
    lab[1] = 0.0;
    lab[2] = 0.0;
  }
  return lab;
}

RgbTriple CieLabToRgb(const CssCoordinates& lab)
{
  constexpr double epsilon = 216.0 / 24389.0;
  constexpr double kappa = 24389.0 / 27.0;
  // NaN fails every comparison, so the clamps below would keep it: it becomes 0 first.
  const auto finite = [](double value, double low, double high) {
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
  };
  const double lightness = finite(lab[0], 0.0, 100.0);
  const double fy = (lightness + 16.0) / 116.0;
  const double fx = fy + finite(lab[1], -200.0, 200.0) / 500.0;
  const double fz = fy - finite(lab[2], -200.0, 200.0) / 200.0;
  const auto relative = [&](double f) {
    const double cube = f * f * f;
    return cube > epsilon ? cube : (116.0 * f - 16.0) / kappa;
  };
  const double y = lightness > kappa * epsilon ? fy * fy * fy : lightness / kappa;
  const CssCoordinates xyz{relative(fx) * D50White[0], y, relative(fz) * D50White[2]};
  const CssCoordinates linear = Multiply(XyzToLinearSrgb, Multiply(D50ToD65, xyz));
  const auto channel = [](double value) {
    const double magnitude = std::clamp(value, 0.0, 1.0);
    const double encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
  };
  RgbTriple color;
  color.Red = channel(linear[0]);
  color.Green = channel(linear[1]);
  color.Blue = channel(linear[2]);
  return color;
}

CssCoordinates RgbToCieLch(RgbTriple color)
{
  return ToPolar(RgbToCieLab(color), IsGrey(color));
}

CssCoordinates RgbToHwb(RgbTriple color)
{
  const int red = color.Red;
  const int green = color.Green;
  const int blue = color.Blue;
  const int largest = std::max({red, green, blue});
  const int smallest = std::min({red, green, blue});
  const double spread = largest - smallest;
  double hue = 0.0;
  if (spread > 0) {
    if (largest == red) {
      hue = 60.0 * ((green - blue) / spread + (green < blue ? 6.0 : 0.0));
    } else if (largest == green) {
      hue = 60.0 * ((blue - red) / spread + 2.0);
    } else {
      hue = 60.0 * ((red - green) / spread + 4.0);
    }
  }
  return {hue >= 360.0 ? 0.0 : hue, smallest / 255.0 * 100.0, (1.0 - largest / 255.0) * 100.0};
}
