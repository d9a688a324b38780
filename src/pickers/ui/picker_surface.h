#pragma once

#include "pickers/screen_grabber.h"
#include "support/ui/accessible_cells.h"

#include <QWidget>
#include <utility>

/// One screen's photograph shown full screen in place of the screen (`imageScreen`), with a cross
/// cursor. It reports the pointer in its own logical coordinates and the keys the picker understands.
/// A pointer report is `exact` when it names the device pixel under the pointer (fractions of a logical
/// pixel included); otherwise it may be rounded to whole logical pixels, as Qt's X11 platform rounds
/// them, and only tells which logical pixel holds the pointer. For assistive technology it is the color
/// chooser "Screen color picker", its keys in its description.
class PickerSurface : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  explicit PickerSurface(QWidget* parent = nullptr);

  void SetPhotograph(ScreenPhotograph photograph);
  const ScreenPhotograph& Photograph() const { return Shot; }

  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValueText() const override { return {}; }

signals:
  void PointerMoved(QPointF position, bool exact);
  void Clicked(QPointF position, bool exact);
  void EscapePressed();
  /// An arrow key: move the pointer by one pixel in that direction.
  void NudgeRequested(QPoint step);
  /// Enter or Space: pick the pixel under the pointer.
  void PickRequested();
  /// The surface left the screen: hidden by the picker, or closed or minimized by the window manager
  /// (Alt+F4, a close from the task bar).
  void Hidden();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  /// Where the pointer of an event at `position` is, as exactly as the platform tells.
  std::pair<QPointF, bool> Locate(QPointF position) const;

  ScreenPhotograph Shot;
  bool FractionalPositions = false;
};
