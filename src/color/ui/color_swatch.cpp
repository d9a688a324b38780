#include "color/ui/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(const QString& name, QWidget* parent) : QWidget(parent)
{
  setObjectName(name);
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void ColorSwatch::SetColor(ColorRef color)
{
  if (color == FillColor)
    return;
  FillColor = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(FillColor), GreenOf(FillColor), BlueOf(FillColor)));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
  emit Pressed(event->button(), event->position().toPoint());
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
  emit Released(event->button(), event->position().toPoint());
}

void ColorSwatch::mouseMoveEvent(QMouseEvent* event)
{
  emit Moved(event->position().toPoint());
}
