#pragma once

#include "pickers/screen_grabber.h"

#include <QWidget>

/// One screen's photograph shown full screen in place of the screen (`imageScreen`), with a cross
/// cursor. It reports the pointer in its own logical coordinates and the keys the picker understands.
class PickerSurface : public QWidget
{
  Q_OBJECT

public:
  explicit PickerSurface(QWidget* parent = nullptr);

  void SetPhotograph(ScreenPhotograph photograph);
  const ScreenPhotograph& Photograph() const { return Shot; }

signals:
  void PointerMoved(QPointF position);
  void Clicked(QPointF position);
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
  ScreenPhotograph Shot;
};
