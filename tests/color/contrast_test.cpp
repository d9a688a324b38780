#include "color/contrast.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef Black = 0x000000;

ColorRef Hex(int rgb)
{
  return MakeColorRef((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TEST(Contrast, RelativeLuminanceFollowsTheSrgbTransfer)
{
  struct Case
  {
    int Rgb;
    double Luminance;
  };
  // Published values: mid grey, the primaries' weights, and a channel on each side of the 0.04045 knee
  // (10/255 = 0.0392 is on the straight part, 11/255 = 0.0431 on the curve).
  const Case cases[] = {
      {0x000000, 0.0},       {0xFFFFFF, 1.0},       {0x808080, 0.2158605},
      {0xFF0000, 0.2126},    {0x00FF00, 0.7152},    {0x0000FF, 0.0722},
      {0x0A0A0A, 0.0030353}, {0x0B0B0B, 0.0033465}, {0x3C7DD2, 0.2028103},
  };
  for (const Case& test : cases)
    EXPECT_NEAR(RelativeLuminance(Hex(test.Rgb)), test.Luminance, 5e-7) << std::hex << test.Rgb;
  // The top byte of a stored color is no part of it.
  EXPECT_EQ(RelativeLuminance(0xFF000000u | Hex(0x808080)), RelativeLuminance(Hex(0x808080)));
}

TEST(Contrast, RatiosMatchPublishedExamples)
{
  struct Case
  {
    int Text;
    int Background;
    double Ratio;
  };
  const Case cases[] = {
      {0x000000, 0xFFFFFF, 21.0},   // the largest there is
      {0xFFFFFF, 0x000000, 21.0},   // the same either way round
      {0x3C7DD2, 0x3C7DD2, 1.0},    // identical colors
      {0x777777, 0xFFFFFF, 4.4781}, // the grey that just fails AA
      {0x767676, 0xFFFFFF, 4.5422}, // the grey that just passes it
      {0x595959, 0xFFFFFF, 7.0047}, // the grey that just passes AAA
      {0x0000FF, 0xFFFFFF, 8.5924}, {0xFF0000, 0xFFFFFF, 3.9985}, {0x808080, 0x000000, 5.3172},
  };
  for (const Case& test : cases)
    EXPECT_NEAR(ContrastRatio(Hex(test.Text), Hex(test.Background)), test.Ratio, 5e-4)
        << std::hex << test.Text << " on " << test.Background;
}

TEST(Contrast, LevelsDependOnTextSize)
{
  struct Case
  {
    int Text;
    int Background;
    TextSize Size;
    bool AA;
    bool AAA;
  };
  const Case cases[] = {
      {0x000000, 0xFFFFFF, TextSize::Normal, true, true},
      {0x777777, 0xFFFFFF, TextSize::Normal, false, false},
      {0x767676, 0xFFFFFF, TextSize::Normal, true, false},
      {0x595959, 0xFFFFFF, TextSize::Normal, true, true},
      {0x5A5A5A, 0xFFFFFF, TextSize::Normal, true, false},
      {0x777777, 0xFFFFFF, TextSize::Large, true, false},
      {0x767676, 0xFFFFFF, TextSize::Large, true, true},
      {0xFF0000, 0xFFFFFF, TextSize::Large, true, false},
      {0x959595, 0xFFFFFF, TextSize::Large, false, false},
      {0x3C7DD2, 0x3C7DD2, TextSize::Large, false, false},
  };
  for (const Case& test : cases) {
    const ContrastRating rating = RateContrast(Hex(test.Text), Hex(test.Background), test.Size);
    EXPECT_EQ(rating.PassesAA, test.AA) << std::hex << test.Text << " ratio " << rating.Ratio;
    EXPECT_EQ(rating.PassesAAA, test.AAA) << std::hex << test.Text << " ratio " << rating.Ratio;
    EXPECT_EQ(rating.Ratio, ContrastRatio(Hex(test.Text), Hex(test.Background)));
  }
  EXPECT_EQ(MinimumRatioAA(TextSize::Normal), 4.5);
  EXPECT_EQ(MinimumRatioAAA(TextSize::Normal), 7.0);
  EXPECT_EQ(MinimumRatioAA(TextSize::Large), 3.0);
  EXPECT_EQ(MinimumRatioAAA(TextSize::Large), 4.5);
}

TEST(Contrast, EveryPairLiesBetweenOneAndTwentyOne)
{
  // A sweep over a grid of colors: symmetric, never below 1 nor above 21, 1 for equal luminance.
  for (int first = 0; first < 0x1000000; first += 0x0F1E2D) {
    for (int second = 0; second < 0x1000000; second += 0x1D2C3B) {
      const double ratio = ContrastRatio(Hex(first), Hex(second));
      ASSERT_GE(ratio, 1.0);
      ASSERT_LE(ratio, 21.0 + 1e-12);
      ASSERT_EQ(ratio, ContrastRatio(Hex(second), Hex(first)));
    }
    ASSERT_EQ(ContrastRatio(Hex(first), Hex(first)), 1.0);
  }
  EXPECT_EQ(ContrastRatio(Black, White), 21.0);
}

TEST(Contrast, RatioTextCutsToTwoDecimalsAndNeverRisesAboveTheRatio)
{
  struct Case
  {
    double Ratio;
    const char* Text;
  };
  const Case cases[] = {
      {1.0, "1.00:1"},
      {21.0, "21.00:1"},
      {4.5, "4.50:1"},
      {4.4799, "4.47:1"},
      {4.4781, "4.47:1"},
      {6.9999, "6.99:1"},
      {2.9999999, "2.99:1"},
      {std::nextafter(4.5, 0.0), "4.49:1"},
      {std::nextafter(7.0, 0.0), "6.99:1"},
      {7.0047, "7.00:1"},
      {12.6346, "12.63:1"},
      // Exact hundredths that the binary product puts just below themselves (1.13 * 100 < 113)...
      {1.13, "1.13:1"},
      {2.01, "2.01:1"},
      // ...and a number just below a hundredth that the product puts on it (134 exactly).
      {std::nextafter(1.34, 0.0), "1.33:1"},
      // Outside the range of real ratios it still formats.
      {0.0, "0.00:1"},
      {-3.0, "0.00:1"},
      {std::nan(""), "0.00:1"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(ContrastRatioText(test.Ratio).toStdString(), test.Text) << test.Ratio;
  // The grey that just fails AA does not show a figure that would pass it.
  const double grey = ContrastRatio(Hex(0x777777), White);
  EXPECT_EQ(ContrastRatioText(grey), QStringLiteral("4.47:1"));
  EXPECT_FALSE(RateContrast(Hex(0x777777), White, TextSize::Normal).PassesAA);
  // Over a sweep of real pairs: the figure read back never exceeds the ratio, and is less than 0.01 below.
  for (int first = 0; first < 0x1000000; first += 0x0F1E2D) {
    for (int second = 0; second < 0x1000000; second += 0x1D2C3B) {
      const double ratio = ContrastRatio(Hex(first), Hex(second));
      QString text = ContrastRatioText(ratio);
      ASSERT_TRUE(text.endsWith(QStringLiteral(":1"))) << text.toStdString();
      text.chop(2);
      bool number = false;
      const double shown = text.toDouble(&number);
      ASSERT_TRUE(number) << text.toStdString();
      ASSERT_LE(shown, ratio) << text.toStdString();
      ASSERT_GT(shown, ratio - 0.01) << text.toStdString();
    }
  }
}

} // namespace
