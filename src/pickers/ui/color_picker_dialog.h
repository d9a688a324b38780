#pragma once

#include "color/color_types.h"

#include <QDialog>
#include <QImage>

class ColorBox;
class HexagonColorPicker;
class HoneycombView;
class HslColorPicker;
class LightnessSlider;
class PictureView;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

/// The Color Picker dialog: four ways of choosing a color (the Standard hexagon, the Circle disk with its
/// lightness bar, the Custom hue/saturation/luminance picker and the Hexagon honeycomb of websafe
/// colors) and numeric entry in RGB or HSL. It shows the color being chosen above the color it was opened
/// with; OK hands the chosen color over. The dialog is created once and only shown and hidden: the
/// chosen color, the mode and the tab persist between uses. It knows nothing of the main window.
class TFHex : public QDialog
{
  Q_OBJECT

public:
  enum Tab
  {
    StandardTab = 0,
    CircleTab = 1,
    CustomTab = 2,
    HexagonTab = 3
  };
  enum Mode
  {
    RgbMode = 0,
    HslMode = 1
  };

  explicit TFHex(QWidget* parent = nullptr);

  /// Shows the dialog on `tab` (0..3; other numbers keep the current tab) with `mainColor` as the old
  /// color. The new color is the one last chosen here (white on the first use).
  void Execute(ColorRef mainColor, int tab);

  ColorRef NewColor() const { return ChosenColor; }
  ColorRef OldColor() const { return PreviousColor; }
  Mode ColorMode() const;

signals:
  /// OK was pressed with this color.
  void ColorAccepted(ColorRef color);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void BuildPages();
  void ShowNewColor(ColorRef color);
  void SetNewColorBox(ColorRef color);
  void ColorModeChanged(int mode);
  void FieldChanged();
  void TabChanged();
  void RedrawDisk(HsvTriple hsv);
  void SyncLightnessBar();
  void DiskPressed(Qt::MouseButton button, QPoint pos);
  void DiskMoved(QPoint pos);
  void DiskReleased(QPoint pos);
  void PickOnDiskAt(QPoint pos);
  void LightnessMoved();
  void HoneycombReleased(Qt::MouseButton button, QPoint pos);
  void HoneycombHovered(Qt::MouseButtons buttons, QPoint pos);
  void PickerChanged(ColorRef color);
  void OkClicked();

  QTabWidget* SpTBXTabControl1 = nullptr;
  HexagonColorPicker* HexaColorPicker1 = nullptr;
  PictureView* ImageHS = nullptr;
  LightnessSlider* LColorPicker = nullptr;
  HslColorPicker* HSLColorPicker1 = nullptr;
  HoneycombView* Image = nullptr;
  ColorBox* Shape1 = nullptr;
  ColorBox* Shape2 = nullptr;
  QComboBox* ColorModeBox = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QSpinBox* JvSpinEdit1 = nullptr;
  QSpinBox* JvSpinEdit2 = nullptr;
  QSpinBox* JvSpinEdit3 = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* CancelButton = nullptr;

  QImage DiskPicture;
  HsvTriple DiskHsv; ///< what the disk was last drawn for
  /// The honeycomb as drawn at ratio 1: clicks read its pixels, whatever the screen shows.
  QImage HoneycombPicture;
  QRgb HoneycombFace = 0;
  ColorRef ChosenColor = 0xFFFFFF;
  ColorRef PreviousColor = 0;
  bool Updating = false;
  bool EditingField = false;
  bool DiskDragging = false;
  bool Placed = false;
};
