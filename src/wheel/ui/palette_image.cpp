#include "wheel/ui/palette_image.h"

#include "color/color_names.h"
#include "support/picture_ratio.h"

#include <QKeyEvent>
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

PaletteImage::PaletteImage(const QString& name, Painter painter, QSize size, Lookup lookup, PaletteGrid grid,
                           QWidget* parent)
    : QWidget(parent), PicturePainter(std::move(painter)), ColorLookup(std::move(lookup)), Cells(grid)
{
  InstallOwnAccessibleFactory();
  setObjectName(name);
  setFixedSize(size);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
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
  if (hasFocus()) {
    // The focus cell framed black outside and white inside, so it shows on light and dark cells.
    const QRect cell = PaletteCellRect(Cells, Focused);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
  }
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
  const QPoint pos = PixelOf(event);
  if (const auto color = ColorAt(pos)) {
    SetFocusCell(PaletteCellAt(Cells, pos));
    emit ColorReleased(*color);
  }
}

std::optional<ColorRef> PaletteImage::CellColor(int index) const
{
  if (index < 0 || index >= Cells.CellCount())
    return std::nullopt;
  return ColorAt(PaletteCellPoint(Cells, index));
}

void PaletteImage::SetFocusCell(int index)
{
  if (index < 0 || index >= Cells.CellCount() || index == Focused)
    return;
  Focused = index;
  update();
  AnnounceFocus();
}

void PaletteImage::AnnounceFocus()
{
  if (!QAccessible::isActive() || !hasFocus())
    return;
  NotifyAccessibleFocusCell(this, Focused);
  NotifyAccessibleValue(this, AccessibleCellName(Focused));
}

void PaletteImage::keyPressEvent(QKeyEvent* event)
{
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    if (const auto color = CellColor(Focused))
      emit ContextMenuRequested(*color, mapToGlobal(PaletteCellPoint(Cells, Focused)));
    return;
  }
  if (modifiers != Qt::NoModifier)
    return QWidget::keyPressEvent(event);
  const int column = Focused % Cells.Columns;
  const int row = Focused / Cells.Columns;
  int target = -1;
  switch (event->key()) {
  case Qt::Key_Left:
    target = PaletteCellStep(Cells, Focused, -1, 0);
    break;
  case Qt::Key_Right:
    target = PaletteCellStep(Cells, Focused, 1, 0);
    break;
  case Qt::Key_Up:
    target = PaletteCellStep(Cells, Focused, 0, -1);
    break;
  case Qt::Key_Down:
    target = PaletteCellStep(Cells, Focused, 0, 1);
    break;
  case Qt::Key_Home:
    target = PaletteCellStep(Cells, Focused, -column, 0);
    break;
  case Qt::Key_End:
    target = PaletteCellStep(Cells, Focused, Cells.Columns - 1 - column, 0);
    break;
  case Qt::Key_PageUp:
    target = PaletteCellStep(Cells, Focused, 0, -row);
    break;
  case Qt::Key_PageDown:
    target = PaletteCellStep(Cells, Focused, 0, Cells.Rows - 1 - row);
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    AccessiblePressCell(Focused);
    return;
  default:
    return QWidget::keyPressEvent(event);
  }
  SetFocusCell(target);
  // Shown as the pointer would show it: the lower square, the status bar and the tool tip's name.
  if (const auto color = CellColor(Focused)) {
    NamedColor = color;
    setToolTip(ColorNameText(ColorRefToRgb(*color)));
    emit ColorHovered(*color);
  }
}

void PaletteImage::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
  AnnounceFocus();
}

void PaletteImage::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

QString PaletteImage::AccessibleCellName(int index) const
{
  const auto color = CellColor(index);
  return color ? ColorNameText(ColorRefToRgb(*color)) : QString();
}

QString PaletteImage::AccessibleCellDescription(int index) const
{
  if (index < 0 || index >= Cells.CellCount())
    return {};
  return tr("Row %1, column %2").arg(index / Cells.Columns + 1).arg(index % Cells.Columns + 1);
}

void PaletteImage::AccessiblePressCell(int index)
{
  SetFocusCell(index);
  if (const auto color = CellColor(index))
    emit ColorReleased(*color);
}
