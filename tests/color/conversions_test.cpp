#include "color/conversions.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
  struct Case
  {
    double Value;
    long long Expected;
  };
  const Case cases[] = {{127.5, 128},
                        {126.5, 126},
                        {0.5, 0},
                        {1.5, 2},
                        {-0.5, 0},
                        {-1.5, -2},
                        {-2.5, -2},
                        {2.4999, 2},
                        {2.5001, 3},
                        {240.5, 240},
                        {255.5, 256},
                        {-0.4, 0},
                        {1e300, 9223372036854775807LL}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.Value), c.Expected) << c.Value;
  }
}

TEST(RgbToHsv, Table)
{
  struct Case
  {
    RgbTriple Rgb;
    HsvTriple Hsv;
  };
  const Case cases[] = {
      {MakeRgb(0, 0, 0), {0, 0, 0}},         // black: no division by zero
      {MakeRgb(128, 128, 128), {0, 0, 128}}, // greys have hue 0
      {MakeRgb(255, 255, 255), {0, 0, 255}},
      {MakeRgb(255, 0, 0), {0, 255, 255}},
      {MakeRgb(255, 0, 1), {0, 255, 255}}, // -60/255 truncates to 0, not 359
      {MakeRgb(0, 255, 0), {120, 255, 255}},
      {MakeRgb(0, 0, 255), {240, 255, 255}},
      {MakeRgb(255, 255, 0), {60, 255, 255}},
      {MakeRgb(255, 0, 255), {300, 255, 255}},
      {MakeRgb(60, 125, 210), {214, 182, 210}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RgbToHsv(c.Rgb), c.Hsv) << int(c.Rgb.Red) << "," << int(c.Rgb.Green) << "," << int(c.Rgb.Blue);
  }
}

TEST(HsvToRgb, Table)
{
  struct Case
  {
    HsvTriple Hsv;
    RgbTriple Rgb;
  };
  const Case cases[] = {
      {{360, 255, 255}, MakeRgb(255, 0, 0)}, // 360 means 0
      {{0, 255, 255}, MakeRgb(255, 0, 0)},
      {{123, 0, 77}, MakeRgb(77, 77, 77)}, // no saturation: grey V whatever the hue
      {{120, 255, 255}, MakeRgb(0, 255, 0)},
      {{240, 255, 255}, MakeRgb(0, 0, 255)},
      {{300, 255, 255}, MakeRgb(255, 0, 255)},
      {{359, 255, 255}, MakeRgb(255, 0, 5)},
      {{30, 255, 255}, MakeRgb(255, 128, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HsvToRgb(c.Hsv), c.Rgb) << c.Hsv.H << "," << c.Hsv.S << "," << c.Hsv.V;
  }
}

TEST(RgbToHsl, Table)
{
  struct Case
  {
    RgbTriple Rgb;
    HslTriple Hsl;
  };
  const Case cases[] = {
      {MakeRgb(0, 0, 0), {0, 0, 0}},
      {MakeRgb(128, 128, 128), {0, 0, 128}}, // greys: hue 0, saturation 0, lightness the level
      {MakeRgb(255, 255, 255), {0, 0, 255}},
      {MakeRgb(255, 0, 0), {0, 255, 128}},   // lightness 127.5 rounds to 128
      {MakeRgb(255, 0, 1), {358, 255, 128}}, // just below red: 358 is the same hue as 0
      {MakeRgb(0, 0, 255), {239, 255, 128}},
      {MakeRgb(60, 125, 210), {213, 159, 135}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RgbToHsl(c.Rgb), c.Hsl) << int(c.Rgb.Red) << "," << int(c.Rgb.Green) << "," << int(c.Rgb.Blue);
  }
}

TEST(HslToRgb, Table)
{
  struct Case
  {
    HslTriple Hsl;
    RgbTriple Rgb;
  };
  const Case cases[] = {
      {{0, 255, 128}, MakeRgb(255, 1, 1)},   // round trips of red are not exact
      {{358, 255, 128}, MakeRgb(255, 1, 1)}, // 358 is hue 0 again
      {{17, 0, 200}, MakeRgb(200, 200, 200)},  {{0, 0, 0}, MakeRgb(0, 0, 0)},
      {{0, 255, 255}, MakeRgb(255, 255, 255)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HslToRgb(c.Hsl), c.Rgb) << c.Hsl.H << "," << c.Hsl.S << "," << c.Hsl.L;
  }
}

TEST(CmyToRgb, ComplementsAndReducesModulo256)
{
  EXPECT_EQ(CmyToRgb({0, 0, 0}), MakeRgb(255, 255, 255));
  EXPECT_EQ(CmyToRgb({255, 130, 45}), MakeRgb(0, 125, 210));
  EXPECT_EQ(CmyToRgb({256, 300, 511}), MakeRgb(255, 211, 0));
  EXPECT_EQ(CmyToRgb({-1, -256, 0}), MakeRgb(0, 255, 255));
}

TEST(ColorRef, ByteOrderHelpers)
{
  EXPECT_EQ(ColorRefToRgb(0xABD27D3C), MakeRgb(0x3C, 0x7D, 0xD2)); // the top byte is ignored
  EXPECT_EQ(RgbToColorRef(MakeRgb(0x3C, 0x7D, 0xD2)), 0x00D27D3Cu);
}

// Every color through the general conversions: results inside their ranges, and the integer HSV
// round trip stays within a small error (it is lossy by design, but must never jump).
TEST(GeneralConversions, AllColorsStayInRange)
{
  int failures = 0;
  for (ColorRef color = 0; color < 0x1000000 && failures < 10; color += 7) {
    const RgbTriple rgb = ColorRefToRgb(color);
    const HsvTriple hsv = RgbToHsv(rgb);
    const HslTriple hsl = RgbToHsl(rgb);
    const bool hsvInRange =
        hsv.H >= 0 && hsv.H <= 359 && hsv.S >= 0 && hsv.S <= 255 && hsv.V >= 0 && hsv.V <= 255;
    const bool hslInRange =
        hsl.H >= 0 && hsl.H <= 358 && hsl.S >= 0 && hsl.S <= 255 && hsl.L >= 0 && hsl.L <= 255;
    const RgbTriple back = HsvToRgb(hsv);
    const bool hsvClose = std::abs(back.Red - rgb.Red) <= 4 && std::abs(back.Green - rgb.Green) <= 4 &&
                          std::abs(back.Blue - rgb.Blue) <= 4;
    const RgbTriple hslBack = HslToRgb(hsl);
    const bool hslClose = std::abs(hslBack.Red - rgb.Red) <= 3 && std::abs(hslBack.Green - rgb.Green) <= 3 &&
                          std::abs(hslBack.Blue - rgb.Blue) <= 3;
    if (!hsvInRange || !hslInRange || !hsvClose || !hslClose) {
      ++failures;
      ADD_FAILURE() << "color " << std::hex << color;
    }
  }
  EXPECT_EQ(failures, 0);
}

} // namespace
