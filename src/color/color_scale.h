#pragma once

#include "color/color_types.h"
#include "color/css_color_spaces.h"

#include <QByteArray>
#include <array>

/// Tints and shades of one color as design tokens: eleven steps named 50, 100, 200, ..., 900, 950, from
/// near-white to near-black, all with the color's OKLCH hue.
///
/// Lightness: the even ladder runs from OKLab L 0.97 (step 50) to 0.23 (step 950) in ten steps of
/// 0.074. The step whose ladder lightness lies nearest the color's own is the color itself, exactly, so
/// the scale always holds the color it was made from. The steps between it and each end are spread
/// evenly again (from 0.97 down to the color's lightness, and from there down to 0.23), so the ladder
/// stays even on each side and never turns back, even for a color lighter than 0.97 or darker than
/// 0.23 (which then sits at the end step).
///
/// Chroma: every other step asks for the color's own OKLCH chroma at its lightness and hue; where that
/// is not displayable, the chroma is reduced by the CSS Color 4 gamut mapping (binary search on chroma
/// in OKLCH, accepting a clipped color within the just-noticeable difference 0.02 of deltaEOK), so every
/// step is an sRGB color close to the one intended. A grey gives greys.
inline constexpr std::size_t ScaleStepCount = 11;
inline constexpr std::array<int, ScaleStepCount> ScaleStepNames{50,  100, 200, 300, 400, 500,
                                                                600, 700, 800, 900, 950};
inline constexpr double ScaleLightestL = 0.97;
inline constexpr double ScaleDarkestL = 0.23;

struct ColorScale
{
  /// The steps, lightest (50) first.
  std::array<ColorRef, ScaleStepCount> Steps{};
  /// Which step is the color the scale was made from.
  std::size_t OwnStep = 0;
  friend bool operator==(const ColorScale&, const ColorScale&) = default;
};

/// The scale of color (see above).
ColorScale MakeColorScale(ColorRef color);

/// The OKLab lightness each step of color's scale aims at, before gamut mapping and rounding.
std::array<double, ScaleStepCount> ScaleLightnessLadder(double ownLightness, std::size_t* ownStep = nullptr);

/// The displayable color nearest OKLCH (lightness, chroma, hue degrees) by the CSS Color 4 binary-search
/// gamut mapping, as linear-light sRGB with every channel in 0..1.
CssCoordinates GamutMapOkLch(double lightness, double chroma, double hue);

/// The text files "Export Scale..." writes.
enum class ScaleExportFormat
{
  /// A style sheet: `:root { --color-50: #rrggbb; ... }`.
  CssCustomProperties,
  /// A Tailwind CSS 4 theme block for the style sheet that imports Tailwind: `@theme {
  /// --color-primary-50: #rrggbb; ... }`, which makes the utilities `bg-primary-50` and the like.
  TailwindTheme,
  /// A Tailwind CSS configuration module (the `tailwind.config.js` form of Tailwind 3, which Tailwind 4
  /// still reads through `@config`): `module.exports = { theme: { extend: { colors: { primary: { 50:
  /// '#rrggbb', ... } } } } };`.
  TailwindConfig,
  /// W3C Design Tokens (Design Tokens Community Group format): `{"primary": {"50": {"$value":
  /// "#rrggbb", "$type": "color"}, ...}}`.
  DesignTokens,
};

/// The file's text for scale in format, UTF-8, colors as lower-case "#rrggbb", ending with a line break.
QByteArray ScaleExportText(const ColorScale& scale, ScaleExportFormat format);
