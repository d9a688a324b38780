#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

/// A palette picture in the Select Color panel. It shows its picture (stretched when the control and the
/// picture differ in size) under a cross-hair cursor and reports the color under the pointer through a
/// lookup in the control's own pixels. Points for which the lookup has no color (outside the control
/// while a button is held) are ignored.
class PaletteImage : public QWidget
{
  Q_OBJECT

public:
  using Lookup = std::function<std::optional<ColorRef>(QPoint)>;

  PaletteImage(const QString& name, const QImage& picture, QSize size, Lookup lookup,
               QWidget* parent = nullptr);

  /// The color under `pos` (control pixels), or none.
  std::optional<ColorRef> ColorAt(QPoint pos) const;

signals:
  /// The pointer moved over a color.
  void ColorHovered(ColorRef color);
  /// A mouse button (any) was released over a color.
  void ColorReleased(ColorRef color);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage Shown;
  Lookup ColorLookup;
};
