#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// What assistive technology (a screen reader, a magnifier) learns about the program's own painted
// controls. A control that paints many colors it can take one by one (the wheel, a palette, a honeycomb)
// offers them as a list of named cells with one focus cell; a control that stands for one color or one
// number offers its role and a value; a row of such controls is a list with a focus item. Each such
// widget implements one of the three sources below; the factory installed by InstallOwnAccessibleFactory()
// makes the interface when an assistive technology first asks for it, so nothing of this runs while none
// is active.

/// A control made of cells the keyboard moves a focus cell over.
class AccessibleCellSource
{
public:
  virtual ~AccessibleCellSource() = default;

  virtual int AccessibleCellCount() const = 0;
  /// What a reader says for the cell: its color's name text.
  virtual QString AccessibleCellName(int index) const = 0;
  /// Where the cell lies, for instance "row 2, column 5"; empty for none.
  virtual QString AccessibleCellDescription(int /*index*/) const { return {}; }
  /// The cell's place in the widget's own coordinates.
  virtual QRect AccessibleCellRect(int index) const = 0;
  /// The focus cell, or -1.
  virtual int AccessibleFocusCell() const = 0;
  /// Moves the focus cell there (an assistive technology's "focus" action).
  virtual void AccessibleSetFocusCell(int index) = 0;
  /// Takes the cell's color as Enter would (the "press" action).
  virtual void AccessiblePressCell(int index) = 0;
};

/// A control that stands for one value (a color, or a number on a scale).
class AccessibleValueSource
{
public:
  virtual ~AccessibleValueSource() = default;

  virtual QAccessible::Role AccessibleRole() const = 0;
  /// The value a reader says: a color's name text, or the number with its meaning.
  virtual QString AccessibleValueText() const = 0;
  /// True for a control with a number on a scale (a slider), which then offers the value interface.
  virtual bool AccessibleHasNumber() const { return false; }
  virtual int AccessibleNumber() const { return 0; }
  virtual int AccessibleMinimum() const { return 0; }
  virtual int AccessibleMaximum() const { return 0; }
  virtual int AccessibleStep() const { return 1; }
  virtual void AccessibleSetNumber(int) {}
  /// Whether the control does something when activated (then it offers the "press" action).
  virtual bool AccessibleCanPress() const { return false; }
  virtual void AccessiblePress() {}
  /// Whether the control has a menu the keyboard opens (then it offers the "show menu" action).
  virtual bool AccessibleCanShowMenu() const { return false; }
  virtual void AccessibleShowMenu() {}
  /// The keys that do an action ("Return", "Shift+F10"); none by default.
  virtual QStringList AccessibleKeysFor(const QString& /*action*/) const { return {}; }
  /// The name a reader says while the widget has no accessible name of its own (a swatch says its
  /// color); empty for none.
  virtual QString AccessibleFallbackName() const { return {}; }
  /// The description a reader gives; empty for the widget's own.
  virtual QString AccessibleDescriptionText() const { return {}; }
  /// Changes the state Qt reads from the widget, for a control whose focus and selection are kept by
  /// another (a swatch in a strip).
  virtual void AccessibleAdjustState(QAccessible::State& /*state*/) const {}
};

/// A list of child widgets of which one is the focus item while the list has the focus (a strip of
/// swatches).
class AccessibleListSource
{
public:
  virtual ~AccessibleListSource() = default;

  /// The child widget that is the focus item, or null.
  virtual QWidget* AccessibleFocusItem() const = 0;
};

/// Installs the factory that makes the interfaces of widgets implementing a source above, once (it stores
/// one function pointer). Called first in their constructors: setting an accessible name there already
/// asks Qt for the widget's interface, which must then be the widget's own.
void InstallOwnAccessibleFactory();

/// Tells an active assistive technology that the focus cell of `widget` is now `index`. Does nothing while
/// none is active.
void NotifyAccessibleFocusCell(QWidget* widget, int index);
/// Tells an active assistive technology that the value of `widget` is now `value`. Does nothing while none
/// is active.
void NotifyAccessibleValue(QWidget* widget, const QVariant& value);
