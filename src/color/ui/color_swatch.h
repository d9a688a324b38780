#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"

#include <QWidget>

/// A filled rectangle that stands for one color (main color box, corner, quick and monochrome swatches,
/// palette preview squares). It only paints its color and reports the pointer and the keyboard; what a
/// click or drag means is decided by the window that owns it.
///
/// From the keyboard it takes focus with Tab and draws a ring inside its frame; Enter, Return and Space
/// act as a left click, the menu key and Shift+F10 as a right click at its middle. Assistive technology
/// sees a button named by accessibleName() ("Main color", "Lighten"; the color's name where none is
/// set) whose value and description are the color's name and hex value. A swatch inside a SwatchStrip
/// takes no focus itself: the strip moves a focus cell over its swatches.
class ColorSwatch : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  explicit ColorSwatch(const QString& name, QWidget* parent = nullptr);

  ColorRef Color() const { return FillColor; }
  /// Repaints only when the color really changes, so a refresh with the same color costs nothing.
  void SetColor(ColorRef color);
  /// Lets color drags (of this program or of others) be dropped here: ColorDropped.
  void SetAcceptsColorDrops(bool accepts);

  /// What a left click does (Clicked), for the keyboard and assistive technology.
  void Activate();
  /// What a right click does, with the menu at the swatch's middle (ContextMenuRequested).
  void RequestMenuFromKeyboard();
  /// Draws the focus ring while the swatch is the focus cell of a strip that has the focus.
  void SetShowsFocusCell(bool shows);
  bool ShowsFocusCell() const { return FocusCell; }

  QAccessible::Role AccessibleRole() const override;
  QString AccessibleValueText() const override;
  QString AccessibleDescriptionText() const override { return AccessibleValueText(); }
  QString AccessibleFallbackName() const override;
  bool AccessibleCanPress() const override { return true; }
  void AccessiblePress() override { Activate(); }
  bool AccessibleCanShowMenu() const override { return true; }
  void AccessibleShowMenu() override { RequestMenuFromKeyboard(); }
  QStringList AccessibleKeysFor(const QString& action) const override;
  void AccessibleAdjustState(QAccessible::State& state) const override;

signals:
  void Clicked(Qt::MouseButton button);
  void DragRequested(ColorRef color);
  void ContextMenuRequested(QPoint globalPos);
  void ColorDropped(ColorRef color);
  /// The pointer moved over the swatch (for hints that follow the pointer).
  void PointerMoved();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  ColorRef FillColor = 0xFFFFFF;
  QPoint PressPoint;
  bool LeftPressed = false; ///< a left press on this swatch that has not become a drag yet
  bool FocusCell = false;
};
