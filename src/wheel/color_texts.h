#pragma once

#include "color/color_types.h"

#include <QString>

// Texts that describe the color under the pointer in the Select Color panel.

/// Status-bar text: "RGB: 255:128:0" (decimal, no leading zeros).
QString ColorStatusText(ColorRef color);

/// Tool tip of a monochrome swatch: "HEX: FF8000", "R: 255", "G: 128", "B: 0" on four lines. The lines
/// are joined by "\n": a lone carriage return does not break a line in a Qt tool tip.
QString ColorToolTipText(ColorRef color);
