#pragma once

#include "color/color_types.h"

#include <QString>
#include <optional>

// Every text the program makes of a color, and the reading of colors that arrive as text.

/// RRGGBB in upper-case hexadecimal without a prefix, "3C7DD2".
QString HexColorText(ColorRef color);
/// "#" and RRGGBB in upper case, "#3C7DD2": the text of a color drag and a new favorite's name.
QString HashHexColorText(ColorRef color);
/// Status-bar text: "RGB: 60:125:210" (decimal, no leading zeros).
QString ColorStatusText(ColorRef color);
/// A history entry's caption: "RGB 60:125:210".
QString HistoryCaption(ColorRef color);
/// Tool tip of a palette swatch: "HEX: FF8000", "R: 255", "G: 128", "B: 0" on four lines joined by
/// "\n" (a lone carriage return does not break a line in a Qt tool tip).
QString ColorToolTipText(ColorRef color);

/// True for 0-9, a-f and A-F.
bool IsHexDigit(QChar character);
/// A color written as "#RRGGBB", "RRGGBB", "#RGB" or "RGB" (surrounding blanks allowed); nothing for
/// any other text, color names included (a dragged word such as "red" is not meant as a color).
std::optional<ColorRef> ParseHexColorText(const QString& text);
