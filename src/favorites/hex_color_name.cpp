#include "favorites/hex_color_name.h"

#include "color/color_text.h"

QString HexColorName(ColorRef color)
{
  return HashHexColorText(color);
}
