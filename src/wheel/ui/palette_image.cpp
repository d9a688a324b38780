#include "wheel/ui/palette_image.h"

#include "color/color_names.h"
#include "support/picture_ratio.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
  const QPointF position = event->position();
  return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

} // namespace

PaletteImage::PaletteImage(const QString& name, Painter painter, QSize size, Lookup lookup, QWidget* parent)
    : QWidget(parent), PicturePainter(std::move(painter)), ColorLookup(std::move(lookup))
{
  setObjectName(name);
  setFixedSize(size);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  const double ratio = PaintRatio(painter);
  // Made once per ratio, so painting is a plain copy.
  if (PicturePainter && (Shown.isNull() || !SameRatio(Shown.devicePixelRatio(), ratio)))
    Shown = PicturePainter(size(), ratio);
  if (Shown.isNull())
    painter.fillRect(rect(), Qt::white);
  else
    painter.drawImage(QPointF(0, 0), Shown);
}

void PaletteImage::mouseMoveEvent(QMouseEvent* event)
{
  const auto color = ColorAt(PixelOf(event));
  // Named only when the pointer reaches another color, not on every move inside one cell.
  if (color != NamedColor) {
    NamedColor = color;
    setToolTip(color ? ColorNameText(ColorRefToRgb(*color)) : QString());
  }
  if (color)
    emit ColorHovered(*color);
}

void PaletteImage::mouseReleaseEvent(QMouseEvent* event)
{
  if (const auto color = ColorAt(PixelOf(event)))
    emit ColorReleased(*color);
}
