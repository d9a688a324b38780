#include "color/color_vision.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The severity 1.0 rows of protanomaly, deuteranomaly and tritanomaly in the table of simulation
// matrices of Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6), 2009 (supplementary material), restated here digit by digit from
// the table so a slip in the program's copy shows.
struct PublishedMatrix
{
  VisionDeficiency Vision;
  VisionMatrix Matrix;
};

const PublishedMatrix Published[] = {
    {VisionDeficiency::Protanopia,
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {VisionDeficiency::Deuteranopia,
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {VisionDeficiency::Tritanopia,
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

TEST(ColorVision, MatricesAreThePublishedOnes)
{
  for (const PublishedMatrix& published : Published) {
    const VisionMatrix& matrix = DeficiencyMatrix(published.Vision);
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column)
        EXPECT_EQ(matrix[row][column], published.Matrix[row][column])
            << int(published.Vision) << " row " << row << " column " << column;
    }
  }
}

TEST(ColorVision, EveryPublishedRowSumsToOne)
{
  // The table is rounded to six decimals, so a row may miss 1 by a unit or two of the last place.
  for (const PublishedMatrix& published : Published) {
    for (const auto& row : DeficiencyMatrix(published.Vision))
      EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 2.5e-6) << int(published.Vision);
  }
}

// Worked apart from the program (python3, same published matrices and the sRGB transfer function):
//   lin(c) = c/255/12.92 if c/255 <= 0.04045 else ((c/255 + 0.055)/1.055)**2.4
//   seen = M @ lin(rgb), each channel clamped to 0..1, encoded back (12.92 x below 0.0031308, else
//   1.055 x**(1/2.4) - 0.055) and rounded to the nearest of 0..255;
//   achromatopsia: Y = 0.2126 R + 0.7152 G + 0.0722 B in linear light, grey = encoded Y.
// Red under protanopia also shows the clamp: its blue comes out at -0.0039 before it is clipped to 0.
struct SeenCase
{
  RgbTriple Color;
  RgbTriple Protanopia;
  RgbTriple Deuteranopia;
  RgbTriple Tritanopia;
  std::uint8_t AchromatopsiaGrey;
};

const SeenCase SeenCases[] = {
    {MakeRgb(255, 0, 0), MakeRgb(109, 95, 0), MakeRgb(163, 144, 0), MakeRgb(255, 0, 15), 127},
    {MakeRgb(0, 128, 0), MakeRgb(131, 114, 0), MakeRgb(119, 106, 24), MakeRgb(0, 124, 108), 109},
    {MakeRgb(0, 0, 255), MakeRgb(0, 89, 255), MakeRgb(0, 61, 251), MakeRgb(0, 107, 150), 76},
    {MakeRgb(255, 128, 0), MakeRgb(166, 145, 0), MakeRgb(196, 174, 0), MakeRgb(255, 98, 109), 163},
    {MakeRgb(60, 125, 210), MakeRgb(85, 132, 213), MakeRgb(61, 118, 208), MakeRgb(0, 145, 157), 124},
};

TEST(ColorVision, HandComputedColors)
{
  for (const SeenCase& seen : SeenCases) {
    const ColorRef color = RgbToColorRef(seen.Color);
    EXPECT_EQ(SimulateVision(seen.Color, VisionDeficiency::Normal), seen.Color);
    EXPECT_EQ(SimulateVision(seen.Color, VisionDeficiency::Protanopia), seen.Protanopia) << std::hex << color;
    EXPECT_EQ(SimulateVision(seen.Color, VisionDeficiency::Deuteranopia), seen.Deuteranopia)
        << std::hex << color;
    EXPECT_EQ(SimulateVision(seen.Color, VisionDeficiency::Tritanopia), seen.Tritanopia) << std::hex << color;
    const std::uint8_t grey = seen.AchromatopsiaGrey;
    EXPECT_EQ(SimulateVision(seen.Color, VisionDeficiency::Achromatopsia), MakeRgb(grey, grey, grey))
        << std::hex << color;
    // The ColorRef form gives the same.
    EXPECT_EQ(SimulateVision(color, VisionDeficiency::Deuteranopia), RgbToColorRef(seen.Deuteranopia));
  }
}

TEST(ColorVision, GreysWhiteAndBlackStayThemselves)
{
  for (int level = 0; level <= 255; ++level) {
    const RgbTriple grey = MakeRgb(std::uint8_t(level), std::uint8_t(level), std::uint8_t(level));
    for (const VisionDeficiency vision : AllVisions)
      EXPECT_EQ(SimulateVision(grey, vision), grey) << "level " << level << " vision " << int(vision);
  }
}

} // namespace
