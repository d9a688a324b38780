#include "wheel/ui/palette_image.h"

#include <QMouseEvent>
#include <QPainter>

PaletteImage::PaletteImage(const QString& name, const QImage& picture, QSize size, Lookup lookup,
                           QWidget* parent)
    : QWidget(parent), ColorLookup(std::move(lookup))
{
  setObjectName(name);
  setFixedSize(size);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Scaled once here, so painting is a plain copy.
  Shown = picture.size() == size || picture.isNull()
              ? picture
              : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<ColorRef> PaletteImage::ColorAt(QPoint pos) const
{
  if (!rect().contains(pos) || !ColorLookup)
    return std::nullopt;
  return ColorLookup(pos);
}

void PaletteImage::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (Shown.isNull())
    painter.fillRect(rect(), Qt::white);
  else
    painter.drawImage(0, 0, Shown);
}

void PaletteImage::mouseMoveEvent(QMouseEvent* event)
{
  if (const auto color = ColorAt(event->position().toPoint()))
    emit ColorHovered(*color);
}

void PaletteImage::mouseReleaseEvent(QMouseEvent* event)
{
  if (const auto color = ColorAt(event->position().toPoint()))
    emit ColorReleased(*color);
}
