#include "pickers/ui/picker_surface.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PickerSurface::PickerSurface(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  setObjectName(QStringLiteral("imageScreen"));
  setWindowTitle(QStringLiteral("Screen Color Picker"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

void PickerSurface::SetPhotograph(ScreenPhotograph photograph)
{
  Shot = std::move(photograph);
  update();
}

void PickerSurface::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  // The photograph carries its device pixel ratio, so it is drawn one device pixel for one screen
  // pixel, exactly as the screen looked.
  const QRect exposed = event->rect();
  const double ratio = Shot.DevicePixelRatio > 0 ? Shot.DevicePixelRatio : 1.0;
  const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                      exposed.height() * ratio);
  painter.fillRect(exposed, Qt::black);
  painter.drawImage(QRectF(exposed), Shot.Picture, source);
}

void PickerSurface::mouseMoveEvent(QMouseEvent* event)
{
  emit PointerMoved(event->position());
}

void PickerSurface::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    emit Clicked(event->position());
}

void PickerSurface::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Escape:
    emit EscapePressed();
    break;
  case Qt::Key_Left:
    emit NudgeRequested(QPoint(-1, 0));
    break;
  case Qt::Key_Right:
    emit NudgeRequested(QPoint(1, 0));
    break;
  case Qt::Key_Up:
    emit NudgeRequested(QPoint(0, -1));
    break;
  case Qt::Key_Down:
    emit NudgeRequested(QPoint(0, 1));
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    emit PickRequested();
    break;
  default:
    // Every other key is ignored while the picker covers the screen.
    event->accept();
  }
}

void PickerSurface::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  emit Hidden();
}
