#include "color/color_views.h"

#include "color/color_text.h"
#include "color/conversions.h"

#include <algorithm>

ColorViewValues ComputeColorViews(ColorRef color)
{
  ColorViewValues values;
  color &= 0xFFFFFF;
  values.Color = color;
  for (std::size_t index = 0; index < RefreshSpaceOrder.size(); ++index) {
    values.Channels[index] = FromColor(RefreshSpaceOrder[index], color);
  }

  const MonochromeRows rows = MonochromeRowsOf(color);
  values.Lighter = rows.Lighter;
  values.Darker = rows.Darker;

  values.Lighten = LighterBy13(color);
  values.Darken = DarkerBy13(color);
  values.Saturate = SaturatedBy13(color);
  values.Desaturate = DesaturatedBy13(color);

  values.HexText = HexColorText(color);
  values.StatusText = ColorStatusText(color);
  return values;
}
