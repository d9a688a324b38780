#include "color/color_views.h"

#include "color/conversions.h"

#include <algorithm>
#include <charconv>

namespace {

// Writes "R:G:B" in decimal after a prefix into buffer; returns the length. 4 + 3 * 3 + 2 fits in 24.
int FormatChannels(char (&buffer)[24], const char* prefix, ColorRef color)
{
  char* end = buffer + sizeof(buffer);
  char* out = buffer;
  while (*prefix != '\0') {
    *out++ = *prefix++;
  }
  out = std::to_chars(out, end, RedOf(color)).ptr;
  *out++ = ':';
  out = std::to_chars(out, end, GreenOf(color)).ptr;
  *out++ = ':';
  out = std::to_chars(out, end, BlueOf(color)).ptr;
  return static_cast<int>(out - buffer);
}

} // namespace

QString HistoryCaption(ColorRef color)
{
  char buffer[24];
  const int length = FormatChannels(buffer, "RGB ", color);
  return QString::fromLatin1(buffer, length);
}

QString HexColorText(ColorRef color)
{
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const int channels[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
  QChar text[6];
  for (int index = 0; index < 3; ++index) {
    text[2 * index] = QLatin1Char(kDigits[channels[index] >> 4]);
    text[2 * index + 1] = QLatin1Char(kDigits[channels[index] & 0xF]);
  }
  return QString(text, 6);
}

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
  char buffer[24];
  const int length = FormatChannels(buffer, "RGB: ", color);
  values.StatusText = QString::fromLatin1(buffer, length);
  return values;
}
