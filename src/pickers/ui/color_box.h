#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"

#include <QWidget>

/// A plain box filled with one color and a thin dark frame (the new and old colors of the Color Picker
/// dialog, the color boxes of the screen picker's panel). A box that does something when clicked can be
/// made a button: it then takes the focus by Tab and Enter or Space click it. Assistive technology reads
/// its color's name text as its value.
class ColorBox : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  explicit ColorBox(const QString& name, QWidget* parent = nullptr);

  ColorRef Color() const { return FillColor; }
  /// Repaints only when the color really changes.
  void SetColor(ColorRef color);
  /// Makes the box a button: focusable, clicked by Enter or Space as by the mouse.
  void SetActivatable(bool activatable);

  QAccessible::Role AccessibleRole() const override;
  QString AccessibleValueText() const override;
  bool AccessibleCanPress() const override { return Activatable; }
  void AccessiblePress() override { emit Clicked(); }

signals:
  /// A left click (press and release on the box).
  void Clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  ColorRef FillColor = 0xFFFFFF;
  bool LeftPressed = false;
  bool Activatable = false;
};
