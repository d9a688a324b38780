#pragma once

#include "color/color_types.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// A copy format is literal text with channel tokens such as {RGB.H.255.R}: "{", a model (RGB, CMY,
// HSV, HSL, XYZ in any case), ".", a notation, ".", a scale, ".", a channel letter, "}".
//
// Rescaling: a token's value is v * scale / max, where v and max come from the model's channel space.
// The product v * scale is formed exactly in 64 bits and never wraps: a scale large enough to push the
// product past the 32-bit range (above about 8.4 million for a byte channel) still gives the
// mathematically right value instead of a wrapped, meaningless one. For every product inside the
// 32-bit range this is the same as a 32-bit product divided in double precision. Rounding to an integer
// takes the nearest integer, a tie going to the even neighbour.

/// Reads a SCALE text the way the standard text-to-integer conversion reads it: optional leading
/// spaces, an optional "+" or "-", then decimal digits, or hexadecimal digits after "$" or "0x"/"0X".
/// Anything else (no digits, trailing blanks, other characters) is not an integer. A value outside the
/// signed 32-bit range is not an integer either, in decimal and hexadecimal alike ("$FFFFFFFF" is
/// 4294967295, too large, not -1).
std::optional<std::int32_t> ParseScale(QStringView text);

/// Formats one channel value v (0..max) rescaled to 0..scale.
/// notation "H": upper-case hexadecimal, at least two digits; "h": the same in lower case; a negative
/// result is written as the 16 digits of its 64-bit two's complement. Any other notation is decimal:
/// with scale exactly 1 the double-precision quotient value / max as a fixed-point number with two
/// decimals (rounded to two decimal places and to at most two significant digits; the digits are the
/// correctly rounded decimal of that double, as printf("%.2f") gives them; no minus sign on a zero
/// result) using decimalSeparator; otherwise a rounded integer with a leading "-" when negative.
/// A max of 0 has no meaning (no channel has it) and yields an empty text.
QString FormatChannelValue(int value, QStringView notation, int scale, int max, QChar decimalSeparator);

/// The same as FormatChannelValue, appending to out instead of returning a new text.
void AppendChannelValue(QString& out, int value, QStringView notation, int scale, int max,
                        QChar decimalSeparator);

/// Expands a template for a color. Never fails: unknown or broken tokens render as nothing, a "{" that
/// opens no token is literal, and a token missing its "." or "}" takes the rest of the template.
/// decimalSeparator is used by scale-1 decimal tokens.
QString RenderCopyFormat(QStringView templateText, RgbTriple color, QChar decimalSeparator);

/// RenderCopyFormat with the decimal separator of the user's regional settings.
QString RenderCopyFormat(QStringView templateText, RgbTriple color);

/// The decimal separator of the user's regional settings ("." when the locale names none).
QChar SystemDecimalSeparator();
