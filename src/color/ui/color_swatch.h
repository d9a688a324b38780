#pragma once

#include "color/color_types.h"

#include <QWidget>

/// A filled rectangle that stands for one color (main color box, corner, quick and monochrome swatches,
/// palette preview squares). It only paints its color and reports the pointer; what a click or drag
/// means is decided by the window that owns it.
class ColorSwatch : public QWidget
{
  Q_OBJECT

public:
  explicit ColorSwatch(const QString& name, QWidget* parent = nullptr);

  ColorRef Color() const { return FillColor; }
  /// Repaints only when the color really changes, so a refresh with the same color costs nothing.
  void SetColor(ColorRef color);

signals:
  void Pressed(Qt::MouseButton button, QPoint pos);
  void Released(Qt::MouseButton button, QPoint pos);
  void Moved(QPoint pos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  ColorRef FillColor = 0xFFFFFF;
};
