#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QString>
#include <QWidget>

class ColorBox;
class PictureView;
class QLabel;

/// The floating panel of the screen color picker (`HColor`): the magnifier `SView` of the 5 x 5 pixels
/// around the pointer, the color under the pointer `cc`, the main color of the picker's start `oc` and
/// the red, green and blue numbers in `PanelLabel`. It ignores the mouse, so the pointer acts on the
/// photograph beneath it.
class PickerPanel : public QWidget
{
  Q_OBJECT

public:
  explicit PickerPanel(QWidget* parent = nullptr);

  /// Shows picture pixel `pixel` of `picture` (device pixels) and its neighbourhood.
  void ShowPixel(const QImage& picture, QPoint pixel);
  void SetOldColor(ColorRef color);

  ColorRef CurrentColor() const;
  ColorRef OldColor() const;
  QString LabelText() const;
  /// The magnifier's picture, 75 x 55.
  const QImage& Magnified() const;

private:
  PictureView* SView = nullptr;
  ColorBox* cc = nullptr;
  ColorBox* oc = nullptr;
  QLabel* PanelLabel = nullptr;
};
