#include "pickers/ui/picture_view.h"

#include "support/picture_ratio.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
  // Positions are whole picture pixels; a fractional position (a scaled screen) belongs to the pixel
  // that contains it.
  const QPointF position = event->position();
  return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

} // namespace

PictureView::PictureView(const QString& name, QSize size, QWidget* parent) : QWidget(parent)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setFixedSize(size);
  PaintedRatio = ValidPictureRatio(devicePixelRatioF());
}

void PictureView::SetAccessibleValue(const QString& value)
{
  if (value == ValueText)
    return;
  ValueText = value;
  NotifyAccessibleValue(this, ValueText);
}

void PictureView::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
}

void PictureView::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

void PictureView::SetPicture(const QImage& picture)
{
  Image = picture;
  // A picture set while painting is drawn by that painting.
  if (!Painting)
    update();
}

QImage& PictureView::EditPicture()
{
  update();
  return Image;
}

void PictureView::paintEvent(QPaintEvent*)
{
  // Transparent parts of the picture show what lies behind the view (the tab page).
  QPainter painter(this);
  const double ratio = PaintRatio(painter);
  if (!SameRatio(ratio, PaintedRatio)) {
    PaintedRatio = ratio;
    Painting = true;
    emit RatioChanged(ratio);
    Painting = false;
  }
  painter.drawImage(QPointF(0, 0), Image);
  if (hasFocus()) {
    // A dashed frame in the highlight color round the view: the keys act on it now.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
  emit Pressed(event->button(), PixelOf(event));
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
  emit Moved(event->buttons(), PixelOf(event));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
  emit Released(event->button(), PixelOf(event));
}
