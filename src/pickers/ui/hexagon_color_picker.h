#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"

#include <QPointF>
#include <QWidget>
#include <vector>

class QSlider;

/// The "Standard" picker of the Color Picker dialog: a large hexagon of 127 small hexagonal cells (white
/// in the middle, the hues around it, more saturated towards the rim), a row of 13 greys from white to
/// black under it, and a brightness slider that darkens the hexagon's colors. Clicking or dragging over a
/// cell selects its color; the arrow keys move the selection to the neighbouring cell. For assistive
/// technology it is a list of its cells, each named by its color's name text, the marked one focused.
class HexagonColorPicker : public QWidget, public AccessibleCellSource
{
  Q_OBJECT

public:
  static constexpr int Rings = 6;
  static constexpr int GreyCount = 13;
  /// Centre to corner of one cell, in pixels.
  static constexpr double CellRadius = 11.0;

  explicit HexagonColorPicker(const QString& name, QWidget* parent = nullptr);

  /// The exact color last chosen or set; it need not be one of the cells.
  ColorRef SelectedColor() const { return Selected; }
  /// Sets the color without emitting ColorChanged; the cell of that color, if any, is marked.
  void SetSelectedColor(ColorRef color);

  /// Value (0..255) of the hexagon's colors; the greys keep theirs.
  int Brightness() const { return CellBrightness; }
  QSlider* BrightnessSlider() const { return Slider; }

  int CellCount() const { return int(Cells.size()); }
  QPointF CellCentre(int index) const { return Cells[size_t(index)].Centre; }
  ColorRef CellColor(int index) const { return Cells[size_t(index)].Color; }
  /// The marked cell, or -1 when the selected color is not on any cell.
  int SelectedCell() const { return SelectedIndex; }
  /// The cell under widget position `pos`, or -1.
  int CellAt(QPointF pos) const;

  int AccessibleCellCount() const override { return CellCount(); }
  QString AccessibleCellName(int index) const override;
  QRect AccessibleCellRect(int index) const override;
  int AccessibleFocusCell() const override { return SelectedIndex; }
  void AccessibleSetFocusCell(int index) override { ChooseCell(index); }
  void AccessiblePressCell(int index) override { ChooseCell(index); }

signals:
  /// The user chose a color (click, drag, keyboard or the brightness of the chosen cell).
  void ColorChanged(ColorRef color);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

private:
  struct Cell
  {
    QPointF Centre;
    int Hue = 0;        ///< 0..359
    int Saturation = 0; ///< 0..255
    int Grey = -1;      ///< grey level for the grey row, -1 for the hexagon's cells
    ColorRef Color = 0;
  };

  void BuildCells();
  void RecolorCells();
  void ChooseCell(int index);
  int NeighbourCell(int from, QPointF direction) const;
  void BrightnessChanged(int value);

  std::vector<Cell> Cells;
  QSlider* Slider = nullptr;
  ColorRef Selected = 0xFFFFFF;
  int SelectedIndex = -1;
  int CellBrightness = 255;
};
