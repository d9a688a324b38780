#include "wheel/ui/color_drag.h"

#include <QColor>
#include <QDrag>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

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
