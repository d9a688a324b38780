#include "color/ui/swatch_strip.h"

#include "color/ui/color_swatch.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <algorithm>

SwatchStrip::SwatchStrip(const QString& name, QWidget* parent) : QWidget(parent)
{
  setObjectName(name);
  setFocusPolicy(Qt::TabFocus);
  InstallOwnAccessibleFactory();
}

ColorSwatch* SwatchStrip::AddSwatch(const QString& name)
{
  auto* swatch = new ColorSwatch(name, this);
  // The strip is the one stop of the keyboard; its swatches show where its focus cell is.
  swatch->setFocusPolicy(Qt::NoFocus);
  Cells.push_back(swatch);
  return swatch;
}

void SwatchStrip::SetFocusCell(int index)
{
  if (Cells.empty())
    return;
  index = std::clamp(index, 0, Count() - 1);
  if (index == Current)
    return;
  Current = index;
  ShowFocusCell();
  if (hasFocus())
    AnnounceFocusCell();
  emit FocusCellChanged(Current);
}

void SwatchStrip::ShowFocusCell()
{
  for (int index = 0; index < Count(); ++index)
    Cells[size_t(index)]->SetShowsFocusCell(hasFocus() && index == Current);
}

void SwatchStrip::AnnounceFocusCell()
{
  if (Cells.empty() || !QAccessible::isActive())
    return;
  QAccessibleEvent event(Cells[size_t(Current)], QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void SwatchStrip::keyPressEvent(QKeyEvent* event)
{
  if (Cells.empty())
    return QWidget::keyPressEvent(event);
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      SetFocusCell(Current - 1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      SetFocusCell(Current + 1);
      return;
    case Qt::Key_Home:
      SetFocusCell(0);
      return;
    case Qt::Key_End:
      SetFocusCell(Count() - 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Cells[size_t(Current)]->Activate();
      return;
    default:
      break;
    }
  }
  if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
    Cells[size_t(Current)]->RequestMenuFromKeyboard();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SwatchStrip::contextMenuEvent(QContextMenuEvent* event)
{
  if (event->reason() != QContextMenuEvent::Keyboard || Cells.empty()) {
    event->ignore();
    return;
  }
  Cells[size_t(Current)]->RequestMenuFromKeyboard();
}

void SwatchStrip::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  ShowFocusCell();
  AnnounceFocusCell();
}

void SwatchStrip::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  ShowFocusCell();
}

QWidget* SwatchStrip::AccessibleFocusItem() const
{
  return Cells.empty() ? nullptr : Swatch(Current);
}
