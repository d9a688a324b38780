#include "wheel/color_texts.h"

QString ColorStatusText(ColorRef color)
{
  return QStringLiteral("RGB: %1:%2:%3").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color));
}

QString ColorToolTipText(ColorRef color)
{
  const QString hex = QStringLiteral("%1%2%3")
                          .arg(RedOf(color), 2, 16, QLatin1Char('0'))
                          .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
                          .arg(BlueOf(color), 2, 16, QLatin1Char('0'))
                          .toUpper();
  return QStringLiteral("HEX: %1\nR: %2\nG: %3\nB: %4")
      .arg(hex)
      .arg(RedOf(color))
      .arg(GreenOf(color))
      .arg(BlueOf(color));
}
