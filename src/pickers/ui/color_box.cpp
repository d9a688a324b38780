#include "pickers/ui/color_box.h"

#include <QMouseEvent>
#include <QPainter>

ColorBox::ColorBox(const QString& name, QWidget* parent) : QWidget(parent)
{
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorBox::SetColor(ColorRef color)
{
  color &= 0xFFFFFF;
  if (color == FillColor)
    return;
  FillColor = color;
  update();
}

void ColorBox::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(FillColor), GreenOf(FillColor), BlueOf(FillColor)));
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorBox::mousePressEvent(QMouseEvent* event)
{
  LeftPressed = event->button() == Qt::LeftButton;
}

void ColorBox::mouseReleaseEvent(QMouseEvent* event)
{
  const bool click =
      LeftPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  LeftPressed = false;
  if (click)
    emit Clicked();
}
