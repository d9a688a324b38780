#include "color/adjustments.h"
#include "color/conversions.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(WebsafeLevel, ThresholdsAreFixed)
{
  struct Case
  {
    int Channel;
    int Level;
  };
  // 76, 127, 178 and 229 already go up although they lie one unit nearer the level below.
  const Case cases[] = {{0, 0},     {25, 0},    {26, 51},   {51, 51},   {75, 51},   {76, 102},  {102, 102},
                        {126, 102}, {127, 153}, {177, 153}, {178, 204}, {228, 204}, {229, 255}, {255, 255}};
  for (const Case& c : cases) {
    EXPECT_EQ(WebsafeLevel(c.Channel), c.Level) << c.Channel;
  }
}

TEST(WebsafeColor, Table)
{
  EXPECT_EQ(WebsafeColor(MakeColorRef(60, 125, 210)), MakeColorRef(51, 102, 204));
  EXPECT_EQ(WebsafeColor(MakeColorRef(76, 127, 229)), MakeColorRef(102, 153, 255));
  EXPECT_EQ(WebsafeColor(MakeColorRef(25, 26, 255)), MakeColorRef(0, 51, 255));
  EXPECT_EQ(WebsafeColor(0xFF000000u), 0u); // the top byte does not survive
}

TEST(GreyColor, Table)
{
  struct Case
  {
    ColorRef Color;
    int Grey;
  };
  const Case cases[] = {
      {MakeColorRef(60, 125, 210), 115},
      {MakeColorRef(255, 0, 0), 76},
      {MakeColorRef(0, 255, 0), 150},
      {MakeColorRef(0, 0, 255), 29},
      {MakeColorRef(255, 255, 255), 255},
      {MakeColorRef(0, 0, 0), 0},
      // 2.93 + 27.51 rounds to 3 + 28 = 31 product by product; the rounded sum would be 30.
      {MakeColorRef(0, 5, 240), 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GreyColor(c.Color), MakeColorRef(c.Grey, c.Grey, c.Grey)) << std::hex << c.Color;
  }
}

TEST(GreyColor, NeverExceedsWhiteAndStaysGrey)
{
  for (ColorRef color = 0; color < 0x1000000; color += 97) {
    const ColorRef grey = GreyColor(color);
    ASSERT_EQ(RedOf(grey), GreenOf(grey));
    ASSERT_EQ(GreenOf(grey), BlueOf(grey));
    ASSERT_EQ(grey >> 24, 0u);
  }
}

TEST(Adjustments, FourStepsOfThirteen)
{
  const ColorRef color = MakeColorRef(60, 125, 210);
  EXPECT_EQ(LighterBy13(color), MakeColorRef(81, 139, 215));
  EXPECT_EQ(DarkerBy13(color), MakeColorRef(46, 111, 198));
  EXPECT_EQ(SaturatedBy13(color), MakeColorRef(54, 124, 216));
  EXPECT_EQ(DesaturatedBy13(color), MakeColorRef(66, 125, 204));
  // Every grey has hue 0 in HSL, so saturating one gives a faint red.
  EXPECT_EQ(SaturatedBy13(MakeColorRef(128, 128, 128)), MakeColorRef(134, 122, 122));
  // Limits: white cannot get lighter, black not darker, a grey not less saturated.
  EXPECT_EQ(LighterBy13(0xFFFFFF), 0xFFFFFFu);
  EXPECT_EQ(DarkerBy13(0), 0u);
  EXPECT_EQ(DesaturatedBy13(MakeColorRef(90, 90, 90)), MakeColorRef(90, 90, 90));
  // Huge deltas clamp rather than overflow.
  EXPECT_EQ(ShiftLightness(color, 1 << 30), 0xFFFFFFu);
  EXPECT_EQ(ShiftLightness(color, -(1 << 30)), 0u);
}

TEST(ShiftHueBack30, Table)
{
  EXPECT_EQ(ShiftHueBack30(MakeColorRef(255, 0, 0)), MakeColorRef(255, 0, 128)); // hue 330
  EXPECT_EQ(ShiftHueBack30(MakeColorRef(0, 255, 0)), MakeColorRef(128, 255, 0)); // hue 90
  EXPECT_EQ(ShiftHueBack30(MakeColorRef(77, 77, 77)), MakeColorRef(77, 77, 77)); // a grey stays
  // Each step starts from the previous result, so the truncations of integer HSV accumulate: twelve
  // steps come round to (70, 126, 210), not to the start.
  ColorRef color = MakeColorRef(60, 125, 210);
  color = ShiftHueBack30(color);
  EXPECT_EQ(color, MakeColorRef(61, 201, 210));
  for (int step = 1; step < 12; ++step) {
    color = ShiftHueBack30(color);
  }
  EXPECT_EQ(color, MakeColorRef(70, 126, 210));
}

TEST(RandomColorRef, StaysBelowTheLimitAndVaries)
{
  std::set<ColorRef> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const ColorRef color = RandomColorRef();
    ASSERT_LT(color, RandomColorLimit);
    seen.insert(color);
  }
  EXPECT_EQ(RandomColorLimit, 0xFD02FFu); // 255 cubed
  // Reseeding from the clock on every draw must still give different colors.
  EXPECT_GT(seen.size(), 100u);
}

TEST(Monochrome, RowsOfWhiteBlackAndRed)
{
  const ColorRef white = 0xFFFFFF;
  const ColorRef black = 0;
  const ColorRef red = MakeColorRef(255, 0, 0);
  for (int step = 0; step < MonochromeSteps; ++step) {
    EXPECT_EQ(MonochromeLighter(white, step), white) << step;
    EXPECT_EQ(MonochromeDarker(black, step), black) << step;
  }
  EXPECT_EQ(MonochromeDarker(white, 1), MakeColorRef(242, 242, 242));
  EXPECT_EQ(MonochromeDarker(white, 9), MakeColorRef(138, 138, 138));
  EXPECT_EQ(MonochromeLighter(black, 1), MakeColorRef(13, 13, 13));
  EXPECT_EQ(MonochromeLighter(black, 9), MakeColorRef(117, 117, 117));
  // Step 0 is the color itself, not its HSL round trip (which would be (255, 1, 1)).
  EXPECT_EQ(MonochromeLighter(red, 0), red);
  EXPECT_EQ(MonochromeDarker(red, 0), red);
  EXPECT_EQ(MonochromeLighter(red, 1), MakeColorRef(255, 27, 27));
  EXPECT_EQ(MonochromeLighter(red, 9), MakeColorRef(255, 235, 235));
  EXPECT_EQ(MonochromeDarker(red, 1), MakeColorRef(230, 0, 0));
  EXPECT_EQ(MonochromeDarker(red, 9), MakeColorRef(22, 0, 0));
}

} // namespace
