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

/// Starts a color drag from `source` (always the wheel `PaintBox`) and returns when it is dropped or
/// cancelled. Returns the drop action (Qt::IgnoreAction when nothing accepted it).
Qt::DropAction StartColorDrag(QWidget* source, ColorRef color);
