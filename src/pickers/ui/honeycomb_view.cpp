#include "pickers/ui/honeycomb_view.h"

#include "color/color_names.h"
#include "pickers/hexagon_palette.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

HoneycombView::HoneycombView(const QString& name, QWidget* parent)
    : PictureView(name, QSize(HexagonPictureWidth, HexagonPictureHeight), parent)
{
  InstallOwnAccessibleFactory();
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Websafe colors"));
  setAccessibleDescription(tr("Arrow keys move between the cells and choose their colors"));
  Focused = HexagonCellStep(-1, 0, 0);
}

void HoneycombView::FocusColor(ColorRef color)
{
  color &= 0xFFFFFF;
  const auto& cells = HexagonCells();
  for (int index = 0; index < HexagonCellCount; ++index)
    if (cells[size_t(index)].Color == color) {
      SetFocusCell(index);
      return;
    }
}

void HoneycombView::SetFocusCell(int index)
{
  if (index < 0 || index >= HexagonCellCount || index == Focused)
    return;
  Focused = index;
  update();
  AnnounceFocus();
}

void HoneycombView::AnnounceFocus()
{
  if (!QAccessible::isActive() || !hasFocus())
    return;
  NotifyAccessibleFocusCell(this, Focused);
  NotifyAccessibleValue(this, AccessibleCellName(Focused));
}

int HoneycombView::AccessibleCellCount() const
{
  return HexagonCellCount;
}

QString HoneycombView::AccessibleCellName(int index) const
{
  if (index < 0 || index >= HexagonCellCount)
    return {};
  return ColorNameText(ColorRefToRgb(HexagonCells()[size_t(index)].Color));
}

QString HoneycombView::AccessibleCellDescription(int index) const
{
  if (index < 0 || index >= HexagonCellCount)
    return {};
  const HexagonCell& cell = HexagonCells()[size_t(index)];
  return tr("Row %1, column %2").arg(cell.Row).arg(cell.Column);
}

QRect HoneycombView::AccessibleCellRect(int index) const
{
  if (index < 0 || index >= HexagonCellCount)
    return {};
  const auto vertices = HexagonCellVertices(HexagonCells()[size_t(index)].Centre);
  return QPolygon(QList<QPoint>(vertices.begin(), vertices.end())).boundingRect();
}

void HoneycombView::AccessiblePressCell(int index)
{
  if (index < 0 || index >= HexagonCellCount)
    return;
  SetFocusCell(index);
  emit CellChosen(HexagonCells()[size_t(index)].Color);
}

void HoneycombView::paintEvent(QPaintEvent* event)
{
  PictureView::paintEvent(event);
  if (!hasFocus())
    return;
  // The focus cell's outline, white under black, so it shows on every cell.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const auto vertices = HexagonCellVertices(HexagonCells()[size_t(Focused)].Centre);
  const QPolygon outline(QList<QPoint>(vertices.begin(), vertices.end()));
  painter.setPen(QPen(Qt::white, 3));
  painter.drawPolygon(outline);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawPolygon(outline);
}

void HoneycombView::keyPressEvent(QKeyEvent* event)
{
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return PictureView::keyPressEvent(event);
  int target = Focused;
  switch (event->key()) {
  case Qt::Key_Left:
    target = HexagonCellStep(Focused, -1, 0);
    break;
  case Qt::Key_Right:
    target = HexagonCellStep(Focused, 1, 0);
    break;
  case Qt::Key_Up:
    target = HexagonCellStep(Focused, 0, -1);
    break;
  case Qt::Key_Down:
    target = HexagonCellStep(Focused, 0, 1);
    break;
  case Qt::Key_Home:
    target = HexagonCellStep(-1, 0, 0);
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    break;
  default:
    return PictureView::keyPressEvent(event);
  }
  AccessiblePressCell(target);
}

void HoneycombView::focusInEvent(QFocusEvent* event)
{
  PictureView::focusInEvent(event);
  AnnounceFocus();
}
