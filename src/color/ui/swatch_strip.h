#pragma once

#include "support/ui/accessible_cells.h"

#include <QWidget>
#include <vector>

class ColorSwatch;

/// A row of swatches that the keyboard reaches as one stop: Tab gives the strip the focus, the arrow keys
/// (and Home, End) move a focus cell over its swatches, Enter, Return and Space take the focus cell's
/// color as a click does, the menu key and Shift+F10 open its menu. The swatches keep their own pointer
/// gestures and signals. Assistive technology sees a list whose items are the swatches, each named by
/// its color, and hears of the focus cell as it moves.
class SwatchStrip : public QWidget, public AccessibleListSource
{
  Q_OBJECT

public:
  explicit SwatchStrip(const QString& name, QWidget* parent = nullptr);

  /// Makes a swatch of this strip, at the end of the row.
  ColorSwatch* AddSwatch(const QString& name);
  int Count() const { return int(Cells.size()); }
  ColorSwatch* Swatch(int index) const { return Cells[size_t(index)]; }
  /// The focus cell, 0 .. Count()-1 (0 while the strip is empty).
  int FocusCell() const { return Current; }
  void SetFocusCell(int index);

  QWidget* AccessibleFocusItem() const override;

signals:
  void FocusCellChanged(int index);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void ShowFocusCell();
  void AnnounceFocusCell();

  std::vector<ColorSwatch*> Cells;
  int Current = 0;
};
