#pragma once

#include "color/color_types.h"
#include "support/ui/accessible_cells.h"
#include "wheel/scheme_colors.h"

#include <QImage>
#include <QWidget>
#include <optional>

class QCheckBox;

/// The color wheel `PaintBox`: shows the wheel picture unscaled, keeps the colors it drew so a click, a
/// drag or a right click takes exactly the color under the pointer, and carries the "Lock" box that
/// freezes the picture. It reports what the user did; the main window decides what it means.
///
/// The picture is made at the device pixel ratio the widget is painted at, and made again (with the same
/// colors and scheme) when that ratio changes, for instance on a move to a screen of another density.
/// Positions and hit tests stay in logical pixels: a pointer belongs to the logical pixel it lies in.
///
/// Mouse handling:
/// - Left click on a segment or quadrant: ColorClicked(color) with the color under the press point, so
///   a release a few pixels across a division still takes what was pressed. Dead zones and the white
///   disc: nothing.
/// - Left press and a move past QApplication::startDragDistance(): DragRequested with the color under the
///   press point. Qt's own drag distance replaces the old fixed 50-pixel threshold, so the drag feels the
///   same as every other drag on the desktop. A press in a dead zone starts no drag; a press outside the
///   rings asks for a drag of no particular color (std::nullopt: the color of the previous drag). A press
///   that became a drag never selects.
/// - Any other press on a segment or quadrant: CopyArmRequested(color), so the next copy copies it; the
///   right button's release then asks for the menu: ContextMenuRequested(color, where).
///
/// Keyboard (the wheel takes the focus by Tab or a click and marks the focus color with an outline):
/// - Left goes counter-clockwise and Right clockwise round the part that has the focus: the twelve ring
///   segments (from segment 12 on to segment 1 and back) or the four inner quarters.
/// - Down goes in from a ring segment to the inner quarter its middle direction lies in; Up goes out from
///   a quarter to the ring segment in the middle of its quarter (13 to segment 1, the main color; 14 to 4;
///   15 to 7, the complement; 16 to 10). Up on the ring and Down on a quarter do nothing.
/// - Home goes to segment 1, the color the wheel is drawn around.
/// - Enter, Return or Space takes the focus color as a click does (ColorClicked). When the wheel is then
///   drawn around that color, the focus follows it to segment 1.
/// - S steps to the next shown color scheme and Shift+S to the previous one (SchemeStepRequested); the
///   window's own shortcuts all hold Ctrl, so a plain letter is free while the wheel has the focus.
/// - The context menu key or Shift+F10 arms the focus color for the next copy and asks for its menu at
///   that color, as a right click there does.
/// The focus starts on segment 1. For assistive technology the wheel is the list "Color wheel" of its
/// sixteen colors, each named by its color's name text; its value is the focus color's.
class WheelWidget : public QWidget, public AccessibleCellSource
{
  Q_OBJECT

public:
  explicit WheelWidget(QWidget* parent = nullptr);

  /// Draws the wheel around `color` with the current scheme and keeps its sixteen colors. Does nothing
  /// while "Lock" is ticked: picture and colors stay as last drawn.
  void DrawWheel(ColorRef color);
  /// Stores the scheme (0..8; others count as 0) and redraws around `shownColor` unless locked.
  void ChooseScheme(int kind, ColorRef shownColor);

  int SchemeKind() const { return Scheme; }
  void SetSchemeKind(int kind) { Scheme = ValidSchemeKind(kind); }
  /// Entries 1..16 at [0..15]; all 0 (black) before the first drawing.
  const SchemeColorArray& SchemeColors() const { return DrawnColors; }
  /// Entry 1..16; 0 for any other index.
  ColorRef SchemeColor(int index) const;

  QPoint WheelMousePos() const { return MousePos; }

  bool IsLocked() const;
  QCheckBox* LockBox() const { return Lock; }
  /// The picture as last drawn, at the ratio last painted at (its device pixel ratio says which); null
  /// before the first drawing.
  const QImage& Picture() const;
  /// Device pixels per logical pixel the picture is made at.
  double PictureRatio() const { return Ratio; }

  /// The index 1..16 the keyboard is on.
  int FocusIndex() const { return Focused; }
  /// Puts the keyboard on index 1..16 (others are ignored).
  void SetFocusIndex(int index);

  int AccessibleCellCount() const override { return 16; }
  QString AccessibleCellName(int index) const override;
  QString AccessibleCellDescription(int index) const override;
  QRect AccessibleCellRect(int index) const override;
  int AccessibleFocusCell() const override { return Focused - 1; }
  void AccessibleSetFocusCell(int index) override { SetFocusIndex(index + 1); }
  void AccessiblePressCell(int index) override;

signals:
  void ColorClicked(ColorRef color);
  void ContextMenuRequested(ColorRef color, QPoint globalPos);
  void CopyArmRequested(ColorRef color);
  /// A color drag from the wheel: the segment's color, or nothing for a press outside the rings. The
  /// drag runs to its end inside this signal.
  void DragRequested(std::optional<ColorRef> color);
  /// S or Shift+S: the user asks for scheme `kind` (the next or previous shown one after SchemeKind()).
  void SchemeStepRequested(int kind);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void BeginDrag();
  void TakeIndex(int index);
  /// Tells an active assistive technology where the focus is and what it shows.
  void AnnounceFocus();

  // The picture is made when it is first needed (a paint, or a look at it), so a refresh while the
  // wheel is hidden or before the window first shows costs nothing.
  mutable QImage WheelImage;
  mutable bool PictureStale = false;
  SchemeColorArray DrawnColors{};
  int Scheme = SchemeNone;
  /// The scheme the picture shows: a scheme chosen while locked is not drawn yet.
  int DrawnScheme = SchemeNone;
  double Ratio = 1.0;
  QPoint MousePos;
  QPoint PressPos;
  bool LeftHeld = false;
  bool PressSpent = false; ///< the left press ended in a dead zone drag or a drag: no click selection
  std::optional<ColorRef> MenuColor;
  QCheckBox* Lock = nullptr;
  int Focused = 1;
};
