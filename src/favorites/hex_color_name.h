#pragma once

#include "color/color_types.h"

#include <QString>

/// "#" and the red, green and blue channels as two upper-case hexadecimal digits each: pure red is
/// "#FF0000". The automatic name of a new favorite color; the top byte of color is ignored.
QString HexColorName(ColorRef color);
