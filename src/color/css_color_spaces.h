#pragma once

#include "color/color_types.h"

#include <array>

// The color spaces of today's style sheets, computed from an 8-bit sRGB color the way CSS Color 4
// defines them: the channels are gamma-decoded, taken to CIE XYZ under D65 with the sRGB matrix, and
// from there to OKLab (D65) or, after the Bradford adaptation to D50, to CIELAB. The polar forms take
// the chroma and the hue of the a and b axes; HWB is read from the sRGB channels themselves.
//
// Hue-less colors: a grey (red, green and blue equal) has no hue. Its a and b are exactly 0, its chroma
// exactly 0 and its hue 0 degrees, in every space, so a copied grey reads "0" rather than the rounding
// noise of the matrices (which would give a hue of 178 or 354 degrees and a "-0.000" axis). CSS writes
// such a hue as "none" or 0 and treats both alike; 0 is kept because it is a number every notation and
// scale can write. Every other 8-bit color has a chroma far above that noise, and its hue is its own.

/// Three coordinates of one color in one space; what each axis holds is said by the function that
/// returns it.
using CssCoordinates = std::array<double, 3>;

/// One sRGB channel 0..1 (gamma-encoded) to linear light 0..1.
double SrgbToLinear(double encoded);

/// CIE XYZ under D65, Y of white 1.
CssCoordinates RgbToXyzD65(RgbTriple color);

/// OKLab: lightness 0..1, a and b about -0.4..0.4 (0 for greys).
CssCoordinates RgbToOkLab(RgbTriple color);

/// OKLCH: lightness 0..1, chroma 0..about 0.33, hue in degrees 0 <= h < 360 (0 for greys).
CssCoordinates RgbToOkLch(RgbTriple color);

/// CIELAB under D50: lightness 0..100, a and b about -128..128 (0 for greys).
CssCoordinates RgbToCieLab(RgbTriple color);

/// The 8-bit sRGB color nearest a CIELAB color under D50 (lightness 0..100, a and b about -128..128):
/// back through XYZ under D50, the Bradford adaptation to D65 and the sRGB matrix (the inverses of the
/// ones RgbToCieLab uses), each channel clamped to 0..255. Lightness is taken within 0..100 and a and b
/// within -200..200, so any finite input gives a color; a value that is not a number counts as 0.
RgbTriple CieLabToRgb(const CssCoordinates& lab);

/// CIE LCH under D50: lightness 0..100, chroma 0..about 132, hue in degrees 0 <= h < 360 (0 for greys).
CssCoordinates RgbToCieLch(RgbTriple color);

/// HWB: hue in degrees 0 <= h < 360 (0 for greys), whiteness and blackness 0..100 percent.
CssCoordinates RgbToHwb(RgbTriple color);

/// Linear light 0..1 to one gamma-encoded sRGB channel 0..1 (the inverse of SrgbToLinear).
double LinearToSrgb(double linear);

/// OKLab of a linear-light sRGB color whose channels may lie outside 0..1 (gamut mapping measures such
/// colors). The same matrices as RgbToOkLab, without the grey rule.
CssCoordinates LinearSrgbToOkLab(const CssCoordinates& linear);

/// Linear-light sRGB of an OKLab color; channels outside 0..1 mean the color is not displayable.
CssCoordinates OkLabToLinearSrgb(const CssCoordinates& lab);
