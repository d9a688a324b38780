#pragma once

#include <QImage>
#include <QWidget>

/// Shows a picture unscaled at its top-left corner and reports the pointer in picture pixels; what a press
/// or a drag means is decided by the window that owns it (the disk and the honeycomb of the Color Picker
/// dialog, the magnifier of the screen picker).
class PictureView : public QWidget
{
  Q_OBJECT

public:
  PictureView(const QString& name, QSize size, QWidget* parent = nullptr);

  const QImage& Picture() const { return Image; }
  /// Takes the picture and repaints; pictures are shared, so this does not copy pixels.
  void SetPicture(const QImage& picture);
  /// The picture to draw into in place (no copy while nothing else shares it); schedules a repaint.
  QImage& EditPicture();

signals:
  void Pressed(Qt::MouseButton button, QPoint pos);
  void Moved(Qt::MouseButtons buttons, QPoint pos);
  void Released(Qt::MouseButton button, QPoint pos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage Image;
};
