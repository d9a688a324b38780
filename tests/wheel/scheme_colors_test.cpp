/*
 * Tests ComputeSchemeColors and the scheme-kind table. The sixteen entries split in two: entries 0
 * to 11 walk the hue ring, each one ShiftHueBack30 of the one before, and entries 12 to 15 are
 * DarkerBy13 and LighterBy13 steps of the start color and of entry 6, its complement. The table
 * tests check that menu tags, captions and visibility line up with the index, and that
 * ValidSchemeKind sends any out-of-range tag back to 0.
 */
#include "color/adjustments.h"
#include "color/conversions.h"
#include "wheel/scheme_colors.h"

#include <gtest/gtest.h>

namespace {

ColorRef Rgb(int red, int green, int blue)
{
  return MakeColorRef(red, green, blue);
}

TEST(SchemeColors, PureRedSteppsBackAroundTheRing)
{
  const SchemeColorArray colors = ComputeSchemeColors(Rgb(255, 0, 0));
  // Each step moves the hue back 30 degrees, so red goes next to 330 degrees (255, 0, 128) and
  // reaches cyan, its complement, at index 6.
  const ColorRef expected[12] = {Rgb(255, 0, 0), Rgb(255, 0, 128), Rgb(255, 0, 255), Rgb(128, 0, 255),
                                 Rgb(0, 0, 255), Rgb(0, 128, 255), Rgb(0, 255, 255), Rgb(0, 255, 128),
                                 Rgb(0, 255, 0), Rgb(128, 255, 0), Rgb(255, 255, 0), Rgb(255, 128, 0)};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(colors[std::size_t(k)], expected[k]) << "segment " << k + 1;
}

// The expected values are pinned as exact numbers. Rounding happens at every step and accumulates,
// so they cannot be computed from the start hue plus k times 30.
TEST(SchemeColors, EachSegmentComesFromThePreviousOneSoRoundingDrifts)
{
  const SchemeColorArray colors = ComputeSchemeColors(Rgb(200, 100, 50));
  EXPECT_EQ(colors[0], Rgb(200, 100, 50));
  EXPECT_EQ(colors[1], Rgb(200, 51, 76));
  EXPECT_EQ(colors[6], Rgb(56, 150, 200));
  EXPECT_EQ(colors[11], Rgb(200, 182, 61));
  for (int k = 1; k < 12; ++k)
    EXPECT_EQ(colors[std::size_t(k)], ShiftHueBack30(colors[std::size_t(k - 1)])) << "segment " << k + 1;
}

TEST(SchemeColors, QuadrantsAreLightnessStepsOfTheColorAndItsComplement)
{
  for (ColorRef color : {Rgb(200, 100, 50), Rgb(60, 125, 210), Rgb(255, 0, 0), Rgb(1, 2, 3)}) {
    const SchemeColorArray colors = ComputeSchemeColors(color);
    // Entries 12 and 15 come from the color itself, and entries 13 and 14 from the complement at
    // index 6, so the four quadrants pair dark and light across the two hues.
    EXPECT_EQ(colors[12], DarkerBy13(color));
    EXPECT_EQ(colors[13], LighterBy13(colors[6]));
    EXPECT_EQ(colors[14], DarkerBy13(colors[6]));
    EXPECT_EQ(colors[15], LighterBy13(color));
  }
}

TEST(SchemeColors, GreyStaysGreyAllAround)
{
  const SchemeColorArray colors = ComputeSchemeColors(Rgb(128, 128, 128));
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(colors[std::size_t(k)], Rgb(128, 128, 128)) << "segment " << k + 1;
  // Hue steps leave a grey unchanged, and the lightness moves by exactly 13 on the HSL scale that
  // RgbToHsl returns.
  const int darker = RgbToHsl(ColorRefToRgb(colors[12])).L;
  const int lighter = RgbToHsl(ColorRefToRgb(colors[15])).L;
  EXPECT_EQ(darker, 128 - 13);
  EXPECT_EQ(lighter, 128 + 13);
  EXPECT_EQ(colors[12], colors[14]); // the complement of a grey is the same grey
  EXPECT_EQ(colors[13], colors[15]);
  EXPECT_EQ(RedOf(colors[12]), GreenOf(colors[12]));
  EXPECT_EQ(GreenOf(colors[12]), BlueOf(colors[12]));
}

TEST(SchemeColors, WhiteAndBlackClampTheirLightness)
{
  // Lightness clamps at its ends. White's lighter step stays white while its darker step has L
  // 242, and black's darker steps stay black while its lighter step has L 13.
  const SchemeColorArray white = ComputeSchemeColors(Rgb(255, 255, 255));
  EXPECT_EQ(white[15], Rgb(255, 255, 255));
  EXPECT_EQ(RgbToHsl(ColorRefToRgb(white[12])).L, 242);
  const SchemeColorArray black = ComputeSchemeColors(Rgb(0, 0, 0));
  EXPECT_EQ(black[12], Rgb(0, 0, 0));
  EXPECT_EQ(black[14], Rgb(0, 0, 0));
  EXPECT_EQ(RgbToHsl(ColorRefToRgb(black[15])).L, 13);
}

TEST(SchemeKinds, MenuTableInTagOrder)
{
  const auto& kinds = SchemeKinds();
  const char* captions[] = {
      "None",          "Alternate complement ", "Analogous", "Complementary", "Double complement ",
      "Monochromatic", "Split complementary",   "Tetrad",    "Triadic"};
  // Each entry's position equals its Kind tag. Captions are compared verbatim, including the
  // trailing spaces, and kinds 1 and 4 are the two that are not shown.
  for (int i = 0; i < SchemeKindCount; ++i) {
    EXPECT_EQ(kinds[std::size_t(i)].Kind, i);
    EXPECT_STREQ(kinds[std::size_t(i)].Caption, captions[i]);
    EXPECT_EQ(kinds[std::size_t(i)].Shown, i != 1 && i != 4);
  }
  // With nine kinds, 8 is the last valid tag, so 9 and -1 both fall back to 0.
  EXPECT_EQ(ValidSchemeKind(8), 8);
  EXPECT_EQ(ValidSchemeKind(9), 0);
  EXPECT_EQ(ValidSchemeKind(-1), 0);
}

} // namespace
