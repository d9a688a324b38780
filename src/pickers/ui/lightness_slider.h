#pragma once

#include "color/channel_space.h"
#include "support/ui/accessible_cells.h"

#include <QImage>
#include <QWidget>

/// The lightness bar under the hue/saturation disk: the colors from black through the color's hue and
/// saturation to white (the lightness axis of the HLS channel space, 0..240) with an arrow under the
/// current lightness. The dialog writes the channel values; the user moves the lightness with the left
/// button or the keyboard (Left, Right, Page Up, Page Down, Home, End), which emits ValueChanged.
/// The bar is made at the screen's device pixels; each shows the lightness a pointer there takes.
///
/// For assistive technology it is a slider "Lightness" over 0..240 with its value.
class LightnessSlider : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  static constexpr int ArrowWidth = 6;
  static constexpr int LightnessAxis = 1;

  LightnessSlider(const QString& name, QSize size, QWidget* parent = nullptr);

  /// HLS channel values: hue, lightness, saturation, each 0..240.
  ChannelColor Channels() const { return Current; }
  int Lightness() const { return Current.Axis[LightnessAxis]; }
  /// The color the bar stands for (HLS ToColor of its channels).
  ColorRef Color() const { return ToColor(ChannelSpace::Hls, Current); }

  /// Stores the channel values without emitting ValueChanged; the gradient is rebuilt only when hue or
  /// saturation changed.
  void SetChannels(ChannelColor channels);

  /// Lightness 0..240 for a pointer at widget x (clamped).
  int LightnessAtX(int x) const;
  /// The same for a pointer between logical pixels (x with a fraction, on a scaled screen).
  int LightnessAtPosition(double x) const;
  /// Widget x of the arrow's tip for a lightness 0..240.
  int XOfLightness(int lightness) const;

  QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
  QString AccessibleValueText() const override { return QString::number(Lightness()); }
  bool AccessibleHasNumber() const override { return true; }
  int AccessibleNumber() const override { return Lightness(); }
  int AccessibleMinimum() const override { return 0; }
  int AccessibleMaximum() const override;
  void AccessibleSetNumber(int value) override { SetLightnessByUser(value); }

signals:
  void ValueChanged();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  int GradientWidth() const { return width() - 2 * ArrowWidth; }
  void SetLightnessByUser(int lightness);
  void RebuildGradient(double ratio);

  ChannelColor Current;
  QImage Gradient;
  bool GradientStale = true;
};
