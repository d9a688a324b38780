#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

/// A palette picture in the Select Color panel. It shows its picture under a cross-hair cursor and
/// reports the color under the pointer through a lookup in the control's own (logical) pixels: a pointer
/// belongs to the logical pixel it lies in, so the color taken does not depend on the screen's density.
/// The picture is made by its painter at the device pixel ratio the control is painted at, and made again
/// when that ratio changes. Points for which the lookup has no color (outside the control while a button
/// is held) are ignored. The tool tip names the color under the pointer ("steelblue, #4682B4").
class PaletteImage : public QWidget
{
  Q_OBJECT

public:
  using Lookup = std::function<std::optional<ColorRef>(QPoint)>;
  /// Makes the picture as shown, `size` logical pixels at `ratio` (device pixel ratio set).
  using Painter = std::function<QImage(QSize size, double ratio)>;

  PaletteImage(const QString& name, Painter painter, QSize size, Lookup lookup, QWidget* parent = nullptr);

  /// The picture as last shown (device pixel ratio set); null before the first painting.
  const QImage& ShownPicture() const { return Shown; }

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
  Painter PicturePainter;
  QImage Shown;
  Lookup ColorLookup;
  /// The color the tool tip names, none before the pointer first reaches a color.
  std::optional<ColorRef> NamedColor;
};
