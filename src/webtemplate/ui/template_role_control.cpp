#include "webtemplate/ui/template_role_control.h"

#include "color/color_mime.h"
#include "color/color_text.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

QColor ToQColor(ColorRef color)
{
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace

TemplateRoleControl::TemplateRoleControl(TemplateRole role, const QString& description, QWidget* parent)
    : QWidget(parent), RoleValue(role), Description(description)
{
  setAcceptDrops(true);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(description);
  UpdateToolTip();
}

TemplateRoleControl::TemplateRoleControl(TemplateRole role, const QString& description,
                                         const QString& caption, const QFont& font, QWidget* parent)
    : TemplateRoleControl(role, description, parent)
{
  CaptionText = caption;
  setFont(font);
  // No background is painted (a plain widget fills none), so the area beneath shows through the text.
  setAccessibleName(caption);
  resize(sizeHint());
}

void TemplateRoleControl::SetColor(ColorRef color)
{
  SetColor(color, color);
}

void TemplateRoleControl::SetColor(ColorRef color, ColorRef shown)
{
  if (ShownColorValue != shown) {
    ShownColorValue = shown;
    update();
  }
  if (ColorValue == color)
    return;
  ColorValue = color;
  UpdateToolTip();
}

QSize TemplateRoleControl::sizeHint() const
{
  if (CaptionText.isEmpty())
    return QWidget::sizeHint();
  const QFontMetrics metrics(font());
  return QSize(metrics.horizontalAdvance(CaptionText), metrics.height());
}

void TemplateRoleControl::paintEvent(QPaintEvent* /*event*/)
{
  QPainter painter(this);
  if (CaptionText.isEmpty()) {
    // The outline is part of the rectangle, like the one-pixel pen of a shape: fill inside, frame on the
    // edge.
    painter.fillRect(rect(), ToQColor(ShownColorValue));
    // Filled one logical pixel wide, so the outline stays on whole device pixels at every screen density.
    const int width = rect().width();
    const int height = rect().height();
    painter.fillRect(0, 0, width, 1, Qt::black);
    painter.fillRect(0, height - 1, width, 1, Qt::black);
    painter.fillRect(0, 0, 1, height, Qt::black);
    painter.fillRect(width - 1, 0, 1, height, Qt::black);
    return;
  }
  painter.setPen(ToQColor(ShownColorValue));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, CaptionText);
}

void TemplateRoleControl::mousePressEvent(QMouseEvent* event)
{
  PressedButtons |= event->button();
  event->accept();
}

void TemplateRoleControl::mouseReleaseEvent(QMouseEvent* event)
{
  const Qt::MouseButton button = event->button();
  const bool pressedHere = PressedButtons.testFlag(button);
  PressedButtons &= ~Qt::MouseButtons(button);
  event->accept();
  // A release away from the control (the press moved off it) does nothing, as with a button.
  if (pressedHere && rect().contains(event->position().toPoint()))
    emit Released(RoleValue, button, event->globalPosition().toPoint());
}

void TemplateRoleControl::dragEnterEvent(QDragEnterEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TemplateRoleControl::dragMoveEvent(QDragMoveEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TemplateRoleControl::dropEvent(QDropEvent* event)
{
  const std::optional<ColorRef> color = ColorFromMimeData(event->mimeData());
  if (!color) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit ColorDropped(RoleValue, *color);
}

void TemplateRoleControl::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    event->accept();
    emit Released(RoleValue, Qt::LeftButton, mapToGlobal(rect().center()));
    return;
  default:
    QWidget::keyPressEvent(event);
  }
}

void TemplateRoleControl::contextMenuEvent(QContextMenuEvent* event)
{
  event->accept();
  // The mouse's right button is handled on its release; only the keyboard's menu request comes here.
  if (event->reason() == QContextMenuEvent::Keyboard)
    emit Released(RoleValue, Qt::RightButton, mapToGlobal(rect().center()));
}

void TemplateRoleControl::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
}

void TemplateRoleControl::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

void TemplateRoleControl::SetToolTipNote(const QString& note)
{
  if (ToolTipNote == note)
    return;
  ToolTipNote = note;
  UpdateToolTip();
}

void TemplateRoleControl::UpdateToolTip()
{
  QString tip = QStringLiteral("%1: %2").arg(Description, HashHexColorText(ColorValue & 0xFFFFFFu));
  if (!ToolTipNote.isEmpty())
    tip += u'\n' + ToolTipNote;
  setToolTip(tip);
}
