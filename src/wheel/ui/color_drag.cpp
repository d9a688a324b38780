#include "wheel/ui/color_drag.h"

#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

QString ColorDragText(ColorRef color)
{
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(color), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(color), 2, 16, QLatin1Char('0'))
      .toUpper();
}

QMimeData* CreateColorMimeData(ColorRef color)
{
  auto* mimeData = new QMimeData;
  mimeData->setColorData(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  mimeData->setText(ColorDragText(color));
  return mimeData;
}

Qt::DropAction StartColorDrag(QWidget* source, ColorRef color)
{
  auto* drag = new QDrag(source);
  drag->setMimeData(CreateColorMimeData(color));
  QPixmap pixmap(18, 18);
  pixmap.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  {
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 17, 17);
  }
  drag->setPixmap(pixmap);
  drag->setHotSpot(QPoint(-4, -4)); // beside the pointer, so the target under it stays visible
  return drag->exec(Qt::CopyAction);
}

std::optional<ColorRef> ColorFromMimeData(const QMimeData* mimeData)
{
  if (mimeData == nullptr)
    return std::nullopt;
  if (mimeData->hasColor()) {
    const QColor color = qvariant_cast<QColor>(mimeData->colorData());
    if (color.isValid()) {
      const QColor rgb = color.toRgb();
      return MakeColorRef(rgb.red(), rgb.green(), rgb.blue());
    }
  }
  if (mimeData->hasText()) {
    QString text = mimeData->text().trimmed();
    if (!text.startsWith(QLatin1Char('#')))
      text.prepend(QLatin1Char('#'));
    // Only plain hexadecimal forms: QColor would also take names such as "red", which is not what a
    // dragged piece of text means.
    if (text.size() != 4 && text.size() != 7)
      return std::nullopt;
    for (int i = 1; i < text.size(); ++i) {
      const char16_t c = text.at(i).unicode();
      const bool hexDigit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
      if (!hexDigit)
        return std::nullopt;
    }
    const QColor color = QColor::fromString(text);
    if (color.isValid())
      return MakeColorRef(color.red(), color.green(), color.blue());
  }
  return std::nullopt;
}
