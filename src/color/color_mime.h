#pragma once

#include "color/color_types.h"

#include <QByteArray>
#include <optional>

class QMimeData;

// A color as drag data between windows and programs. Every color drag of the program carries it this
// way and every control that takes a dropped color reads it back here, so a drag from one window
// always lands in another, and drags from other programs are read the same everywhere.

/// The standard mime type of a color between programs.
inline constexpr const char* ColorMimeType = "application/x-color";

/// New mime data for a color drag: "application/x-color" (a QColor to Qt programs, and as raw bytes four
/// 16-bit channels red, green, blue, alpha in the machine's byte order, 0..65535, as other programs read
/// it) and the text "#RRGGBB". The caller owns it.
QMimeData* CreateColorMimeData(ColorRef color);

/// The 8 bytes of "application/x-color" for color: red, green, blue, alpha as 16-bit values (each 8-bit
/// channel times 257, alpha 65535) in the machine's byte order.
QByteArray ColorMimeBytes(ColorRef color);

/// The color that dropped data carries, from this program or another: the standard color type as a
/// color, then text as ParseHexColorText reads it ("#RRGGBB", "RRGGBB", "#RGB"), then the standard
/// type's 8 raw bytes, then "rgb(r, g, b)" / "rgba(r, g, b, a)" text with channels 0..255 (alpha
/// ignored). Nothing for anything else (or null).
std::optional<ColorRef> ColorFromMimeData(const QMimeData* mimeData);
