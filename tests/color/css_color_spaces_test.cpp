#include "color/css_color_spaces.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Reference values worked out independently from the style-sheet conversion formulas (exact rational
// sRGB matrix, the OKLab and Bradford matrices, D50 white from its chromaticity) at 50 significant
// digits, written here to ten. The same colors' published values agree to the digits they show:
// red oklch(62.8% 0.2577 29.23), lab(54.29 80.8 69.89); green lab(87.82 -79.27 80.99).
struct ReferenceCase
{
  const char* Name;
  RgbTriple Color;
  CssCoordinates OkLab;
  CssCoordinates OkLch;
  CssCoordinates CieLab;
  CssCoordinates CieLch;
  CssCoordinates Hwb;
};

const ReferenceCase References[] = {
    {"white", MakeRgb(255, 255, 255), {1.0, 0, 0}, {1.0, 0, 0}, {100.0, 0, 0}, {100.0, 0, 0}, {0, 100.0, 0}},
    {"black", MakeRgb(0, 0, 0), {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 100.0}},
    {"red",
     MakeRgb(255, 0, 0),
     {0.6279553639, 0.2248630684, 0.1258462773},
     {0.6279553639, 0.2576833038, 29.23388028},
     {54.29054140, 80.80492817, 69.89096477},
     {54.29054140, 106.8371816, 40.85765651},
     {0, 0, 0}},
    {"green",
     MakeRgb(0, 255, 0),
     {0.8664396175, -0.2338875809, 0.1794984452},
     {0.8664396175, 0.2948272245, 142.4953450},
     {87.81853437, -79.27106078, 80.99458148},
     {87.81853437, 113.3314754, 134.3838564},
     {120.0, 0, 0}},
    {"blue",
     MakeRgb(0, 0, 255),
     {0.4520137182, -0.03245697517, -0.3115281657},
     {0.4520137182, 0.3132143886, 264.0520226},
     {29.56830198, 68.28736460, -112.0297095},
     {29.56830198, 131.2014481, 301.3642677},
     {240.0, 0, 0}},
    {"mid grey",
     MakeRgb(128, 128, 128),
     {0.5998708056, 0, 0},
     {0.5998708056, 0, 0},
     {53.58501345, 0, 0},
     {53.58501345, 0, 0},
     {0, 50.19607843, 49.80392157}},
    {"#3C7DD2",
     MakeRgb(60, 125, 210),
     {0.5894301161, -0.03494769070, -0.1422475976},
     {0.5894301161, 0.1464777119, 256.1968359},
     {51.39797012, 0.9006538858, -50.84285645},
     {51.39797012, 50.85083312, 271.0148578},
     {214.0, 23.52941176, 17.64705882}},
    // Next to a grey: a real, small chroma keeps its own hue.
    {"#807F80",
     MakeRgb(128, 127, 128),
     {0.5976706539, 0.001574499128, -0.001078073009},
     {0.5976706539, 0.001908216161, 325.6002241},
     {53.30427548, 0.5370925282, -0.4048570110},
     {53.30427548, 0.6725902046, 322.9912400},
     {300.0, 49.80392157, 49.80392157}},
};

// Ten significant digits: a tolerance far below the last digit any format writes.
void ExpectNear(const CssCoordinates& actual, const CssCoordinates& expected, const char* name,
                const char* space)
{
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double magnitude = std::max(1.0, std::abs(expected[axis]));
    EXPECT_NEAR(actual[axis], expected[axis], 2e-9 * magnitude) << name << " " << space << " axis " << axis;
  }
}

TEST(CssColorSpaces, MatchTheReferenceValues)
{
  for (const ReferenceCase& row : References) {
    ExpectNear(RgbToOkLab(row.Color), row.OkLab, row.Name, "OKLab");
    ExpectNear(RgbToOkLch(row.Color), row.OkLch, row.Name, "OKLCH");
    ExpectNear(RgbToCieLab(row.Color), row.CieLab, row.Name, "CIELAB");
    ExpectNear(RgbToCieLch(row.Color), row.CieLch, row.Name, "CIE LCH");
    ExpectNear(RgbToHwb(row.Color), row.Hwb, row.Name, "HWB");
  }
}

TEST(CssColorSpaces, GreysHaveNoChromaAndHueZeroExactly)
{
  for (int level = 0; level <= 255; ++level) {
    const auto value = static_cast<std::uint8_t>(level);
    const RgbTriple grey = MakeRgb(value, value, value);
    for (const CssCoordinates& lab : {RgbToOkLab(grey), RgbToCieLab(grey)}) {
      EXPECT_EQ(lab[1], 0.0) << level;
      EXPECT_EQ(lab[2], 0.0) << level;
    }
    for (const CssCoordinates& lch : {RgbToOkLch(grey), RgbToCieLch(grey)}) {
      EXPECT_EQ(lch[1], 0.0) << level;
      EXPECT_EQ(lch[2], 0.0) << level;
    }
    EXPECT_EQ(RgbToHwb(grey)[0], 0.0) << level;
    EXPECT_NEAR(RgbToHwb(grey)[1] + RgbToHwb(grey)[2], 100.0, 1e-12) << level;
  }
  // Lightness still follows the grey level.
  EXPECT_LT(RgbToOkLab(MakeRgb(127, 127, 127))[0], RgbToOkLab(MakeRgb(128, 128, 128))[0]);
}

TEST(CssColorSpaces, EveryOtherColorKeepsAChromaWellAboveRoundingNoise)
{
  // The colors closest to a grey differ from it by one step in one or two channels.
  double smallestOk = 1.0;
  double smallestLab = 1000.0;
  for (int level = 0; level <= 255; ++level) {
    for (const int step : {-1, 1}) {
      const int other = level + step;
      if (other < 0 || other > 255) {
        continue;
      }
      const auto grey = static_cast<std::uint8_t>(level);
      const auto near = static_cast<std::uint8_t>(other);
      for (const RgbTriple color :
           {MakeRgb(near, grey, grey), MakeRgb(grey, near, grey), MakeRgb(grey, grey, near),
            MakeRgb(near, near, grey), MakeRgb(grey, near, near), MakeRgb(near, grey, near)}) {
        smallestOk = std::min(smallestOk, RgbToOkLch(color)[1]);
        smallestLab = std::min(smallestLab, RgbToCieLch(color)[1]);
      }
    }
  }
  EXPECT_GT(smallestOk, 1e-5);
  EXPECT_GT(smallestLab, 1e-3);
}

TEST(CssColorSpaces, HuesStayInsideTheCircleAndAxesInsideTheirRanges)
{
  for (int value = 0; value < (1 << 24); value += 4099) {
    const RgbTriple color = ColorRefToRgb(ColorRef(value));
    for (const CssCoordinates& lch : {RgbToOkLch(color), RgbToCieLch(color), RgbToHwb(color)}) {
      EXPECT_GE(lch[0], 0.0) << value;
      EXPECT_GE(lch[2], 0.0) << value;
      EXPECT_LT(lch[2], 360.0) << value;
    }
    const CssCoordinates okLch = RgbToOkLch(color);
    EXPECT_LE(okLch[0], 1.0 + 1e-12) << value;
    EXPECT_LE(RgbToCieLab(color)[0], 100.0 + 1e-9) << value;
    const CssCoordinates okLab = RgbToOkLab(color);
    EXPECT_NEAR(okLch[1], std::hypot(okLab[1], okLab[2]), 1e-15) << value;
    const CssCoordinates hwb = RgbToHwb(color);
    EXPECT_LE(hwb[1] + hwb[2], 100.0 + 1e-12) << value;
  }
}

TEST(CssColorSpaces, GammaDecodingFollowsTheSrgbCurveAndKeepsTheSign)
{
  EXPECT_DOUBLE_EQ(SrgbToLinear(0.0), 0.0);
  EXPECT_DOUBLE_EQ(SrgbToLinear(1.0), 1.0);
  EXPECT_DOUBLE_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);
  EXPECT_NEAR(SrgbToLinear(0.5), 0.2140411404, 1e-10);
  EXPECT_DOUBLE_EQ(SrgbToLinear(-0.5), -SrgbToLinear(0.5));
  // White is D65 with Y = 1.
  const CssCoordinates white = RgbToXyzD65(MakeRgb(255, 255, 255));
  EXPECT_NEAR(white[0], 0.9504559271, 1e-10);
  EXPECT_NEAR(white[1], 1.0, 1e-15);
  EXPECT_NEAR(white[2], 1.0890577508, 1e-10);
}

} // namespace

TEST(CssColorSpaces, CieLabGoesBackToTheSameColor)
{
  // The published reference values themselves, and every 8-bit color on a spread grid.
  for (const ReferenceCase& reference : References)
    EXPECT_EQ(CieLabToRgb(reference.CieLab), reference.Color) << reference.Name;
  for (int value = 0; value < (1 << 24); value += 1021) {
    const RgbTriple color = ColorRefToRgb(ColorRef(value));
    EXPECT_EQ(CieLabToRgb(RgbToCieLab(color)), color) << value;
  }
}

TEST(CssColorSpaces, CieLabOutsideTheScreenIsClampedToIt)
{
  struct Case
  {
    const char* Name;
    CssCoordinates Lab;
    RgbTriple Expected;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      // lab(50 0 0) is the grey CSS gives as rgb(119 119 119).
      {"mid lightness", {50.0, 0, 0}, MakeRgb(119, 119, 119)},
      {"beyond white", {150.0, 0, 0}, MakeRgb(255, 255, 255)},
      {"below black", {-20.0, 0, 0}, MakeRgb(0, 0, 0)},
      // A saturated red beyond sRGB: red at the top, the other channels cut at 0.
      {"beyond red", {54.0, 120.0, 100.0}, MakeRgb(255, 0, 0)},
      {"huge axes", {50.0, 1e300, -1e300}, CieLabToRgb({50.0, 200.0, -200.0})},
      {"not a number", {nan, nan, nan}, MakeRgb(0, 0, 0)},
  };
  for (const Case& row : cases)
    EXPECT_EQ(CieLabToRgb(row.Lab), row.Expected) << row.Name;
}
