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
  /// Lets color drags (of this program or of others) be dropped here: ColorDropped.
  void SetAcceptsColorDrops(bool accepts);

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

private:
  ColorRef FillColor = 0xFFFFFF;
  QPoint PressPoint;
  bool LeftPressed = false; ///< a left press on this swatch that has not become a drag yet
};
