#pragma once

#include "color/color_text.h"
#include "color/color_types.h"

#include <QString>
#include <optional>

class QMimeData;
class QWidget;

// The color drag: every color drag of the main window (wheel, main color box, swatches) has the wheel
// `PaintBox` as its source and carries its color in the mime data, both as the standard color type and
// as "#RRGGBB" text, so other programs accept it and drops from other programs can be read back.

/// The standard mime type of a color between programs.
inline constexpr const char* ColorMimeType = "application/x-color";

/// New mime data for a color drag: "application/x-color" (a QColor to Qt programs, and as raw bytes four
/// 16-bit channels red, green, blue, alpha in the machine's byte order, 0..65535, as other programs read
/// it) and the text "#RRGGBB". The caller owns it.
QMimeData* CreateColorDragData(ColorRef color);

/// The 8 bytes of "application/x-color" for color: red, green, blue, alpha as 16-bit values (each 8-bit
/// channel times 257, alpha 65535) in the machine's byte order.
QByteArray ColorDragBytes(ColorRef color);

/// The color that dropped data carries, from this program or another: the standard color type (as a
/// color or as its 8 raw bytes), then text: "#RRGGBB", "RRGGBB", "#RGB", or "rgb(r, g, b)" / "rgba(r, g,
/// b, a)" with channels 0..255 (alpha ignored). Nothing for anything else (or null).
std::optional<ColorRef> ColorFromDropData(const QMimeData* mimeData);

/// Starts a color drag from `source` (always the wheel `PaintBox`) and returns when it is dropped or
/// cancelled. Returns the drop action (Qt::IgnoreAction when nothing accepted it).
Qt::DropAction StartColorDrag(QWidget* source, ColorRef color);
