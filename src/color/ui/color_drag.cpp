#include "color/ui/color_drag.h"

#include "color/color_mime.h"

#include <QColor>
#include <QDrag>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

Qt::DropAction StartColorDrag(QWidget* source, ColorRef color)
{
  auto* drag = new QDrag(source);
  drag->setMimeData(CreateColorMimeData(color));
  // Made for the screen the drag starts on: a black frame one logical pixel wide around the color.
  const qreal ratio = source->devicePixelRatioF();
  QPixmap pixmap((QSizeF(18, 18) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::black);
  {
    QPainter painter(&pixmap);
    painter.fillRect(QRectF(1, 1, 16, 16), QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  }
  drag->setPixmap(pixmap);
  drag->setHotSpot(QPoint(-4, -4)); // beside the pointer, so the target under it stays visible
  return drag->exec(Qt::CopyAction);
}
