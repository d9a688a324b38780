#include "color/channel_space.h"
#include "copyformat/copy_format_renderer.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The color red 60, green 125, blue 210 (#3C7DD2) used throughout.
constexpr RgbTriple Sample = MakeRgb(60, 125, 210);

struct RenderCase
{
  const char16_t* Template;
  const char16_t* Expected;
};

class RenderTable : public ::testing::TestWithParam<RenderCase>
{
};

TEST_P(RenderTable, RendersSampleColor)
{
  const RenderCase& row = GetParam();
  EXPECT_EQ(RenderCopyFormat(QStringView(row.Template), Sample, u'.'), QString::fromUtf16(row.Expected))
      << QString::fromUtf16(row.Template).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Language, RenderTable,
    ::testing::Values(
        // The documented examples.
        RenderCase{u"#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}", u"#3C7DD2"},
        RenderCase{u"{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}", u"3C7DD2"},
        RenderCase{u"0x{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}", u"0xD27D3C"},
        RenderCase{u"$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}", u"$00D27D3C"},
        RenderCase{u"&H{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}", u"&HD27D3C"},
        RenderCase{u"{rgb.h.255.r}", u"3c"},
        RenderCase{u"rgb({RGB.D.255.R}, {RGB.D.255.G}, {RGB.D.255.B})", u"rgb(60, 125, 210)"},
        RenderCase{u"{RGB.D.100.B}", u"82"}, RenderCase{u"{RGB.D.1.G}", u"0.49"},
        RenderCase{u"{RGB.H.1.B}", u"01"}, RenderCase{u"{RGB.D.0.R}", u"0"},
        RenderCase{u"{RGB.X.255.R}", u"60"}, RenderCase{u"{RGB.D.abc.R}", u""},
        RenderCase{u"{RGB.D.255.Q}", u""}, RenderCase{u"a{b}c", u"a{b}c"},
        RenderCase{u"{{RGB.D.255.R}}", u"{60}"},
        // Notation: only the exact "H" and "h" are hexadecimal; an empty one is decimal.
        RenderCase{u"{RGB.h.255.R}", u"3c"}, RenderCase{u"{RGB.HH.255.R}", u"60"},
        RenderCase{u"{RGB..255.B}", u"210"}, RenderCase{u"{RGB.H.16.R}", u"04"},
        // Models and channels in any case; HSL reads lightness and saturation from their own axes.
        RenderCase{u"{cMy.D.255.c}{CMY.D.255.M}{cmy.d.255.y}", u"19513045"},
        RenderCase{u"{RGB.D.255.RR}", u""}, RenderCase{u"{RGB.D.255.}", u""},
        RenderCase{u"{RGB.D.255.H}", u""}, RenderCase{u"{RGBA.D.255.R}", u"{RGBA.D.255.R}"},
        RenderCase{u"{ RGB.D.255.R}", u"{ RGB.D.255.R}"}, RenderCase{u"{LAB.D.255.L}", u"{LAB.D.255.L}"},
        // Several models in one template, with literal text between; 143 * 360 / 240 = 214.5 ties to 214.
        RenderCase{u"RGB({RGB.D.255.R}) and HSV({HSV.D.360.H})", u"RGB(60) and HSV(214)"},
        RenderCase{u"{HSV.D.240.H}/{HSV.D.255.S}/{HSV.D.255.V}", u"143/182/210"},
        // Scales read like the standard text-to-integer conversion.
        RenderCase{u"{RGB.D.$FF.R}", u"60"}, RenderCase{u"{RGB.D.0x10.R}", u"4"},
        RenderCase{u"{RGB.D. 5.R}", u"1"}, RenderCase{u"{RGB.D.+5.R}", u"1"},
        RenderCase{u"{RGB.D.5 .R}", u""}, RenderCase{u"{RGB.D.5.R }", u""},
        // Negative scales: decimal with a minus sign, hexadecimal as 64-bit two's complement.
        RenderCase{u"{RGB.D.-255.R}", u"-60"}, RenderCase{u"{RGB.H.-255.R}", u"FFFFFFFFFFFFFFC4"},
        RenderCase{u"{RGB.h.-1.B}", u"ffffffffffffffff"}, RenderCase{u"{RGB.D.-1.B}", u"-1"},
        // A product beyond 32 bits is exact, not wrapped: 210 * 2147483647 / 255 = 1768515945.
        RenderCase{u"{RGB.D.2147483647.B}", u"1768515945"}, RenderCase{u"{RGB.H.2147483647.B}", u"69696969"},
        RenderCase{u"{RGB.H.-2147483648.R}", u"FFFFFFFFE1E1E1E2"}, RenderCase{u"{RGB.D.2147483648.B}", u""},
        // Unterminated tokens take the rest of the template.
        RenderCase{u"{RGB.H.255.R", u"3C"}, RenderCase{u"x{RGB.H.255.R tail{RGB.H.255.G}", u"x"},
        RenderCase{u"{RGB.H.255.R}{RGB.D.255", u"3C"}, RenderCase{u"{RGB.H", u""}, RenderCase{u"{RGB.", u""},
        RenderCase{u"{RGB", u"{RGB"}, RenderCase{u"{", u"{"}, RenderCase{u"", u""},
        // Literal text, line breaks and stray delimiters pass unchanged.
        RenderCase{u"a.b}c\r\nd\n{RGB.H.255.R}", u"a.b}c\r\nd\n3C"},
        RenderCase{u"\u00e9{RGB.D.255.R}\u4e2d", u"\u00e960\u4e2d"},
        // Scale-1 fractions of other models.
        RenderCase{u"{HSL.D.1.L}", u"0.53"}, RenderCase{u"{CMY.D.1.C}", u"0.76"},
        // Non-ASCII letters never fold into channel letters.
        RenderCase{u"{HSV.D.255.\u017f}", u""}));

TEST(RenderCopyFormat, ScaleOneUsesTheGivenDecimalSeparator)
{
  EXPECT_EQ(RenderCopyFormat(u"{RGB.D.1.G}", Sample, u','), QStringLiteral("0,49"));
  EXPECT_EQ(RenderCopyFormat(u"{RGB.D.1.G}", Sample, u'.'), QStringLiteral("0.49"));
  EXPECT_EQ(RenderCopyFormat(u"{RGB.D.255.G}", Sample, u','), QStringLiteral("125"));
}

TEST(RenderCopyFormat, DefaultSeparatorIsTheSystemOne)
{
  EXPECT_EQ(RenderCopyFormat(u"{RGB.D.1.G}", Sample),
            QStringLiteral("0") + SystemDecimalSeparator() + QStringLiteral("49"));
}

TEST(RenderCopyFormat, FractionOfAHueOnTheDecimalTie)
{
  // Red 255, green 39, blue 0 has the hue 6 on the 240 scale: 6 / 240 is the double just above 0.025.
  constexpr RgbTriple redOrange = MakeRgb(255, 39, 0);
  ASSERT_EQ(FromColor(ChannelSpace::Hsv, RgbToColorRef(redOrange)).Axis[0], 6);
  EXPECT_EQ(RenderCopyFormat(u"{HSV.D.1.H}", redOrange, u'.'), QStringLiteral("0.03"));
  EXPECT_EQ(RenderCopyFormat(u"{HSV.D.1.H}", redOrange, u','), QStringLiteral("0,03"));
}

TEST(FormatChannelValue, FractionsMatchPrintfForEveryChannelValue)
{
  // printf writes the decimal separator of the C library's locale; the same one is handed over.
  const QChar separator = QLatin1Char(std::localeconv()->decimal_point[0]);
  for (const int max : {240, 255}) {
    for (int value = 0; value <= max; ++value) {
      char expected[16];
      std::snprintf(expected, sizeof expected, "%.2f", double(value) / double(max));
      EXPECT_EQ(FormatChannelValue(value, u"D", 1, max, separator), QString::fromLatin1(expected))
          << value << "/" << max;
    }
  }
}

TEST(RenderCopyFormat, HslSaturationTieRoundsToEven)
{
  // Find a color whose HSL saturation coordinate is 200: 200 * 3 / 240 = 2.5 must give 2.
  bool found = false;
  for (int value = 0; value < (1 << 24) && !found; value += 97) {
    const ColorRef color = ColorRef(value);
    if (FromColor(ChannelSpace::Hls, color).Axis[2] == 200) {
      found = true;
      EXPECT_EQ(RenderCopyFormat(u"{HSL.D.3.S}", ColorRefToRgb(color), u'.'), QStringLiteral("2"));
      EXPECT_EQ(RenderCopyFormat(u"{HSL.H.3.S}", ColorRefToRgb(color), u'.'), QStringLiteral("02"));
    }
  }
  EXPECT_TRUE(found);
}

TEST(RenderCopyFormat, EveryChannelMatchesItsChannelSpace)
{
  // The tokens read the same axis values as the channel editors show.
  const ColorRef color = RgbToColorRef(Sample);
  const ChannelColor hls = FromColor(ChannelSpace::Hls, color);
  const ChannelColor xyz = FromColor(ChannelSpace::Xyz, color);
  EXPECT_EQ(RenderCopyFormat(u"{HSL.D.240.H},{HSL.D.240.S},{HSL.D.240.L}", Sample, u'.'),
            QStringLiteral("%1,%2,%3").arg(hls.Axis[0]).arg(hls.Axis[2]).arg(hls.Axis[1]));
  EXPECT_EQ(RenderCopyFormat(u"{XYZ.D.255.X},{XYZ.D.255.Y},{XYZ.D.255.Z}", Sample, u'.'),
            QStringLiteral("%1,%2,%3").arg(xyz.Axis[0]).arg(xyz.Axis[1]).arg(xyz.Axis[2]));
}

struct ValueCase
{
  int Value;
  const char16_t* Notation;
  int Scale;
  int Max;
  const char16_t* Expected;
};

class FormatValueTable : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(FormatValueTable, Formats)
{
  const ValueCase& row = GetParam();
  EXPECT_EQ(FormatChannelValue(row.Value, QStringView(row.Notation), row.Scale, row.Max, u'.'),
            QString::fromUtf16(row.Expected))
      << row.Value << " " << row.Scale << "/" << row.Max;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatValueTable,
    ::testing::Values(
        ValueCase{200, u"D", 3, 240, u"2"}, ValueCase{200, u"H", 3, 240, u"02"}, // 2.5 ties to even
        ValueCase{280, u"D", 3, 240, u"4"},                                      // 3.5 ties to even
        ValueCase{255, u"H", 255, 255, u"FF"}, ValueCase{0, u"H", 255, 255, u"00"},
        ValueCase{255, u"H", 4096, 255, u"1000"}, ValueCase{255, u"h", 4095, 255, u"fff"},
        ValueCase{1, u"H", -1, 1, u"FFFFFFFFFFFFFFFF"}, ValueCase{-5, u"D", 1, 1, u"-5.00"},
        // Scale 1: two decimals, at most two significant digits, the correctly rounded decimal of the
        // double quotient. Where the fraction is a decimal tie, the double decides: 6 / 240 = 0.025 is
        // stored just above it, 18 / 240 = 0.075 just below, 30 / 240 = 0.125 exactly (ties to even).
        ValueCase{6, u"D", 1, 240, u"0.03"}, ValueCase{18, u"D", 1, 240, u"0.07"},
        ValueCase{42, u"D", 1, 240, u"0.17"}, ValueCase{54, u"D", 1, 240, u"0.23"},
        ValueCase{78, u"D", 1, 240, u"0.33"}, ValueCase{114, u"D", 1, 240, u"0.47"},
        ValueCase{126, u"D", 1, 240, u"0.53"}, ValueCase{234, u"D", 1, 240, u"0.97"},
        ValueCase{239, u"D", 1, 240, u"1.00"}, ValueCase{-6, u"D", 1, 240, u"-0.03"},
        ValueCase{125, u"D", 1, 255, u"0.49"}, ValueCase{255, u"D", 1, 255, u"1.00"},
        ValueCase{0, u"D", 1, 255, u"0.00"}, ValueCase{13, u"D", 1, 255, u"0.05"},
        ValueCase{30, u"D", 1, 240, u"0.12"}, ValueCase{90, u"D", 1, 240, u"0.38"},
        ValueCase{300, u"D", 1, 240, u"1.20"}, ValueCase{2961, u"D", 1, 240, u"12.00"},
        ValueCase{29610, u"D", 1, 240, u"120.00"}, ValueCase{-120, u"D", 1, 240, u"-0.50"},
        ValueCase{-1, u"D", 1, 255, u"0.00"}, ValueCase{1, u"", 1, 1, u"1.00"},
        // Extremes of the 32-bit range cannot overflow.
        ValueCase{255, u"D", std::numeric_limits<int>::max(), 255, u"2147483647"},
        ValueCase{255, u"D", std::numeric_limits<int>::min(), 255, u"-2147483648"},
        ValueCase{std::numeric_limits<int>::min(), u"D", std::numeric_limits<int>::min(), 1,
                  u"4611686018427387904"},
        ValueCase{std::numeric_limits<int>::min(), u"H", std::numeric_limits<int>::max(), 1,
                  u"C000000080000000"},
        ValueCase{std::numeric_limits<int>::min(), u"D", 1, std::numeric_limits<int>::min(), u"1.00"},
        ValueCase{std::numeric_limits<int>::max(), u"D", 1, 1, u"2100000000.00"},
        // A max of 0 has no meaning and gives nothing rather than a division by zero.
        ValueCase{10, u"D", 255, 0, u""}, ValueCase{10, u"D", 1, 0, u""}));

struct ScaleCase
{
  const char16_t* Text;
  std::optional<std::int32_t> Expected;
};

class ScaleTable : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScaleTable, Parses)
{
  const ScaleCase& row = GetParam();
  EXPECT_EQ(ParseScale(QStringView(row.Text)), row.Expected) << QString::fromUtf16(row.Text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaleTable,
    ::testing::Values(
        ScaleCase{u"255", 255}, ScaleCase{u"0", 0}, ScaleCase{u"007", 7}, ScaleCase{u"  5", 5},
        ScaleCase{u"+5", 5}, ScaleCase{u"-5", -5}, ScaleCase{u" -5", -5}, ScaleCase{u"$FF", 255},
        ScaleCase{u"$ff", 255}, ScaleCase{u"0x10", 16}, ScaleCase{u"0X1f", 31}, ScaleCase{u"-$10", -16},
        ScaleCase{u"+0x10", 16}, ScaleCase{u"2147483647", 2147483647},
        ScaleCase{u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        ScaleCase{u"$7FFFFFFF", 2147483647},
        ScaleCase{u"-$80000000", std::numeric_limits<std::int32_t>::min()},
        // Not integers.
        ScaleCase{u"5 ", std::nullopt}, ScaleCase{u"", std::nullopt}, ScaleCase{u" ", std::nullopt},
        ScaleCase{u"+", std::nullopt}, ScaleCase{u"-", std::nullopt}, ScaleCase{u"$", std::nullopt},
        ScaleCase{u"0x", std::nullopt}, ScaleCase{u"abc", std::nullopt}, ScaleCase{u"FF", std::nullopt},
        ScaleCase{u"1e3", std::nullopt}, ScaleCase{u"1.5", std::nullopt}, ScaleCase{u"\t5", std::nullopt},
        ScaleCase{u"- 5", std::nullopt}, ScaleCase{u"--5", std::nullopt}, ScaleCase{u"0x-5", std::nullopt},
        ScaleCase{u"$$5", std::nullopt}, ScaleCase{u"\u0663", std::nullopt},
        ScaleCase{u"\uff15", std::nullopt},
        // Outside the signed 32-bit range.
        ScaleCase{u"2147483648", std::nullopt}, ScaleCase{u"-2147483649", std::nullopt},
        ScaleCase{u"$80000000", std::nullopt}, ScaleCase{u"$FFFFFFFF", std::nullopt},
        ScaleCase{u"99999999999999999999999", std::nullopt},
        ScaleCase{u"0x10000000000000000", std::nullopt}));

} // namespace
