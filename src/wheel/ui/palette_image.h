#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"
#include "wheel/palettes.h"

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
///
/// Keyboard: the palette takes the focus by Tab or a click and marks a focus cell of its grid (the drawn
/// cells; the Spectrum's band cut into cells). The arrow keys move the focus cell and show its color as a
/// pointer over it would (ColorHovered); Home and End go to the ends of the row, Page Up and Page Down to
/// the top and bottom row; Enter, Return or Space take the color (ColorReleased); the context menu key or
/// Shift+F10 asks for the cell's menu (ContextMenuRequested). A click moves the focus cell to the cell
/// clicked. For assistive technology the palette is a list of its cells, each named by its color's name
/// text.
class PaletteImage : public QWidget, public AccessibleCellSource
{
  Q_OBJECT

public:
  using Lookup = std::function<std::optional<ColorRef>(QPoint)>;
  /// Makes the picture as shown, `size` logical pixels at `ratio` (device pixel ratio set).
  using Painter = std::function<QImage(QSize size, double ratio)>;

  PaletteImage(const QString& name, Painter painter, QSize size, Lookup lookup, PaletteGrid grid,
               QWidget* parent = nullptr);

  /// The picture as last shown (device pixel ratio set); null before the first painting.
  const QImage& ShownPicture() const { return Shown; }

  /// The color under `pos` (control pixels), or none.
  std::optional<ColorRef> ColorAt(QPoint pos) const;

  const PaletteGrid& Grid() const { return Cells; }
  /// The cell the keyboard is on (row * columns + column).
  int FocusCell() const { return Focused; }
  void SetFocusCell(int index);
  /// The color the keyboard takes on cell `index` (the color under the middle of the cell).
  std::optional<ColorRef> CellColor(int index) const;

  int AccessibleCellCount() const override { return Cells.CellCount(); }
  QString AccessibleCellName(int index) const override;
  QString AccessibleCellDescription(int index) const override;
  QRect AccessibleCellRect(int index) const override { return PaletteCellRect(Cells, index); }
  int AccessibleFocusCell() const override { return Focused; }
  void AccessibleSetFocusCell(int index) override { SetFocusCell(index); }
  void AccessiblePressCell(int index) override;

signals:
  /// The pointer moved over a color.
  void ColorHovered(ColorRef color);
  /// A mouse button (any) was released over a color.
  void ColorReleased(ColorRef color);
  /// The context menu key on the focus cell: its menu, at `globalPos`.
  void ContextMenuRequested(ColorRef color, QPoint globalPos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void AnnounceFocus();

  Painter PicturePainter;
  QImage Shown;
  Lookup ColorLookup;
  /// The color the tool tip names, none before the pointer first reaches a color.
  std::optional<ColorRef> NamedColor;
  PaletteGrid Cells;
  int Focused = 0;
};
