#pragma once

#include "color/color_types.h"
#include "webtemplate/template_colors.h"

#include <QString>
#include <QWidget>

/// One of the twelve colored parts of the template window's page mock-up: an area (a rectangle with a
/// one-pixel black outline, filled with its color) or a text (drawn in its color over a transparent
/// background, so the area beneath shows through). Takes color drops and reports mouse releases; what
/// they mean is the window's business. From the keyboard, Space or Enter acts as a left click and the
/// menu key as a right click, so every role can be reached without a mouse.
class TemplateRoleControl : public QWidget
{
  Q_OBJECT

public:
  /// An area control; role must be one of THeader..TFooter.
  TemplateRoleControl(TemplateRole role, const QString& description, QWidget* parent);
  /// A text control showing caption in font, sized to the text.
  TemplateRoleControl(TemplateRole role, const QString& description, const QString& caption,
                      const QFont& font, QWidget* parent);

  TemplateRole Role() const { return RoleValue; }
  ColorRef Color() const { return ColorValue; }
  void SetColor(ColorRef color);
  /// color is the role's color (the tool tip names it); shown is what is drawn, which differs while the
  /// page is previewed as a color-blind visitor sees it.
  void SetColor(ColorRef color, ColorRef shown);
  /// The color drawn.
  ColorRef ShownColor() const { return ShownColorValue; }
  /// A further line for the tool tip (a text's contrast over its area); "" for none.
  void SetToolTipNote(const QString& note);
  /// The text a text control shows; empty for an area.
  const QString& Caption() const { return CaptionText; }

  QSize sizeHint() const override;

signals:
  /// A color drag was dropped here, carrying color.
  void ColorDropped(TemplateRole role, ColorRef color);
  /// A mouse button that was pressed here was released over the control, at globalPosition.
  void Released(TemplateRole role, Qt::MouseButton button, QPoint globalPosition);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void UpdateToolTip();

  TemplateRole RoleValue;
  QString Description;
  QString CaptionText;
  QString ToolTipNote;
  ColorRef ColorValue = 0;
  ColorRef ShownColorValue = 0;
  Qt::MouseButtons PressedButtons;
};
