#include "support/ui/accessible_cells.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

class CellsInterface;

/// One cell of a control: a list item with the cell's name, place and actions. It has no object of its
/// own, so its parent interface owns it and removes it from Qt's registry when it goes.
class CellInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
  CellInterface(CellsInterface* parent, QWidget* widget, AccessibleCellSource* source, int index)
      : Parent(parent), Widget(widget), Source(source), Index(index)
  {
  }

  bool isValid() const override { return !Widget.isNull() && Index < Source->AccessibleCellCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override
  {
    if (!isValid())
      return {};
    switch (kind) {
    case QAccessible::Name:
      return Source->AccessibleCellName(Index);
    case QAccessible::Description:
      return Source->AccessibleCellDescription(Index);
    default:
      return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override
  {
    if (!isValid())
      return {};
    const QRect local = Source->AccessibleCellRect(Index);
    return {Widget->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override
  {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    const bool isFocusCell = Source->AccessibleFocusCell() == Index;
    state.selected = isFocusCell;
    state.focused = isFocusCell && Widget->hasFocus();
    state.invisible = !Widget->isVisible();
    state.disabled = !Widget->isEnabled();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    if (type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override
  {
    if (!isValid() || !Widget->isEnabled())
      return;
    if (name == setFocusAction() || name == pressAction()) {
      Widget->setFocus(Qt::OtherFocusReason);
      Source->AccessibleSetFocusCell(Index);
    }
    if (name == pressAction())
      Source->AccessiblePressCell(Index);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  CellsInterface* Parent;
  QPointer<QWidget> Widget;
  AccessibleCellSource* Source;
  int Index;
};

/// A control of cells: a list whose items are the cells, then the control's own child widgets (the
/// wheel's "Lock" box). Its value is the focus cell's name.
class CellsInterface : public QAccessibleWidget
{
public:
  CellsInterface(QWidget* widget, AccessibleCellSource* source)
      : QAccessibleWidget(widget, QAccessible::List), Source(source)
  {
  }

  ~CellsInterface() override
  {
    for (const QAccessible::Id id : std::as_const(Cells))
      QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Source->AccessibleCellCount() + QAccessibleWidget::childCount(); }

  QAccessibleInterface* child(int index) const override
  {
    const int cells = Source->AccessibleCellCount();
    if (index < 0)
      return nullptr;
    if (index >= cells)
      return QAccessibleWidget::child(index - cells);
    if (const auto found = Cells.constFind(index); found != Cells.constEnd())
      return QAccessible::accessibleInterface(*found);
    auto* cell = new CellInterface(const_cast<CellsInterface*>(this), widget(), Source, index);
    Cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }

  int indexOfChild(const QAccessibleInterface* child) const override
  {
    if (child == nullptr)
      return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto it = Cells.constBegin(); it != Cells.constEnd(); ++it)
      if (it.value() == id)
        return it.key();
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + Source->AccessibleCellCount();
  }

  QAccessibleInterface* childAt(int x, int y) const override
  {
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y))
      return widgetChild;
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < Source->AccessibleCellCount(); ++index)
      if (Source->AccessibleCellRect(index).contains(local))
        return child(index);
    return nullptr;
  }

  QAccessibleInterface* focusChild() const override
  {
    const int focus = Source->AccessibleFocusCell();
    if (widget()->hasFocus() && focus >= 0)
      return child(focus);
    return QAccessibleWidget::focusChild();
  }

  QString text(QAccessible::Text kind) const override
  {
    if (kind == QAccessible::Value) {
      const int focus = Source->AccessibleFocusCell();
      return focus >= 0 ? Source->AccessibleCellName(focus) : QString();
    }
    return QAccessibleWidget::text(kind);
  }

private:
  AccessibleCellSource* Source;
  mutable QHash<int, QAccessible::Id> Cells;
};

QWindow* CellInterface::window() const
{
  return Parent->window();
}

QAccessibleInterface* CellInterface::parent() const
{
  return Parent;
}

/// A control standing for one value: its role and value come from the widget, a number on a scale
/// through the value interface.
class ValueInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
  ValueInterface(QWidget* widget, AccessibleValueSource* source)
      : QAccessibleWidget(widget, source->AccessibleRole()), Source(source)
  {
  }

  QAccessible::Role role() const override { return Source->AccessibleRole(); }

  QString text(QAccessible::Text kind) const override
  {
    switch (kind) {
    case QAccessible::Value:
      return Source->AccessibleValueText();
    case QAccessible::Name:
      if (const QString own = QAccessibleWidget::text(kind); !own.isEmpty())
        return own;
      return Source->AccessibleFallbackName();
    case QAccessible::Description:
      if (const QString description = Source->AccessibleDescriptionText(); !description.isEmpty())
        return description;
      return QAccessibleWidget::text(kind);
    default:
      return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override
  {
    QAccessible::State state = QAccessibleWidget::state();
    Source->AccessibleAdjustState(state);
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    if (type == QAccessible::ValueInterface && Source->AccessibleHasNumber())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override
  {
    QStringList names = QAccessibleWidget::actionNames();
    if (Source->AccessibleCanShowMenu())
      names.prepend(showMenuAction());
    if (Source->AccessibleCanPress())
      names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override
  {
    if (name == pressAction() && Source->AccessibleCanPress()) {
      if (widget()->isEnabled())
        Source->AccessiblePress();
    } else if (name == showMenuAction() && Source->AccessibleCanShowMenu()) {
      if (widget()->isEnabled())
        Source->AccessibleShowMenu();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override
  {
    if (const QStringList keys = Source->AccessibleKeysFor(name); !keys.isEmpty())
      return keys;
    return QAccessibleWidget::keyBindingsForAction(name);
  }

  QVariant currentValue() const override { return Source->AccessibleNumber(); }
  void setCurrentValue(const QVariant& value) override
  {
    if (widget()->isEnabled())
      Source->AccessibleSetNumber(value.toInt());
  }
  QVariant maximumValue() const override { return Source->AccessibleMaximum(); }
  QVariant minimumValue() const override { return Source->AccessibleMinimum(); }
  QVariant minimumStepSize() const override { return Source->AccessibleStep(); }

private:
  AccessibleValueSource* Source;
};

/// A list of child widgets, its focus item being the focused child.
class ListInterface : public QAccessibleWidget
{
public:
  ListInterface(QWidget* widget, AccessibleListSource* source)
      : QAccessibleWidget(widget, QAccessible::List), Source(source)
  {
  }

  QAccessibleInterface* focusChild() const override
  {
    QWidget* item = widget()->hasFocus() ? Source->AccessibleFocusItem() : nullptr;
    return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }

private:
  AccessibleListSource* Source;
};

QAccessibleInterface* OwnAccessibleFactory(const QString&, QObject* object)
{
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr)
    return nullptr;
  if (auto* cells = dynamic_cast<AccessibleCellSource*>(widget))
    return new CellsInterface(widget, cells);
  if (auto* value = dynamic_cast<AccessibleValueSource*>(widget))
    return new ValueInterface(widget, value);
  if (auto* list = dynamic_cast<AccessibleListSource*>(widget))
    return new ListInterface(widget, list);
  return nullptr;
}

} // namespace

void InstallOwnAccessibleFactory()
{
  static const bool installed = [] {
    QAccessible::installFactory(&OwnAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void NotifyAccessibleFocusCell(QWidget* widget, int index)
{
  if (!QAccessible::isActive() || widget == nullptr || index < 0 || !widget->hasFocus())
    return;
  QAccessibleEvent event(widget, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleValue(QWidget* widget, const QVariant& value)
{
  if (!QAccessible::isActive() || widget == nullptr)
    return;
  QAccessibleValueChangeEvent event(widget, value);
  QAccessible::updateAccessibility(&event);
}
