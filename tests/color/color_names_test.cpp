/*
 * Tests of the CSS named-color table, the nearest-name lookup and the color descriptions, checked
 * against an OKLab computed apart from the program. ReferenceOkLab decodes the sRGB gamma of each
 * 8-bit channel, then applies a linear-RGB-to-LMS matrix, a cube root and an LMS-to-OKLab matrix.
 * ReferenceDistance is the straight-line distance between two such points, and the lookup tests
 * compare NearestCssColor's choice and its Distance against it. Hex unpacks a 0xRRGGBB literal so
 * cases read like CSS hex. The description tests feed DescribeColor real colors and DescribeOkLch
 * coordinates placed at each exported limit and just below it.
 */
#include "color/color_names.h"

#include <QString>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// OKLab straight from linear sRGB with the published LMS matrices, without going by XYZ as the program
// does, so the distances the tests expect are not the program's own arithmetic.
std::array<double, 3> ReferenceOkLab(int red, int green, int blue)
{
  // This is the sRGB transfer decoding. Channels 0 to 10 fall in the linear segment, since 10/255
  // ≈ 0.0392 ≤ 0.04045, so channel 10 gives about 0.00304. Channel 255 gives 1.0 through the power
  // branch.
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(red);
  const double g = linear(green);
  const double b = linear(blue);
  // Each matrix row sums to about 1, so white (r = g = b = 1) gives l = m = s ≈ 1. The rows at the
  // return then give L ≈ 1, a ≈ 0 and b ≈ 0.
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double ReferenceDistance(RgbTriple x, RgbTriple y)
{
  const auto p = ReferenceOkLab(x.Red, x.Green, x.Blue);
  const auto q = ReferenceOkLab(y.Red, y.Green, y.Blue);
  // The three-argument std::hypot gives the Euclidean distance over L, a and b together.
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

RgbTriple Hex(unsigned rgb)
{
  // Each uint8_t cast keeps the low 8 bits of the shifted value, so 0x4682B4 becomes 0x46, 0x82
  // and 0xB4.
  return MakeRgb(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

TEST(ColorNames, TheTableHoldsTheCssNamedColors)
{
  // Valid indices run from 0 to 147, and the two checks below require an empty result just outside
  // that range on each side.
  ASSERT_EQ(CssColorNameCount(), 148);
  EXPECT_FALSE(CssColorNameAt(-1));
  EXPECT_FALSE(CssColorNameAt(148));
  // A few values against the CSS table, from its ends and its middle.
  struct Case
  {
    int Index;
    const char* Name;
    unsigned Value;
  };
  const Case cases[] = {
      {0, "aliceblue", 0xF0F8FF},       {7, "black", 0x000000},       {53, "gray", 0x808080},
      {119, "rebeccapurple", 0x663399}, {136, "steelblue", 0x4682B4}, {147, "yellowgreen", 0x9ACD32},
  };
  for (const Case& c : cases) {
    const auto named = CssColorNameAt(c.Index);
    ASSERT_TRUE(named) << c.Name;
    EXPECT_EQ(named->Name, QLatin1String(c.Name));
    EXPECT_EQ(named->Value, Hex(c.Value)) << c.Name;
  }
  // Sorted and without repeats, as the CSS table is.
  for (int index = 1; index < CssColorNameCount(); ++index) {
    // A strict less-than between each pair of neighbours proves both the sort order and that no
    // name appears twice.
    EXPECT_LT(CssColorNameAt(index - 1)->Name, CssColorNameAt(index)->Name);
  }
}

TEST(ColorNames, EveryNamedColorNamesItselfAndAnAliasNamesTheFirstSpelling)
{
  // The alias pairs of the CSS table: the second spelling names its color by the first.
  const std::pair<const char*, const char*> aliases[] = {
      {"cyan", "aqua"},
      {"magenta", "fuchsia"},
      {"grey", "gray"},
      {"darkgrey", "darkgray"},
      {"darkslategrey", "darkslategray"},
      {"dimgrey", "dimgray"},
      {"lightgrey", "lightgray"},
      {"lightslategrey", "lightslategray"},
      {"slategrey", "slategray"},
  };
  // This counts the alias spellings met in the table. If an alias were missing from the table, or
  // a pair below were misspelt, the final check would fall short.
  int aliasesSeen = 0;
  for (int index = 0; index < CssColorNameCount(); ++index) {
    const CssColorName named = *CssColorNameAt(index);
    QString expected = named.Name;
    for (const auto& [alias, first] : aliases) {
      if (named.Name == QLatin1String(alias)) {
        expected = QLatin1String(first);
        ++aliasesSeen;
      }
    }
    // An alias and its first spelling share one value, so the lookup meets a tie. The test
    // requires the tie to go to the first spelling: looking up grey's value must name gray.
    const CssColorName nearest = NearestCssColor(named.Value);
    EXPECT_EQ(nearest.Name, expected);
    EXPECT_EQ(nearest.Value, named.Value) << named.Name.toStdString();
    // A named color must match itself exactly. The distance is streamed only to diagnose a
    // failure.
    EXPECT_TRUE(nearest.IsExact()) << named.Name.toStdString() << " " << nearest.Distance;
  }
  EXPECT_EQ(aliasesSeen, int(std::size(aliases)));
}

TEST(ColorNames, OneStepFromANamedColorIsOnlyCloseToIt)
{
  for (int index = 0; index < CssColorNameCount(); ++index) {
    const RgbTriple value = CssColorNameAt(index)->Value;
    for (int channel = 0; channel < 3; ++channel) {
      // Each channel is moved by one step down and one step up. Moves that would leave 0..255 are
      // skipped, so black and white get three neighbours each and most colors get six.
      for (const int step : {-1, 1}) {
        int channels[3] = {value.Red, value.Green, value.Blue};
        channels[channel] += step;
        if (channels[channel] < 0 || channels[channel] > 255) {
          continue;
        }
        const RgbTriple neighbour =
            MakeRgb(std::uint8_t(channels[0]), std::uint8_t(channels[1]), std::uint8_t(channels[2]));
        const CssColorName nearest = NearestCssColor(neighbour);
        // Whatever test IsExact applies, it must reject a color just one 8-bit step off a named
        // value, and that color's Distance must be positive.
        EXPECT_FALSE(nearest.IsExact()) << CssColorNameAt(index)->Name.toStdString() << " " << channel;
        EXPECT_GT(nearest.Distance, 0.0);
      }
    }
  }
}

TEST(ColorNames, NeighboursTakeTheNearestNameInOkLab)
{
  // Checked by hand against the reference OKLab over the whole CSS table; near-blacks included: a dark
  // grey lies nearer midnightblue than black once its lightness passes about 0.19.
  struct Case
  {
    unsigned Color;
    const char* Name;
  };
  const Case cases[] = {
      {0x4A80B0, "steelblue"}, {0x4682B5, "steelblue"},    {0xFE0000, "red"},       {0xFFA501, "orange"},
      {0x00FFFE, "aqua"},      {0xFF00FE, "fuchsia"},      {0x7F7F7F, "gray"},      {0x010101, "black"},
      {0x101010, "black"},     {0x141414, "midnightblue"}, {0x3C7DD2, "steelblue"},
  };
  for (const Case& c : cases) {
    const CssColorName nearest = NearestCssColor(Hex(c.Color));
    EXPECT_EQ(nearest.Name, QLatin1String(c.Name)) << std::hex << c.Color;
    EXPECT_FALSE(nearest.IsExact()) << std::hex << c.Color;
    // The program's Distance must agree with the reference within 1e-6. This ties its own
    // arithmetic to the direct LMS route.
    EXPECT_NEAR(nearest.Distance, ReferenceDistance(Hex(c.Color), nearest.Value), 1e-6)
        << std::hex << c.Color;
  }
}

TEST(ColorNames, NoNamedColorIsNearerThanTheOneChosen)
{
  // A fixed seed and a linear congruential update give the same 500 samples on every run.
  std::uint32_t state = 0x2545F491;
  for (int sample = 0; sample < 500; ++sample) {
    state = state * 1664525u + 1013904223u;
    // Shifting right by 8 keeps the top 24 bits of the state as a 0xRRGGBB color.
    const RgbTriple color = Hex(state >> 8);
    const CssColorName nearest = NearestCssColor(color);
    const double chosen = ReferenceDistance(color, nearest.Value);
    for (int index = 0; index < CssColorNameCount(); ++index) {
      // The 1e-9 slack lets an entry at the same distance, such as an alias, tie without failing.
      EXPECT_LE(chosen, ReferenceDistance(color, CssColorNameAt(index)->Value) + 1e-9)
          << std::hex << (state >> 8) << " " << CssColorNameAt(index)->Name.toStdString();
    }
  }
}

TEST(ColorNames, NameTextGivesTheNameAndTheHexValue)
{
  // An exact match gives the bare name, and an inexact one gets the "close to" prefix. The hex is
  // always upper case, even from 0x0a0b0c.
  EXPECT_EQ(ColorNameText(Hex(0x4682B4)), QStringLiteral("steelblue, #4682B4"));
  EXPECT_EQ(ColorNameText(Hex(0x4A80B0)), QStringLiteral("close to steelblue, #4A80B0"));
  EXPECT_EQ(ColorNameText(Hex(0x00FFFF)), QStringLiteral("aqua, #00FFFF"));
  EXPECT_EQ(ColorNameText(Hex(0x0a0b0c)), QStringLiteral("close to black, #0A0B0C"));
  // ColorNamePhrase is the same wording without the hex part.
  EXPECT_EQ(ColorNamePhrase(Hex(0x4682B4)), QStringLiteral("steelblue"));
  EXPECT_EQ(ColorNamePhrase(Hex(0x4A80B0)), QStringLiteral("close to steelblue"));
}

TEST(ColorNames, DescriptionsOfKnownColors)
{
  struct Case
  {
    unsigned Color;
    const char* Description;
  };
  // OKLCH of each, by the reference: red 0.628 0.258 29; navy 0.271 0.188 264; steelblue 0.588 0.099
  // 246; teal 0.543 0.093 195; gold 0.887 0.182 95; blueviolet 0.534 0.250 301; hotpink 0.728 0.197 352;
  // darkslategray 0.403 0.038 196; purple 0.421 0.194 328; chartreuse 0.890 0.265 136.
  const Case cases[] = {
      {0xFF0000, "medium vivid red"},
      {0x000080, "very dark vivid blue"},
      {0x4682B4, "medium muted blue"},
      {0x008080, "medium muted cyan"},
      {0xFFD700, "very light vivid yellow"},
      {0x8A2BE2, "medium vivid violet"},
      {0xFF69B4, "light vivid pink"},
      {0x2F4F4F, "dark greyish cyan"},
      {0x800080, "dark vivid magenta"},
      {0x7FFF00, "very light vivid green"},
      {0x000000, "black"},
      {0x151515, "black"},
      {0x161616, "dark grey"},
      {0x808080, "grey"},
      {0xC0C0C0, "light grey"},
      {0xFFFFFF, "white"},
  };
  // 0x151515 and 0x161616 must fall on either side of the black limit. Greys get a single word,
  // while other colors get lightness, chroma and hue words in that order.
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeColor(Hex(c.Color)), QLatin1String(c.Description)) << std::hex << c.Color;
  }
}

TEST(ColorNames, DescriptionWordsChangeAtTheirLimits)
{
  // Each limit is tested at its value and 1e-9 below it. This shows that a value equal to a limit
  // already takes the next word.
  constexpr double below = 1e-9;
  struct Case
  {
    double Lightness;
    double Chroma;
    double Hue;
    const char* Description;
  };
  // The dark-grey pair uses chroma 0.01 and still expects grey words, so the test requires
  // GreyChromaLimit to lie above 0.01.
  const Case cases[] = {
      // Greys by lightness.
      {BlackLightnessLimit - below, 0.0, 0.0, "black"},
      {BlackLightnessLimit, 0.0, 0.0, "dark grey"},
      {DarkGreyLightnessLimit - below, 0.01, 250.0, "dark grey"},
      {DarkGreyLightnessLimit, 0.01, 250.0, "grey"},
      {GreyLightnessLimit - below, 0.0, 0.0, "grey"},
      {GreyLightnessLimit, 0.0, 0.0, "light grey"},
      {LightGreyLightnessLimit - below, 0.0, 0.0, "light grey"},
      {LightGreyLightnessLimit, 0.0, 0.0, "white"},
      // Where grey ends and the chroma words begin.
      {0.5, GreyChromaLimit - below, 250.0, "grey"},
      {0.5, GreyChromaLimit, 250.0, "medium greyish blue"},
      {0.5, GreyishChromaLimit - below, 250.0, "medium greyish blue"},
      {0.5, GreyishChromaLimit, 250.0, "medium muted blue"},
      {0.5, MutedChromaLimit - below, 250.0, "medium muted blue"},
      {0.5, MutedChromaLimit, 250.0, "medium strong blue"},
      {0.5, StrongChromaLimit - below, 250.0, "medium strong blue"},
      {0.5, StrongChromaLimit, 250.0, "medium vivid blue"},
      // Lightness of colors.
      {0.0, 0.1, 250.0, "very dark strong blue"},
      {VeryDarkLightnessLimit - below, 0.1, 250.0, "very dark strong blue"},
      {VeryDarkLightnessLimit, 0.1, 250.0, "dark strong blue"},
      {DarkLightnessLimit - below, 0.1, 250.0, "dark strong blue"},
      {DarkLightnessLimit, 0.1, 250.0, "medium strong blue"},
      {MediumLightnessLimit - below, 0.1, 250.0, "medium strong blue"},
      {MediumLightnessLimit, 0.1, 250.0, "light strong blue"},
      {LightLightnessLimit - below, 0.1, 250.0, "light strong blue"},
      {LightLightnessLimit, 0.1, 250.0, "very light strong blue"},
      {1.0, 0.1, 250.0, "very light strong blue"},
      // Hues round the circle.
      {0.6, 0.2, 0.0, "medium vivid pink"},
      {0.6, 0.2, RedHueStart - below, "medium vivid pink"},
      {0.6, 0.2, RedHueStart, "medium vivid red"},
      {0.6, 0.2, OrangeHueStart - below, "medium vivid red"},
      {0.6, 0.2, OrangeHueStart, "medium vivid orange"},
      {0.6, 0.2, YellowHueStart - below, "medium vivid orange"},
      {0.6, 0.2, YellowHueStart, "medium vivid yellow"},
      {0.6, 0.2, YellowGreenHueStart - below, "medium vivid yellow"},
      {0.6, 0.2, YellowGreenHueStart, "medium vivid yellow-green"},
      {0.6, 0.2, GreenHueStart - below, "medium vivid yellow-green"},
      {0.6, 0.2, GreenHueStart, "medium vivid green"},
      {0.6, 0.2, CyanHueStart - below, "medium vivid green"},
      {0.6, 0.2, CyanHueStart, "medium vivid cyan"},
      {0.6, 0.2, BlueHueStart - below, "medium vivid cyan"},
      {0.6, 0.2, BlueHueStart, "medium vivid blue"},
      {0.6, 0.2, VioletHueStart - below, "medium vivid blue"},
      {0.6, 0.2, VioletHueStart, "medium vivid violet"},
      {0.6, 0.2, MagentaHueStart - below, "medium vivid violet"},
      {0.6, 0.2, MagentaHueStart, "medium vivid magenta"},
      {0.6, 0.2, PinkHueStart - below, "medium vivid magenta"},
      {0.6, 0.2, PinkHueStart, "medium vivid pink"},
      {0.6, 0.2, 359.999, "medium vivid pink"},
  };
  // For the hue cases, pink covers both the hues below RedHueStart and those from PinkHueStart up
  // to 360. Hue 0.0 and 359.999 both expect pink, so the circle wraps there.
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeOkLch(c.Lightness, c.Chroma, c.Hue), QLatin1String(c.Description))
        << c.Lightness << " " << c.Chroma << " " << c.Hue;
  }
}

} // namespace
