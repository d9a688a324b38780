#pragma once

#include "color/color_types.h"

#include <Qt>

class QWidget;

/// Starts a color drag from `source` carrying color as CreateColorMimeData makes it, and returns when
/// it is dropped or cancelled. Returns the drop action (Qt::IgnoreAction when nothing accepted it).
Qt::DropAction StartColorDrag(QWidget* source, ColorRef color);
