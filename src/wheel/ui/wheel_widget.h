#pragma once

#include "color/color_types.h"
#include "wheel/scheme_colors.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;

/// The color wheel `PaintBox`: shows the wheel picture unscaled, keeps the colors it drew so a click, a
/// drag or a right click takes exactly the color under the pointer, and carries the "Lock" box that
/// freezes the picture. It reports what the user did; the main window decides what it means.
///
/// Mouse handling:
/// - Left click on a segment or quadrant: ColorClicked(color). Dead zones and the white disc: nothing.
/// - Left press and a move past QApplication::startDragDistance(): a color drag with the color under the
///   press point. Qt's own drag distance replaces the old fixed 50-pixel threshold, so the drag feels the
///   same as every other drag on the desktop. A press in a dead zone starts no drag; a press outside the
///   rings drags the color of the previous drag (DragColor), as it always has. A press that became a
///   drag never selects.
/// - Right (or middle) press on a segment or quadrant, then release: ContextMenuRequested(color, where).
///   The main window arms its copy color and opens its menu.
class WheelWidget : public QWidget
{
  Q_OBJECT

public:
  /// Starts a color drag; the default is StartColorDrag. Tests put a recorder here, because a real drag
  /// runs its own event loop.
  using DragStarter = std::function<void(QWidget* source, ColorRef color)>;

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
  /// The color of the last drag from the wheel (0 before any); a drag begun outside the rings carries it.
  ColorRef DragColor() const { return CarriedColor; }
  /// Lets the main window record the colors dragged from its swatches too, so it has one DragColor.
  void SetDragColor(ColorRef color) { CarriedColor = color; }
  /// True while a drag from the wheel is in progress.
  bool WheelDragActive() const { return DragInProgress; }

  bool IsLocked() const;
  QCheckBox* LockBox() const { return Lock; }
  /// The picture as last drawn (null before the first drawing).
  const QImage& Picture() const { return WheelImage; }

  void SetDragStarter(DragStarter starter) { StartDrag = std::move(starter); }

signals:
  void ColorClicked(ColorRef color);
  void ContextMenuRequested(ColorRef color, QPoint globalPos);
  /// Emitted just before a drag from the wheel begins, with the color it carries.
  void DragStarting(ColorRef color);
  /// Emitted when that drag has been dropped or cancelled.
  void DragFinished();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void BeginDrag();

  QImage WheelImage;
  SchemeColorArray DrawnColors{};
  int Scheme = SchemeNone;
  QPoint MousePos;
  QPoint PressPos;
  ColorRef CarriedColor = 0;
  bool DragInProgress = false;
  bool LeftHeld = false;
  bool PressSpent = false; ///< the left press ended in a dead zone drag or a drag: no click selection
  std::optional<ColorRef> MenuColor;
  QCheckBox* Lock = nullptr;
  DragStarter StartDrag;
};
