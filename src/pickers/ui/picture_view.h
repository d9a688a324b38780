#pragma once

#include "support/ui/accessible_cells.h"

#include <QImage>
#include <QWidget>

/// Shows a picture unscaled at its top-left corner and reports the pointer in picture pixels; what a press
/// or a drag means is decided by the window that owns it (the disk and the honeycomb of the Color Picker
/// dialog, the magnifier of the screen picker).
///
/// A picture made at the screen's device pixel ratio (its own ratio set) is shown one device pixel for one
/// of its pixels. When the view is painted at another ratio than before (a move to a screen of another
/// density), it reports RatioChanged first, so the owner can make the picture again for that ratio;
/// positions stay in logical picture pixels.
///
/// A view its owner makes focusable draws a focus frame while it has the focus. For assistive technology
/// it is a picture unless its owner gives it another role and a value (the disk is a color chooser whose
/// value is the color it shows).
class PictureView : public QWidget, public AccessibleValueSource
{
  Q_OBJECT

public:
  PictureView(const QString& name, QSize size, QWidget* parent = nullptr);

  const QImage& Picture() const { return Image; }
  /// Takes the picture and repaints; pictures are shared, so this does not copy pixels.
  void SetPicture(const QImage& picture);
  /// The picture to draw into in place (no copy while nothing else shares it); schedules a repaint.
  QImage& EditPicture();
  /// Device pixels per logical pixel the view was last painted at (at first, its screen's).
  double Ratio() const { return PaintedRatio; }

  /// What assistive technology is told the view is and shows; a changed value is announced.
  void SetAccessibleRole(QAccessible::Role role) { Role = role; }
  void SetAccessibleValue(const QString& value);

  QAccessible::Role AccessibleRole() const override { return Role; }
  QString AccessibleValueText() const override { return ValueText; }

signals:
  /// Painting found a ratio other than Ratio(); a picture set from here is shown at once.
  void RatioChanged(double ratio);
  void Pressed(Qt::MouseButton button, QPoint pos);
  void Moved(Qt::MouseButtons buttons, QPoint pos);
  void Released(Qt::MouseButton button, QPoint pos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  QImage Image;
  double PaintedRatio = 1.0;
  bool Painting = false;
  QAccessible::Role Role = QAccessible::Graphic;
  QString ValueText;
};
