#include "color/ui/color_swatch.h"

#include "color/color_mime.h"
#include "color/color_text.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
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
  // The frame is one logical pixel of each edge, filled rather than stroked: a stroked one-pixel pen is
  // centred on the edge and smears over the neighbouring device pixels on a high-density screen.
  const QColor frame = palette().color(QPalette::Mid);
  const int width = rect().width();
  const int height = rect().height();
  painter.fillRect(0, 0, width, 1, frame);
  painter.fillRect(0, height - 1, width, 1, frame);
  painter.fillRect(0, 0, 1, height, frame);
  painter.fillRect(width - 1, 0, 1, height, frame);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  LeftPressed = true;
  PressPoint = event->position().toPoint();
}

void ColorSwatch::mouseMoveEvent(QMouseEvent* event)
{
  emit PointerMoved();
  if (!LeftPressed || !(event->buttons() & Qt::LeftButton))
    return;
  if ((event->position().toPoint() - PressPoint).manhattanLength() < QApplication::startDragDistance())
    return;
  // The drag runs to its end inside this signal and swallows the release: the press is spent.
  LeftPressed = false;
  emit DragRequested(FillColor);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
  switch (event->button()) {
  case Qt::LeftButton:
    if (!LeftPressed)
      return;
    LeftPressed = false;
    emit Clicked(Qt::LeftButton);
    return;
  case Qt::MiddleButton:
    emit Clicked(Qt::MiddleButton);
    return;
  case Qt::RightButton:
    emit ContextMenuRequested(event->globalPosition().toPoint());
    return;
  default:
    return;
  }
}

void ColorSwatch::SetAcceptsColorDrops(bool accepts)
{
  setAcceptDrops(accepts);
}

// Every color drag carries its color as data, so drops from other programs are read the same way and
// a drag that carries no color (a text dragged out of a field) is refused.
void ColorSwatch::dragEnterEvent(QDragEnterEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ColorSwatch::dragMoveEvent(QDragMoveEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ColorSwatch::dropEvent(QDropEvent* event)
{
  const auto color = ColorFromMimeData(event->mimeData());
  if (!color)
    return;
  event->acceptProposedAction();
  emit ColorDropped(*color);
}
