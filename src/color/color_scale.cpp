#include "color/color_scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// CSS Color 4, binary search gamut mapping: a clipped color within this deltaEOK of the one asked for
// counts as the same color, and the search on chroma stops at this width.
constexpr double JustNoticeableDifference = 0.02;
constexpr double SearchEpsilon = 0.0001;

bool InGamut(const CssCoordinates& linear)
{
  return std::all_of(linear.begin(), linear.end(),
                     [](double channel) { return channel >= 0.0 && channel <= 1.0; });
}

CssCoordinates Clip(const CssCoordinates& linear)
{
  // Clipping the encoded channels to 0..1 is clipping the linear ones: the encoding keeps 0, 1 and the
  // order.
  return {std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0), std::clamp(linear[2], 0.0, 1.0)};
}

CssCoordinates FromOkLch(double lightness, double chroma, double hue)
{
  const double radians = hue * (std::numbers::pi / 180.0);
  return {lightness, chroma * std::cos(radians), chroma * std::sin(radians)};
}

double DeltaEOk(const CssCoordinates& first, const CssCoordinates& second)
{
  return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

std::uint8_t ToByte(double linear)
{
  return static_cast<std::uint8_t>(std::nearbyint(LinearToSrgb(std::clamp(linear, 0.0, 1.0)) * 255.0));
}

char HexDigit(int value)
{
  return "0123456789abcdef"[value & 0xF];
}

QByteArray HexText(ColorRef color)
{
  QByteArray text("#");
  for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color)}) {
    text.append(HexDigit(channel >> 4));
    text.append(HexDigit(channel));
  }
  return text;
}

} // namespace

CssCoordinates GamutMapOkLch(double lightness, double chroma, double hue)
{
  if (lightness >= 1.0)
    return {1.0, 1.0, 1.0};
  if (lightness <= 0.0)
    return {0.0, 0.0, 0.0};
  CssCoordinates current = FromOkLch(lightness, chroma, hue);
  CssCoordinates linear = OkLabToLinearSrgb(current);
  if (InGamut(linear))
    return linear;
  CssCoordinates clipped = Clip(linear);
  if (DeltaEOk(LinearSrgbToOkLab(clipped), current) < JustNoticeableDifference)
    return clipped;
  double low = 0.0;
  double high = chroma;
  bool lowInGamut = true;
  while (high - low > SearchEpsilon) {
    const double middle = (low + high) / 2.0;
    current = FromOkLch(lightness, middle, hue);
    linear = OkLabToLinearSrgb(current);
    if (lowInGamut && InGamut(linear)) {
      low = middle;
      continue;
    }
    clipped = Clip(linear);
    const double difference = DeltaEOk(LinearSrgbToOkLab(clipped), current);
    if (difference < JustNoticeableDifference) {
      if (JustNoticeableDifference - difference < SearchEpsilon)
        return clipped;
      lowInGamut = false;
      low = middle;
    } else {
      high = middle;
    }
  }
  // The last chroma tried, clipped: in gamut whichever way the search ended (a chroma that was in
  // gamut clips to itself). Returning the clipped color of an earlier, higher chroma instead would hand
  // back the origin's own clip when every step of the search stayed in gamut.
  return Clip(OkLabToLinearSrgb(current));
}

std::array<double, ScaleStepCount> ScaleLightnessLadder(double ownLightness, std::size_t* ownStep)
{
  constexpr double lastIndex = ScaleStepCount - 1;
  constexpr double spacing = (ScaleLightestL - ScaleDarkestL) / lastIndex;
  const double nearest = std::round((ScaleLightestL - ownLightness) / spacing);
  const auto own = static_cast<std::size_t>(std::clamp(nearest, 0.0, lastIndex));
  std::array<double, ScaleStepCount> ladder{};
  for (std::size_t step = 0; step < ScaleStepCount; ++step) {
    if (step < own) {
      ladder[step] = ScaleLightestL + (ownLightness - ScaleLightestL) * double(step) / double(own);
    } else if (step == own) {
      ladder[step] = ownLightness;
    } else {
      ladder[step] =
          ownLightness + (ScaleDarkestL - ownLightness) * double(step - own) / (lastIndex - double(own));
    }
  }
  if (ownStep != nullptr)
    *ownStep = own;
  return ladder;
}

ColorScale MakeColorScale(ColorRef color)
{
  const CssCoordinates own = RgbToOkLch(ColorRefToRgb(color));
  ColorScale scale;
  const std::array<double, ScaleStepCount> ladder = ScaleLightnessLadder(own[0], &scale.OwnStep);
  for (std::size_t step = 0; step < ScaleStepCount; ++step) {
    if (step == scale.OwnStep) {
      // The color itself rather than its round trip, so the step is exactly what the user chose.
      scale.Steps[step] = color & 0xFFFFFF;
      continue;
    }
    const CssCoordinates linear = GamutMapOkLch(ladder[step], own[1], own[2]);
    scale.Steps[step] = MakeColorRef(ToByte(linear[0]), ToByte(linear[1]), ToByte(linear[2]));
  }
  return scale;
}

QByteArray ScaleExportText(const ColorScale& scale, ScaleExportFormat format)
{
  QByteArray text;
  const auto name = [](std::size_t step) { return QByteArray::number(ScaleStepNames[step]); };
  // A block of custom properties, one a step.
  const auto properties = [&](const char* block, const char* prefix) {
    text += QByteArray(block) + " {\n";
    for (std::size_t step = 0; step < ScaleStepCount; ++step)
      text += "  --" + QByteArray(prefix) + name(step) + ": " + HexText(scale.Steps[step]) + ";\n";
    text += "}\n";
  };
  switch (format) {
  case ScaleExportFormat::CssCustomProperties:
    properties(":root", "color-");
    break;
  case ScaleExportFormat::TailwindTheme:
    properties("@theme", "color-primary-");
    break;
  case ScaleExportFormat::TailwindConfig:
    text += "module.exports = {\n  theme: {\n    extend: {\n      colors: {\n        primary: {\n";
    for (std::size_t step = 0; step < ScaleStepCount; ++step)
      text += "          " + name(step) + ": '" + HexText(scale.Steps[step]) + "',\n";
    text += "        },\n      },\n    },\n  },\n};\n";
    break;
  case ScaleExportFormat::DesignTokens:
    text += "{\n  \"primary\": {\n";
    for (std::size_t step = 0; step < ScaleStepCount; ++step) {
      text += "    \"" + name(step) + "\": { \"$value\": \"" + HexText(scale.Steps[step]) +
              "\", \"$type\": \"color\" }";
      text += step + 1 < ScaleStepCount ? ",\n" : "\n";
    }
    text += "  }\n}\n";
    break;
  }
  return text;
}
