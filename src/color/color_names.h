#pragma once

#include "color/color_types.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// Names a person can say for any color: the nearest CSS named color, and a plain description built of
// lightness, chroma and hue words.
//
// The CSS names are the 148 named colors of CSS Color 4 (no "transparent", no system colors). Where
// two names stand for the same value (aqua and cyan, fuchsia and magenta, and the seven gray/grey
// pairs) the name that comes first in the alphabetical table of CSS Color 4 names the color: "aqua",
// "fuchsia", and the "gray" spellings. Nearness is the Euclidean distance in OKLab, where equal
// distances look about equally different. The CSS names are keywords of style sheets and are never
// translated; the words of the descriptions and the "close to" phrase are.
//
// The description reads the color's OKLCH lightness L (0..1), chroma C and hue h (degrees):
//   - C below GreyChromaLimit is a grey, named by lightness alone: "black" below BlackLightnessLimit,
//     "dark grey" below DarkGreyLightnessLimit, "grey" below GreyLightnessLimit, "light grey" below
//     LightGreyLightnessLimit, "white" from there up.
//   - Any other color reads "<lightness> <chroma> <hue>", "dark strong blue":
//     lightness "very dark" below VeryDarkLightnessLimit, "dark" below DarkLightnessLimit, "medium"
//     below MediumLightnessLimit, "light" below LightLightnessLimit, "very light" from there up;
//     chroma "greyish" below GreyishChromaLimit, "muted" below MutedChromaLimit, "strong" below
//     StrongChromaLimit, "vivid" from there up;
//     hue from where each hue word starts, going round the circle: "pink" from PinkHueStart (through
//     360) to RedHueStart, then "red", "orange", "yellow", "yellow-green", "green", "cyan", "blue",
//     "violet", "magenta", each up to the start of the next.
// Each limit belongs to the word above it: a lightness of exactly DarkLightnessLimit is "medium".

/// Below this OKLab distance a color is the named color itself. The named value gives 0 (both sides go
/// through the same conversion); the nearest other 8-bit color to any named color, one step of blue from
/// aqua, lies 0.00007 away.
inline constexpr double SameColorDistance = 0.00001;

inline constexpr double GreyChromaLimit = 0.02;
inline constexpr double BlackLightnessLimit = 0.2;
inline constexpr double DarkGreyLightnessLimit = 0.45;
inline constexpr double GreyLightnessLimit = 0.75;
inline constexpr double LightGreyLightnessLimit = 0.95;

inline constexpr double VeryDarkLightnessLimit = 0.3;
inline constexpr double DarkLightnessLimit = 0.45;
inline constexpr double MediumLightnessLimit = 0.65;
inline constexpr double LightLightnessLimit = 0.8;

inline constexpr double GreyishChromaLimit = 0.06;
inline constexpr double MutedChromaLimit = 0.1;
inline constexpr double StrongChromaLimit = 0.16;

inline constexpr double RedHueStart = 15.0;
inline constexpr double OrangeHueStart = 50.0;
inline constexpr double YellowHueStart = 85.0;
inline constexpr double YellowGreenHueStart = 115.0;
inline constexpr double GreenHueStart = 135.0;
inline constexpr double CyanHueStart = 175.0;
inline constexpr double BlueHueStart = 220.0;
inline constexpr double VioletHueStart = 275.0;
inline constexpr double MagentaHueStart = 310.0;
inline constexpr double PinkHueStart = 345.0;

/// The nearest CSS named color of a color.
struct CssColorName
{
  QString Name;          ///< the CSS keyword, lower case: "steelblue"
  RgbTriple Value;       ///< the named color's own value
  double Distance = 0.0; ///< OKLab distance from the color to Value, 0 and up

  /// True when the color is the named color itself (Distance below SameColorDistance).
  bool IsExact() const { return Distance < SameColorDistance; }
};

/// The nearest of the CSS named colors in OKLab. Cheap: a pass over a table converted once.
CssColorName NearestCssColor(RgbTriple color);

/// How many CSS named colors there are, aliases counted (148).
int CssColorNameCount();
/// The named color at index 0..CssColorNameCount()-1 (any other index gives none), in the alphabetical
/// order of the CSS table; its Distance is 0.
std::optional<CssColorName> CssColorNameAt(int index);

/// A plain description from the color's OKLCH values: "dark strong blue", "light grey" (see above for
/// the words and their limits), in the user's language.
QString DescribeColor(RgbTriple color);

/// The description of OKLCH lightness 0..1, chroma 0 and up, hue 0 <= h < 360 degrees: the words
/// DescribeColor gives a color with these values.
QString DescribeOkLch(double lightness, double chroma, double hue);

/// The name alone, in the user's language: "steelblue" for the named color itself, "close to steelblue"
/// for any other.
QString ColorNamePhrase(RgbTriple color);

/// The text an accessible value or a tool tip reads for a color: "steelblue, #4682B4" for a named
/// color, "close to steelblue, #4A80B0" for any other (hex in upper case).
QString ColorNameText(RgbTriple color);
