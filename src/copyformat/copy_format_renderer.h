#pragma once

#include "color/color_types.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// A copy format is literal text with channel tokens such as {RGB.H.255.R}: "{", a model, ".", a
// notation, ".", a scale, ".", a channel letter, "}". Models and letters match in any case:
//   RGB (R G B), CMY (C M Y), HSV (H S V), HSL (H S L), XYZ (X Y Z): the integer axes of the channel
//     editors, each full at its axis maximum (255, or 240 for the hues and HSL);
//   OKLAB (L A B), OKLCH (L C H): full at 1 for lightness, a, b and chroma, so SCALE 1 writes the
//     numbers a style sheet writes and 100 a percentage of lightness; hue full at 360 degrees;
//   CIELAB (L A B), CIELCH (L C H), under D50: full at 100 for lightness, a, b and chroma, so SCALE 100
//     writes a style sheet's numbers; hue full at 360 degrees;
//   HWB (H W B): hue full at 360 degrees, whiteness and blackness at 100 percent.
// A grey has no hue: its chroma, a and b are 0 and its hue is written as 0.
//
// {NAME} (any case) writes the nearest CSS named color, "steelblue", in OKLab as color/color_names.h
// finds it: always the bare keyword, even when the color is only close to it, so the text stays a
// valid style-sheet color. Anything else that starts "{NAME" ("{NAMEX}", "{NAME" at the end) is literal.
//
// Rescaling: a token's value is v * scale / full. For the integer axes the product v * scale is formed
// exactly in 64 bits and never wraps: a scale large enough to push the product past the 32-bit range
// (above about 8.4 million for a byte channel) still gives the mathematically right value instead of a
// wrapped, meaningless one. For every product inside the 32-bit range this is the same as a 32-bit product
// divided in double precision. Rounding to an integer takes the nearest integer, a tie going to the even
// neighbour.
//
// Decimals: a SCALE may end in ":" and one digit, "100:2", to write the decimal value with that many
// decimals (58.94) and always a point, as style sheets and code need whatever the regional settings say;
// hexadecimal notations still write the rounded integer. Without it, a decimal token
// writes a rounded integer, or two decimals at SCALE 1, for every model alike. A colon never made a valid
// scale before, so every template that rendered a value still renders the same text.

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

/// Expands a template for a color (see the models above). Never fails: unknown or broken tokens render as
/// nothing, a "{" that opens no token is literal, and a token missing its "." or "}" takes the rest of the
/// template. decimalSeparator is used by scale-1 decimal tokens.
QString RenderCopyFormat(QStringView templateText, RgbTriple color, QChar decimalSeparator);

/// RenderCopyFormat with the decimal separator of the user's regional settings.
QString RenderCopyFormat(QStringView templateText, RgbTriple color);

/// The decimal separator of the user's regional settings ("." when the locale names none).
QChar SystemDecimalSeparator();

/// A template that shows one model's tokens, and what its channels mean.
struct CopyFormatExample
{
  QString Template;
  QString Meaning;
};

/// One example for each style-sheet model (OKLCH, OKLab, CIELAB, CIE LCH, HWB), as a style sheet writes it.
QList<CopyFormatExample> StyleSheetFormatExamples();
