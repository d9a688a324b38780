#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"

#include <QImage>
#include <QWidget>

/// The "Custom" picker of the Color Picker dialog: a field of hue (left to right, 0..358) by saturation
/// (top 255 to bottom 0) at middle lightness, and under it a luminance bar (0..255) for the chosen hue and
/// saturation. Colors come from HslToRgb. Arrow keys move hue and saturation (with Shift by 10), Page Up
/// and Page Down the luminance. Field and bar are made at the screen's device pixels; each shows the
/// color a pointer there takes. For assistive technology it is a color chooser whose value is the chosen
/// color's name text.
class HslColorPicker : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  static constexpr int FieldHeight = 268;
  static constexpr int BarTop = 278;
  static constexpr int BarHeight = 20;
  static constexpr int ArrowWidth = 6;

  explicit HslColorPicker(const QString& name, QWidget* parent = nullptr);

  /// The exact color last chosen or set.
  ColorRef SelectedColor() const { return Selected; }
  /// Sets the color without emitting ColorChanged; the markers move to its hue, saturation and
  /// luminance (a grey keeps the hue it had).
  void SetSelectedColor(ColorRef color);

  int Hue() const { return FieldHue; }
  int Saturation() const { return FieldSaturation; }
  int Luminance() const { return FieldLuminance; }

  /// Field position of a hue 0..358 and saturation 0..255, and back (clamped).
  QPoint FieldPoint(int hue, int saturation) const;
  int HueAtX(int x) const;
  int SaturationAtY(int y) const;
  /// Luminance 0..255 for a pointer at widget x over the bar (clamped).
  int LuminanceAtX(int x) const;
  /// The same three for a pointer between logical pixels (a fraction, on a scaled screen).
  int HueAtPosition(double x) const;
  int SaturationAtPosition(double y) const;
  int LuminanceAtPosition(double x) const;

  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValueText() const override;

signals:
  void ColorChanged(ColorRef color);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  enum class Drag
  {
    None,
    Field,
    Bar
  };

  int BarWidth() const { return width() - 2 * ArrowWidth; }
  void Choose(int hue, int saturation, int luminance);
  void DragTo(QPointF pos);
  void RebuildField(double ratio);
  void RebuildBar(double ratio);

  QImage Field; ///< device pixels, device pixel ratio set
  QImage Bar;
  bool BarStale = true;
  Drag Dragging = Drag::None;
  int FieldHue = 0;
  int FieldSaturation = 0;
  int FieldLuminance = 255;
  ColorRef Selected = 0xFFFFFF;
};
