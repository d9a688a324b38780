#pragma once

#include "color/color_types.h"

#include <QString>

/// Relative luminance of a color as the web accessibility guidelines (WCAG 2.x) define it: each sRGB
/// channel linearised (c / 12.92 up to 0.04045, ((c + 0.055) / 1.055)^2.4 above), weighted 0.2126 red,
/// 0.7152 green, 0.0722 blue. 0.0 for black .. 1.0 for white; the top byte of color is ignored.
double RelativeLuminance(ColorRef color);

/// Contrast ratio of two colors, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1.0 (identical
/// luminance) .. 21.0 (black on white). The same whichever is text and whichever background.
double ContrastRatio(ColorRef first, ColorRef second);

/// The size class of a text for the contrast levels: large text (18 pt, or 14 pt bold, and more) needs
/// less contrast than normal text.
enum class TextSize
{
  Normal,
  Large,
};

/// The lowest ratio each level asks for text of that size: AA 4.5 and AAA 7 for normal text, AA 3 and
/// AAA 4.5 for large text.
double MinimumRatioAA(TextSize size);
double MinimumRatioAAA(TextSize size);

/// How one text color reads over one background.
struct ContrastRating
{
  /// 1.0 .. 21.0.
  double Ratio = 1.0;
  bool PassesAA = false;
  bool PassesAAA = false;
  friend bool operator==(const ContrastRating&, const ContrastRating&) = default;
};

/// The ratio of text over background and the levels it reaches for a text of size. The ratio is
/// compared unrounded: 4.499 does not pass a 4.5 level.
ContrastRating RateContrast(ColorRef text, ColorRef background, TextSize size);

/// A ratio as the program shows it, "4.47:1": two decimals, cut rather than rounded, so a figure never
/// reaches a level that the ratio misses (4.478 shows as 4.47, where rounding would show 4.48, or 4.5
/// with one decimal, next to an AA that fails). The figure, read back as a number, is never more than
/// the ratio, and is the largest such figure.
QString ContrastRatioText(double ratio);
