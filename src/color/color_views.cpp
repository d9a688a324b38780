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

  // The monochrome rows change the lightness only; the first swatch of each row is the color itself,
  // not a round trip through HSL (red would come back as (255, 1, 1)).
  const RgbTriple rgb = ColorRefToRgb(color);
  const HslTriple hsl = RgbToHsl(rgb);
  values.Lighter[0] = color;
  values.Darker[0] = color;
  for (int step = 1; step < MonochromeSteps; ++step) {
    values.Lighter[step] = RgbToColorRef(HslToRgb(HslTriple{hsl.H, hsl.S, std::min(hsl.L + 13 * step, 255)}));
    values.Darker[step] = RgbToColorRef(HslToRgb(HslTriple{hsl.H, hsl.S, std::max(hsl.L - 13 * step, 0)}));
  }

  values.Lighten = LighterBy13(color);
  values.Darken = DarkerBy13(color);
  values.Saturate = SaturatedBy13(color);
  values.Desaturate = DesaturatedBy13(color);

  values.HexText = HexColorText(color);
  values.StatusText = ColorStatusText(color);
  return values;
}
