#include "favorites/hex_color_name.h"

QString HexColorName(ColorRef color)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  const int channels[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
  QString name(7, QChar(u'#'));
  for (int channel = 0; channel < 3; ++channel) {
    name[1 + channel * 2] = QChar::fromLatin1(Digits[channels[channel] >> 4]);
    name[2 + channel * 2] = QChar::fromLatin1(Digits[channels[channel] & 0xF]);
  }
  return name;
}
