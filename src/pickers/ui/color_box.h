#pragma once

#include "color/color_types.h"

#include <QWidget>

/// A plain box filled with one color and a thin dark frame (the new and old colors of the Color Picker
/// dialog, the color boxes of the screen picker's panel).
class ColorBox : public QWidget
{
  Q_OBJECT

public:
  explicit ColorBox(const QString& name, QWidget* parent = nullptr);

  ColorRef Color() const { return FillColor; }
  /// Repaints only when the color really changes.
  void SetColor(ColorRef color);

signals:
  /// A left click (press and release on the box).
  void Clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  ColorRef FillColor = 0xFFFFFF;
  bool LeftPressed = false;
};
