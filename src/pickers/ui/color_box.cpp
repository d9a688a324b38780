#include "pickers/ui/color_box.h"

#include "color/color_names.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ColorBox::ColorBox(const QString& name, QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorBox::SetActivatable(bool activatable)
{
  Activatable = activatable;
  setFocusPolicy(activatable ? Qt::StrongFocus : Qt::NoFocus);
}

QAccessible::Role ColorBox::AccessibleRole() const
{
  return Activatable ? QAccessible::Button : QAccessible::Graphic;
}

QString ColorBox::AccessibleValueText() const
{
  return ColorNameText(ColorRefToRgb(FillColor));
}

void ColorBox::keyPressEvent(QKeyEvent* event)
{
  const bool press =
      event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!Activatable || !press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QWidget::keyPressEvent(event);
  emit Clicked();
}

void ColorBox::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
}

void ColorBox::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

void ColorBox::SetColor(ColorRef color)
{
  color &= 0xFFFFFF;
  if (color == FillColor)
    return;
  FillColor = color;
  update();
  if (QAccessible::isActive())
    NotifyAccessibleValue(this, AccessibleValueText());
}

void ColorBox::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(FillColor), GreenOf(FillColor), BlueOf(FillColor)));
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    // Black and white dashes inside the frame, so the focus shows on any color.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }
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
