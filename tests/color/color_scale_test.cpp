#include "color/color_scale.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

ColorRef Hex(unsigned value)
{
  return MakeColorRef(int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// Colors of every kind: saturated primaries and secondaries (whose light and dark steps leave sRGB
// and are gamut mapped), a mid blue, near-white and near-black colors, a muted color and the extremes.
// Where a step stands from the color it aims at: the just-noticeable difference that the gamut mapping
// accepts for a clipped color, and what the 8-bit rounding adds.
constexpr double EndTolerance = 0.02 + 0.005;

const unsigned Colors[] = {0x3C7DD2, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF8000,
                           0x7F3FBF, 0x2E8B57, 0xFAF0E6, 0x101820, 0x8A7F70, 0xFFFFFF, 0x000000, 0x010101};

TEST(ColorScale, TheColorItselfIsItsNearestStep)
{
  for (const unsigned value : Colors) {
    const ColorRef color = Hex(value);
    const ColorScale scale = MakeColorScale(color);
    EXPECT_EQ(scale.Steps[scale.OwnStep], color) << std::hex << value;
    // The step is the one whose even-ladder lightness lies nearest the color's (or an end step).
    const double lightness = RgbToOkLab(ColorRefToRgb(color))[0];
    const double ladderLightness = ScaleLightestL - (ScaleLightestL - ScaleDarkestL) * double(scale.OwnStep) /
                                                        double(ScaleStepCount - 1);
    const double spacing = (ScaleLightestL - ScaleDarkestL) / double(ScaleStepCount - 1);
    if (scale.OwnStep != 0 && scale.OwnStep != ScaleStepCount - 1) {
      EXPECT_LE(std::fabs(lightness - ladderLightness), spacing / 2 + 1e-9) << std::hex << value;
    }
  }
}

TEST(ColorScale, LightnessFallsStepByStepFromNearWhiteToNearBlack)
{
  for (const unsigned value : Colors) {
    const ColorScale scale = MakeColorScale(Hex(value));
    double previous = 2.0;
    for (std::size_t step = 0; step < ScaleStepCount; ++step) {
      const double lightness = RgbToOkLab(ColorRefToRgb(scale.Steps[step]))[0];
      EXPECT_LT(lightness, previous) << std::hex << value << " step " << ScaleStepNames[step];
      previous = lightness;
    }
    // The ends are near white and near black unless the color itself is lighter or darker than them:
    // the gamut mapping may settle on a clipped color up to the just-noticeable difference 0.02 away, and
    // the 8-bit rounding adds a little.
    if (scale.OwnStep != 0) {
      EXPECT_NEAR(RgbToOkLab(ColorRefToRgb(scale.Steps.front()))[0], ScaleLightestL, EndTolerance)
          << std::hex << value;
    }
    if (scale.OwnStep != ScaleStepCount - 1) {
      EXPECT_NEAR(RgbToOkLab(ColorRefToRgb(scale.Steps.back()))[0], ScaleDarkestL, EndTolerance)
          << std::hex << value;
    }
  }
}

TEST(ColorScale, LadderIsEvenOnEachSideOfTheColor)
{
  for (const double own : {0.05, 0.23, 0.40, 0.5989, 0.80, 0.95, 0.99}) {
    std::size_t ownStep = 0;
    const auto ladder = ScaleLightnessLadder(own, &ownStep);
    EXPECT_DOUBLE_EQ(ladder[ownStep], own);
    if (ownStep > 0) {
      EXPECT_DOUBLE_EQ(ladder.front(), ScaleLightestL);
    }
    if (ownStep < ScaleStepCount - 1) {
      EXPECT_DOUBLE_EQ(ladder.back(), ScaleDarkestL);
    }
    for (std::size_t step = 2; step <= ownStep; ++step)
      EXPECT_NEAR(ladder[step - 1] - ladder[step], ladder[0] - ladder[1], 1e-12) << own;
    for (std::size_t step = ownStep + 2; step < ScaleStepCount; ++step)
      EXPECT_NEAR(ladder[step - 1] - ladder[step], ladder[ownStep] - ladder[ownStep + 1], 1e-12) << own;
  }
}

TEST(ColorScale, HueIsKept)
{
  // Gamut mapping only lowers chroma along the color's hue; its last clip may move the color up to the
  // just-noticeable difference off that line, and the rounding to 8 bits a little more. So every step
  // lies on the color's side of the a, b plane, within that distance of its hue line.
  for (const unsigned value : Colors) {
    const CssCoordinates own = RgbToOkLch(ColorRefToRgb(Hex(value)));
    if (own[1] < 0.02)
      continue;
    const double radians = own[2] * std::numbers::pi / 180.0;
    const ColorScale scale = MakeColorScale(Hex(value));
    for (std::size_t step = 0; step < ScaleStepCount; ++step) {
      const CssCoordinates lab = RgbToOkLab(ColorRefToRgb(scale.Steps[step]));
      const double along = lab[1] * std::cos(radians) + lab[2] * std::sin(radians);
      const double across = -lab[1] * std::sin(radians) + lab[2] * std::cos(radians);
      EXPECT_LE(std::fabs(across), EndTolerance)
          << std::hex << value << " step " << std::dec << ScaleStepNames[step];
      EXPECT_GT(along, 0.0) << std::hex << value << " step " << std::dec << ScaleStepNames[step];
    }
  }
}

TEST(ColorScale, GamutMappingKeepsEveryStepDisplayableAndClose)
{
  // Colors at the scale's ladder that lie outside sRGB: the result is in gamut, keeps the lightness
  // within the just-noticeable difference and never adds chroma.
  for (const double lightness : {0.97, 0.9, 0.5, 0.3, 0.23}) {
    for (const double hue : {0.0, 29.2, 142.5, 264.0, 328.4}) {
      const double chroma = 0.3;
      const CssCoordinates mapped = GamutMapOkLch(lightness, chroma, hue);
      for (const double channel : mapped) {
        EXPECT_GE(channel, 0.0);
        EXPECT_LE(channel, 1.0);
      }
      const CssCoordinates lab = LinearSrgbToOkLab(mapped);
      EXPECT_NEAR(lab[0], lightness, 0.02) << lightness << " " << hue;
      EXPECT_LT(std::hypot(lab[1], lab[2]), chroma) << lightness << " " << hue;
    }
  }
  // A displayable color comes back as it was.
  const CssCoordinates blue = RgbToOkLch(MakeRgb(60, 125, 210));
  const CssCoordinates same = LinearSrgbToOkLab(GamutMapOkLch(blue[0], blue[1], blue[2]));
  const CssCoordinates blueLab = RgbToOkLab(MakeRgb(60, 125, 210));
  for (std::size_t axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(same[axis], blueLab[axis], 1e-9);
  // Lightness at or past the ends gives white and black.
  EXPECT_EQ(GamutMapOkLch(1.0, 0.2, 40.0), (CssCoordinates{1.0, 1.0, 1.0}));
  EXPECT_EQ(GamutMapOkLch(0.0, 0.2, 40.0), (CssCoordinates{0.0, 0.0, 0.0}));
}

TEST(ColorScale, AGreyGivesGreys)
{
  for (const unsigned value : {0x808080u, 0x000000u, 0xFFFFFFu, 0x3A3A3Au, 0xD9D9D9u}) {
    for (const ColorRef step : MakeColorScale(Hex(value)).Steps)
      EXPECT_TRUE(RedOf(step) == GreenOf(step) && GreenOf(step) == BlueOf(step))
          << std::hex << value << " " << step;
  }
}

// The scale of #3C7DD2 (OKLab L 0.5989, step 500) worked out apart from the program with python3 from
// Ottosson's published OKLab matrices for linear sRGB and the CSS Color 4 binary-search gamut mapping:
//   #e6f7ff #bddfff #92c6ff #6badff #5395ec #3c7dd2 #2567ba #0951a3 #003c8b #002775 #00125a
// and of #808080 (a grey): #f5f5f5 #dcdcdc #c5c5c5 #adadad #969696 #808080 #6a6a6a #565656 #424242
// #2f2f2f #1d1d1d.
const unsigned BlueSteps[ScaleStepCount] = {0xe6f7ff, 0xbddfff, 0x92c6ff, 0x6badff, 0x5395ec, 0x3c7dd2,
                                            0x2567ba, 0x0951a3, 0x003c8b, 0x002775, 0x00125a};
const unsigned GreySteps[ScaleStepCount] = {0xf5f5f5, 0xdcdcdc, 0xc5c5c5, 0xadadad, 0x969696, 0x808080,
                                            0x6a6a6a, 0x565656, 0x424242, 0x2f2f2f, 0x1d1d1d};

TEST(ColorScale, StepsOfFixedColors)
{
  const ColorScale blue = MakeColorScale(Hex(0x3C7DD2));
  const ColorScale grey = MakeColorScale(Hex(0x808080));
  EXPECT_EQ(blue.OwnStep, 5u);
  for (std::size_t step = 0; step < ScaleStepCount; ++step) {
    EXPECT_EQ(blue.Steps[step], Hex(BlueSteps[step])) << ScaleStepNames[step];
    EXPECT_EQ(grey.Steps[step], Hex(GreySteps[step])) << ScaleStepNames[step];
  }
}

TEST(ColorScale, ExportTexts)
{
  const ColorScale scale = MakeColorScale(Hex(0x3C7DD2));
  EXPECT_EQ(QString::fromUtf8(ScaleExportText(scale, ScaleExportFormat::CssCustomProperties)),
            QStringLiteral(":root {\n"
                           "  --color-50: #e6f7ff;\n"
                           "  --color-100: #bddfff;\n"
                           "  --color-200: #92c6ff;\n"
                           "  --color-300: #6badff;\n"
                           "  --color-400: #5395ec;\n"
                           "  --color-500: #3c7dd2;\n"
                           "  --color-600: #2567ba;\n"
                           "  --color-700: #0951a3;\n"
                           "  --color-800: #003c8b;\n"
                           "  --color-900: #002775;\n"
                           "  --color-950: #00125a;\n"
                           "}\n"));
  EXPECT_EQ(QString::fromUtf8(ScaleExportText(scale, ScaleExportFormat::TailwindTheme)),
            QStringLiteral("@theme {\n"
                           "  --color-primary-50: #e6f7ff;\n"
                           "  --color-primary-100: #bddfff;\n"
                           "  --color-primary-200: #92c6ff;\n"
                           "  --color-primary-300: #6badff;\n"
                           "  --color-primary-400: #5395ec;\n"
                           "  --color-primary-500: #3c7dd2;\n"
                           "  --color-primary-600: #2567ba;\n"
                           "  --color-primary-700: #0951a3;\n"
                           "  --color-primary-800: #003c8b;\n"
                           "  --color-primary-900: #002775;\n"
                           "  --color-primary-950: #00125a;\n"
                           "}\n"));
  EXPECT_EQ(QString::fromUtf8(ScaleExportText(scale, ScaleExportFormat::TailwindConfig)),
            QStringLiteral("module.exports = {\n"
                           "  theme: {\n"
                           "    extend: {\n"
                           "      colors: {\n"
                           "        primary: {\n"
                           "          50: '#e6f7ff',\n"
                           "          100: '#bddfff',\n"
                           "          200: '#92c6ff',\n"
                           "          300: '#6badff',\n"
                           "          400: '#5395ec',\n"
                           "          500: '#3c7dd2',\n"
                           "          600: '#2567ba',\n"
                           "          700: '#0951a3',\n"
                           "          800: '#003c8b',\n"
                           "          900: '#002775',\n"
                           "          950: '#00125a',\n"
                           "        },\n"
                           "      },\n"
                           "    },\n"
                           "  },\n"
                           "};\n"));
  EXPECT_EQ(QString::fromUtf8(ScaleExportText(scale, ScaleExportFormat::DesignTokens)),
            QStringLiteral("{\n"
                           "  \"primary\": {\n"
                           "    \"50\": { \"$value\": \"#e6f7ff\", \"$type\": \"color\" },\n"
                           "    \"100\": { \"$value\": \"#bddfff\", \"$type\": \"color\" },\n"
                           "    \"200\": { \"$value\": \"#92c6ff\", \"$type\": \"color\" },\n"
                           "    \"300\": { \"$value\": \"#6badff\", \"$type\": \"color\" },\n"
                           "    \"400\": { \"$value\": \"#5395ec\", \"$type\": \"color\" },\n"
                           "    \"500\": { \"$value\": \"#3c7dd2\", \"$type\": \"color\" },\n"
                           "    \"600\": { \"$value\": \"#2567ba\", \"$type\": \"color\" },\n"
                           "    \"700\": { \"$value\": \"#0951a3\", \"$type\": \"color\" },\n"
                           "    \"800\": { \"$value\": \"#003c8b\", \"$type\": \"color\" },\n"
                           "    \"900\": { \"$value\": \"#002775\", \"$type\": \"color\" },\n"
                           "    \"950\": { \"$value\": \"#00125a\", \"$type\": \"color\" }\n"
                           "  }\n"
                           "}\n"));
}

} // namespace
