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

// The style-sheet models and the decimals suffix, for the same color. Its reference values are
// OKLCH 0.58943 0.14648 256.197, OKLab a -0.03495 b -0.14225, CIELAB 51.398 0.9007 -50.843,
// CIE LCH chroma 50.851 hue 271.015, HWB 214 23.529% 17.647%.
INSTANTIATE_TEST_SUITE_P(
    CssModels, RenderTable,
    ::testing::Values(
        RenderCase{u"oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})",
                   u"oklch(58.9% 0.146 256.20)"},
        RenderCase{u"oklab({OKLAB.D.1:3.L} {OKLAB.D.1:3.A} {OKLAB.D.1:3.B})", u"oklab(0.589 -0.035 -0.142)"},
        RenderCase{u"lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B})",
                   u"lab(51.40% 0.90 -50.84)"},
        RenderCase{u"lch({CIELCH.D.100:2.L}% {CIELCH.D.100:2.C} {CIELCH.D.360:2.H})",
                   u"lch(51.40% 50.85 271.01)"},
        RenderCase{u"hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)", u"hwb(214.0 23.5% 17.6%)"},
        // Models and letters in any case; SCALE rescales from the channel's full value as for the others.
        RenderCase{u"{oklch.d.360.h}", u"256"}, RenderCase{u"{OkLab.D.100.l}", u"59"},
        RenderCase{u"{OKLCH.D.1.L}", u"0.59"}, RenderCase{u"{OKLCH.D.1.H}", u"0.71"},
        RenderCase{u"{OKLAB.D.250.B}", u"-36"}, RenderCase{u"{CIELAB.D.100.B}", u"-51"},
        RenderCase{u"{CIELAB.D.1:4.L}", u"0.5140"}, RenderCase{u"{HWB.D.255.W}", u"60"},
        RenderCase{u"{HWB.D.1.B}", u"0.18"}, RenderCase{u"{cielch.D.100:0.c}", u"51"},
        // Hexadecimal writes the rounded integer and ignores decimals: 0.5894 * 255 = 150.3.
        RenderCase{u"{OKLCH.H.255.L}", u"96"}, RenderCase{u"{OKLCH.h.255:3.L}", u"96"},
        RenderCase{u"{CIELAB.H.100.B}", u"FFFFFFFFFFFFFFCD"},
        // Huge and negative scales stay exact enough and never overflow.
        RenderCase{u"{OKLCH.D.2147483647.H}", u"1528273654"},
        RenderCase{u"{OKLCH.D.-2147483648:1.L}", u"-1265791536.0"},
        // Letters of another model, or of none, render nothing, as for the classic models.
        RenderCase{u"{OKLCH.D.100.A}", u""}, RenderCase{u"{CIELAB.D.100.C}", u""},
        RenderCase{u"{HWB.D.100.S}", u""}, RenderCase{u"{OKLCH.D.100.LL}", u""},
        // Plain LAB and LCH, and near misses of the new names, stay literal text.
        RenderCase{u"{LCH.D.100.L}", u"{LCH.D.100.L}"}, RenderCase{u"{OKLC.D.1.L}", u"{OKLC.D.1.L}"},
        RenderCase{u"{OKLCHX.D.1.L}", u"{OKLCHX.D.1.L}"}, RenderCase{u"{CIE.D.1.L}", u"{CIE.D.1.L}"},
        RenderCase{u"{OKLCH", u"{OKLCH"}, RenderCase{u"{OKLCH.", u""}, RenderCase{u"{HWB.D.100:1.W", u"23.5"},
        // Decimals in every model: the double quotient, correctly rounded; 143 * 360 / 240 = 214.5 exactly.
        RenderCase{u"{RGB.D.100:1.B}%", u"82.4%"}, RenderCase{u"{RGB.D.1:3.G}", u"0.490"},
        RenderCase{u"{HSV.D.360:1.H}", u"214.5"}, RenderCase{u"{RGB.D.255:0.R}", u"60"},
        RenderCase{u"{RGB.H.255:2.R}", u"3C"}, RenderCase{u"{RGB.D.-255:1.R}", u"-60.0"},
        RenderCase{u"{RGB.D.$FF:2.R}", u"60.00"}, RenderCase{u"{RGB.D.2147483647:1.B}", u"1768515944.6"},
        // A decimals suffix must be one digit right after the colon.
        RenderCase{u"{RGB.D.255:.R}", u""}, RenderCase{u"{RGB.D.255:10.R}", u""},
        RenderCase{u"{RGB.D.255: 2.R}", u""}, RenderCase{u"{RGB.D.255:2 .R}", u""},
        RenderCase{u"{RGB.D.:2.R}", u""}, RenderCase{u"{OKLCH.D.100:-1.L}", u""},
        RenderCase{u"{RGB.D.255:2:2.R}", u""}, RenderCase{u"{RGB.D.255:\u0662.R}", u""}));

struct CssColorCase
{
  RgbTriple Color;
  const char16_t* Expected;
};

class CssColorTable : public ::testing::TestWithParam<CssColorCase>
{
};

// The style-sheet forms for the reference colors, values worked out independently from the published
// conversion at 50 digits. Greys have no hue: chroma, a and b are 0 and the hue is 0.
TEST_P(CssColorTable, WritesStyleSheetForms)
{
  const CssColorCase& row = GetParam();
  const QString rendered = RenderCopyFormat(
      u"oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H}) oklab({OKLAB.D.1:3.L} {OKLAB.D.1:3.A} "
      u"{OKLAB.D.1:3.B}) lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B}) "
      u"lch({CIELCH.D.100:2.L}% "
      u"{CIELCH.D.100:2.C} {CIELCH.D.360:2.H}) hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)",
      row.Color, u'.');
  EXPECT_EQ(rendered, QString::fromUtf16(row.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceColors, CssColorTable,
    ::testing::Values(
        CssColorCase{MakeRgb(255, 255, 255),
                     u"oklch(100.0% 0.000 0.00) oklab(1.000 0.000 0.000) lab(100.00% 0.00 0.00) "
                     u"lch(100.00% 0.00 0.00) hwb(0.0 100.0% 0.0%)"},
        CssColorCase{MakeRgb(0, 0, 0),
                     u"oklch(0.0% 0.000 0.00) oklab(0.000 0.000 0.000) lab(0.00% 0.00 0.00) "
                     u"lch(0.00% 0.00 0.00) hwb(0.0 0.0% 100.0%)"},
        CssColorCase{MakeRgb(255, 0, 0),
                     u"oklch(62.8% 0.258 29.23) oklab(0.628 0.225 0.126) lab(54.29% 80.80 "
                     u"69.89) lch(54.29% 106.84 40.86) hwb(0.0 0.0% 0.0%)"},
        CssColorCase{MakeRgb(0, 255, 0), u"oklch(86.6% 0.295 142.50) oklab(0.866 -0.234 0.179) lab(87.82% "
                                         u"-79.27 80.99) lch(87.82% 113.33 134.38) hwb(120.0 0.0% 0.0%)"},
        CssColorCase{MakeRgb(0, 0, 255), u"oklch(45.2% 0.313 264.05) oklab(0.452 -0.032 -0.312) lab(29.57% "
                                         u"68.29 -112.03) lch(29.57% 131.20 301.36) hwb(240.0 0.0% 0.0%)"},
        CssColorCase{MakeRgb(128, 128, 128),
                     u"oklch(60.0% 0.000 0.00) oklab(0.600 0.000 0.000) lab(53.59% 0.00 "
                     u"0.00) lch(53.59% 0.00 0.00) hwb(0.0 50.2% 49.8%)"},
        CssColorCase{MakeRgb(60, 125, 210),
                     u"oklch(58.9% 0.146 256.20) oklab(0.589 -0.035 -0.142) lab(51.40% "
                     u"0.90 -50.84) lch(51.40% 50.85 271.01) hwb(214.0 23.5% 17.6%)"},
        // One step from a grey: a real hue, and a tiny negative b written without a minus sign.
        CssColorCase{MakeRgb(128, 127, 128),
                     u"oklch(59.8% 0.002 325.60) oklab(0.598 0.002 -0.001) lab(53.30% "
                     u"0.54 -0.40) lch(53.30% 0.67 322.99) hwb(300.0 49.8% 49.8%)"}));

TEST(RenderCopyFormat, NegativeValuesThatRoundToZeroCarryNoSign)
{
  // Red 128, green 127, blue 128 has OKLab b = -0.00108.
  constexpr RgbTriple nearGrey = MakeRgb(128, 127, 128);
  EXPECT_EQ(RenderCopyFormat(u"{OKLAB.D.1:2.B}", nearGrey, u'.'), QStringLiteral("0.00"));
  EXPECT_EQ(RenderCopyFormat(u"{OKLAB.D.1:0.B}", nearGrey, u'.'), QStringLiteral("0"));
  EXPECT_EQ(RenderCopyFormat(u"{OKLAB.D.100.B}", nearGrey, u'.'), QStringLiteral("0"));
  EXPECT_EQ(RenderCopyFormat(u"{OKLAB.D.1.B}", nearGrey, u'.'), QStringLiteral("0.00"));
  EXPECT_EQ(RenderCopyFormat(u"{OKLAB.D.1:3.B}", nearGrey, u'.'), QStringLiteral("-0.001"));
}

TEST(RenderCopyFormat, DecimalsWriteAPointWhileScaleOneKeepsTheRegionalSeparator)
{
  // A style sheet reads only a point; the two-decimal fraction of scale 1 follows the regional settings.
  EXPECT_EQ(RenderCopyFormat(u"{OKLCH.D.100:1.L} {RGB.D.100:1.B} {HWB.D.1.W} {OKLCH.D.1.L}", Sample, u','),
            QStringLiteral("58.9 82.4 0,24 0,59"));
}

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

// The name token: #3C7DD2 is nearest steelblue in OKLab (0.052 away), and the token writes the bare
// keyword; only "{NAME}" itself, in any case, is the token.
INSTANTIATE_TEST_SUITE_P(
    NameToken, RenderTable,
    ::testing::Values(RenderCase{u"{NAME}", u"steelblue"}, RenderCase{u"{name}", u"steelblue"},
                      RenderCase{u"{Name}", u"steelblue"},
                      RenderCase{u"color: {NAME}; /* #{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B} */",
                                 u"color: steelblue; /* #3C7DD2 */"},
                      RenderCase{u"{NAME}{NAME}", u"steelbluesteelblue"},
                      RenderCase{u"{{NAME}}", u"{steelblue}"}, RenderCase{u"{NAME", u"{NAME"},
                      RenderCase{u"a {NAME}", u"a steelblue"}, RenderCase{u"{NAME }", u"{NAME }"},
                      RenderCase{u"{NAMEX}", u"{NAMEX}"}, RenderCase{u"{NAM}", u"{NAM}"},
                      RenderCase{u"{ NAME}", u"{ NAME}"}, RenderCase{u"{NAME.D.255.R}", u"{NAME.D.255.R}"},
                      RenderCase{u"{NAM\u0415}", u"{NAM\u0415}"}, RenderCase{u"{NAMe}x{", u"steelbluex{"}));

TEST(RenderCopyFormat, NameTokenWritesTheNearestKeywordOfEachColor)
{
  struct Case
  {
    RgbTriple Color;
    const char16_t* Expected;
  };
  // Exact named colors, an alias written by its first spelling, and colors only close to a name.
  const Case cases[] = {
      {MakeRgb(70, 130, 180), u"steelblue"}, {MakeRgb(0, 255, 255), u"aqua"},
      {MakeRgb(128, 128, 128), u"gray"},     {MakeRgb(254, 0, 0), u"red"},
      {MakeRgb(1, 1, 1), u"black"},          {MakeRgb(102, 51, 153), u"rebeccapurple"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenderCopyFormat(u"{NAME}", c.Color, u'.'), QString::fromUtf16(c.Expected));
  }
}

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
