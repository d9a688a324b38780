/*
 * Formats a ColorRef as text (upper-case hex with or without '#', "R:G:B" decimals after a prefix,
 * a four-line tool tip) and parses hex text back into a color. Formatting and parsing share the
 * digit rules: output is upper case, and input may be either case.
 */
#include "color/color_text.h"

#include <charconv>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// "R:G:B" in decimal after a prefix; no allocation but the QString's own.
QString ChannelsText(QLatin1StringView prefix, ColorRef color)
{
  // The longest text, "255:255:255", is 11 characters, so 16 bytes leave room to spare.
  char buffer[16];
  char* end = buffer + sizeof(buffer);
  char* out = std::to_chars(buffer, end, RedOf(color)).ptr;
  *out++ = ':';
  out = std::to_chars(out, end - 4, GreenOf(color)).ptr;
  *out++ = ':';
  out = std::to_chars(out, end, BlueOf(color)).ptr;
  // The view is given its length, so the buffer needs no terminator.
  return prefix + QLatin1StringView(buffer, out - buffer);
}

// Returns -1 for anything but 0-9, a-f and A-F; IsHexDigit and ParseHexColorText both test for it.
int HexValue(QChar character)
{
  const char16_t c = character.unicode();
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  return -1;
}

} // namespace

QString HexColorText(ColorRef color)
{
  const int channels[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
  QChar text[6];
  for (int index = 0; index < 3; ++index) {
    // High nibble first; channels are 0..255, so both indices stay within 0..15.
    text[2 * index] = QLatin1Char(HexDigits[channels[index] >> 4]);
    text[2 * index + 1] = QLatin1Char(HexDigits[channels[index] & 0xF]);
  }
  return QString(text, 6);
}

QString HashHexColorText(ColorRef color)
{
  return QLatin1Char('#') + HexColorText(color);
}

QString ColorStatusText(ColorRef color)
{
  return ChannelsText(QLatin1StringView("RGB: "), color);
}

QString HistoryCaption(ColorRef color)
{
  return ChannelsText(QLatin1StringView("RGB "), color);
}

QString ColorToolTipText(ColorRef color)
{
  return QStringLiteral("HEX: %1\nR: %2\nG: %3\nB: %4")
      .arg(HexColorText(color))
      .arg(RedOf(color))
      .arg(GreenOf(color))
      .arg(BlueOf(color));
}

bool IsHexDigit(QChar character)
{
  return HexValue(character) >= 0;
}

std::optional<ColorRef> ParseHexColorText(const QString& text)
{
  // Surrounding spaces and one leading '#' are dropped; a second '#' stays and fails the digit
  // check.
  QStringView digits = QStringView(text).trimmed();
  if (digits.startsWith(QLatin1Char('#')))
    digits = digits.mid(1);
  // Only 3 or 6 digits are taken: "#12345" gives nothing.
  if (digits.size() != 3 && digits.size() != 6)
    return std::nullopt;
  int values[6] = {};
  for (qsizetype index = 0; index < digits.size(); ++index) {
    values[index] = HexValue(digits[index]);
    if (values[index] < 0)
      return std::nullopt;
  }
  if (digits.size() == 3) // "#3CD" stands for "#33CCDD"
    return MakeColorRef(values[0] * 17, values[1] * 17, values[2] * 17);
  // Example: "3CD4B2" reads 3*16+12 = 60, 13*16+4 = 212, 11*16+2 = 178.
  return MakeColorRef(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5]);
}
