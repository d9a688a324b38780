#pragma once

#include "color/channel_space.h"
#include "support/ui/accessible_cells.h"

#include <QImage>
#include <QWidget>

/// A horizontal bar over one axis of a channel space: it shows the colors obtained by running that axis
/// from 0 to its maximum while the other two axes keep the slider's ChannelColor, and an arrow under the
/// current value. The window writes the ChannelColor on every refresh; the user moves the value with the
/// left button (press and drag) or the keys of a slider (arrows by one, Page Up and Page Down by
/// PageStep, Home and End to the ends), which emits ValueChanged. Assistive technology sees a slider
/// named by accessibleName() ("Red", "Hue") with the axis value, and hears of every change of it.
///
/// On a high-density screen the gradient is made at the device pixels it covers, each showing the value a
/// pointer there takes (a pointer between two logical pixels lies between their values), so the bar
/// shows finer steps and still gives exactly the color under the pointer. At whole logical pixels the
/// values are those of the columns at every ratio.
class ChannelSlider : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  static constexpr int BarWidth = 114;
  static constexpr int BarHeight = 13;
  /// The arrow's width: the gradient is inset by it on the left, on the right and below.
  static constexpr int ArrowMargin = 4;
  static constexpr int GradientWidth = BarWidth - 2 * ArrowMargin; // 106 columns, 0..105
  static constexpr int GradientHeight = BarHeight - ArrowMargin;   // 9 rows
  /// What Page Up and Page Down move the value by.
  static constexpr int PageStep = 10;

  ChannelSlider(const QString& name, ChannelSpace space, int axis, QWidget* parent = nullptr);

  ChannelSpace Space() const { return SliderSpace; }
  int AxisIndex() const { return SliderAxis; }
  int Maximum() const { return AxisLimit; }
  ChannelColor Channels() const { return Current; }
  int Value() const { return Current.Axis[size_t(SliderAxis)]; }

  /// Stores the channel values without emitting ValueChanged. Repaints only when they differ; the
  /// gradient is rebuilt only when one of the two other axes changed.
  void SetChannels(ChannelColor channels);

  /// Axis value shown by gradient column 0..105.
  int ColumnValue(int column) const { return column * AxisLimit / (GradientWidth - 1); }
  /// Axis value for a pointer at widget x, clamped to 0..Maximum().
  int ValueAtX(int x) const;
  /// The same for a pointer between logical pixels (x in logical pixels with a fraction): the value
  /// (x - 4) * Maximum() / 105 rounded down, clamped; at whole x it is ValueAtX.
  int ValueAtPosition(double x) const;

  /// Moves the value as the user's own edit (clamped; emits ValueChanged when it changed): the keys, the
  /// pointer and assistive technology setting the value all come here.
  void SetValueByUser(int value);

  QSize sizeHint() const override { return {BarWidth, BarHeight}; }

  QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
  QString AccessibleValueText() const override { return QString::number(Value()); }
  bool AccessibleHasNumber() const override { return true; }
  int AccessibleNumber() const override { return Value(); }
  int AccessibleMaximum() const override { return Maximum(); }
  void AccessibleSetNumber(int value) override { SetValueByUser(value); }

signals:
  /// The user moved the value; Channels() holds the new values.
  void ValueChanged();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void AnnounceValue();
  void RebuildGradient(double ratio);
  bool OtherAxesDiffer(const ChannelColor& channels) const;

  ChannelSpace SliderSpace;
  int SliderAxis;
  int AxisLimit;
  ChannelColor Current;
  QImage Gradient; ///< one row of device pixels, device pixel ratio set
  bool GradientStale = true;
};
