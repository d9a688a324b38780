#pragma once

#include "color/color_types.h"
#include "pickers/ui/picture_view.h"

/// The honeycomb of websafe colors on the Hexagon tab of the Color Picker dialog: the drawn picture with
/// a focus cell the keyboard moves. Left and Right go along the cell's row (which zigzags half a cell up
/// and down), Up and Down straight up and down its column, Home to the middle cell; each move chooses the
/// cell's color (CellChosen), as do Enter and Space. The focus cell is outlined while the view has the
/// focus. For assistive technology it is a list of its cells, each named by its color's name text.
class HoneycombView : public PictureView, public AccessibleCellSource
{
  Q_OBJECT

public:
  explicit HoneycombView(const QString& name, QWidget* parent = nullptr);

  /// Index in HexagonCells() of the focus cell.
  int FocusCell() const { return Focused; }
  /// Moves the focus cell to the cell of `color`, if one has it (black: the first of its two cells);
  /// nothing is chosen.
  void FocusColor(ColorRef color);

  int AccessibleCellCount() const override;
  QString AccessibleCellName(int index) const override;
  QString AccessibleCellDescription(int index) const override;
  QRect AccessibleCellRect(int index) const override;
  int AccessibleFocusCell() const override { return Focused; }
  void AccessibleSetFocusCell(int index) override { SetFocusCell(index); }
  void AccessiblePressCell(int index) override;

signals:
  /// The keyboard (or an assistive technology) chose this cell's color.
  void CellChosen(ColorRef color);

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

private:
  void SetFocusCell(int index);
  void AnnounceFocus();

  int Focused = 0;
};
