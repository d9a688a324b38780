#include "color/ui/color_swatch.h"

#include "color/color_mime.h"
#include "color/color_names.h"
#include "color/color_text.h"
#include "color/ui/swatch_strip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(const QString& name, QWidget* parent) : QWidget(parent)
{
  setObjectName(name);
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Tab reaches it; a click takes its color without taking the focus from where the user types.
  setFocusPolicy(Qt::TabFocus);
  InstallOwnAccessibleFactory();
}

void ColorSwatch::SetColor(ColorRef color)
{
  if (color == FillColor)
    return;
  FillColor = color;
  update();
  // The color is the swatch's description (and its name where it has no other): a reader hears the new
  // one. The name is made only when the reader asks for it.
  if (QAccessible::isActive()) {
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    if (accessibleName().isEmpty()) {
      QAccessibleEvent name(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&name);
    }
  }
}

void ColorSwatch::Activate()
{
  emit Clicked(Qt::LeftButton);
}

void ColorSwatch::RequestMenuFromKeyboard()
{
  emit ContextMenuRequested(mapToGlobal(rect().center()));
}

void ColorSwatch::SetShowsFocusCell(bool shows)
{
  if (shows == FocusCell)
    return;
  FocusCell = shows;
  update();
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
    Activate();
    return;
  }
  if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
    RequestMenuFromKeyboard();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The right button opens the menu from its release (mouseReleaseEvent); here only the keyboard's menu key.
void ColorSwatch::contextMenuEvent(QContextMenuEvent* event)
{
  if (event->reason() != QContextMenuEvent::Keyboard) {
    event->ignore();
    return;
  }
  RequestMenuFromKeyboard();
}

void ColorSwatch::focusInEvent(QFocusEvent* event)
{
  update();
  QWidget::focusInEvent(event);
}

void ColorSwatch::focusOutEvent(QFocusEvent* event)
{
  update();
  QWidget::focusOutEvent(event);
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(FillColor), GreenOf(FillColor), BlueOf(FillColor)));
  // The frame is one logical pixel of each edge, filled rather than stroked: a stroked one-pixel pen is
  // centred on the edge and smears over the neighbouring device pixels on a high-density screen.
  const QColor frame = palette().color(QPalette::Mid);
  const int width = rect().width();
  const int height = rect().height();
  painter.fillRect(0, 0, width, 1, frame);
  painter.fillRect(0, height - 1, width, 1, frame);
  painter.fillRect(0, 0, 1, height, frame);
  painter.fillRect(width - 1, 0, 1, height, frame);

  // The focus ring lies inside the frame, in the highlight color with a line of the other of black and
  // white inside it, so it shows on every fill.
  if (hasFocus() || FocusCell) {
    const QColor ring = palette().color(QPalette::Highlight);
    const int brightness =
        (RedOf(FillColor) * 299 + GreenOf(FillColor) * 587 + BlueOf(FillColor) * 114) / 1000;
    const QColor inner = brightness < 128 ? QColor(Qt::white) : QColor(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    for (int edge = 0; edge < 2; ++edge) {
      const QRect band = outer.adjusted(edge, edge, -edge, -edge);
      const QColor color = edge == 0 ? ring : inner;
      painter.fillRect(band.left(), band.top(), band.width(), 1, color);
      painter.fillRect(band.left(), band.bottom(), band.width(), 1, color);
      painter.fillRect(band.left(), band.top(), 1, band.height(), color);
      painter.fillRect(band.right(), band.top(), 1, band.height(), color);
    }
  }
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  LeftPressed = true;
  PressPoint = event->position().toPoint();
}

void ColorSwatch::mouseMoveEvent(QMouseEvent* event)
{
  emit PointerMoved();
  if (!LeftPressed || !(event->buttons() & Qt::LeftButton))
    return;
  if ((event->position().toPoint() - PressPoint).manhattanLength() < QApplication::startDragDistance())
    return;
  // The drag runs to its end inside this signal and swallows the release: the press is spent.
  LeftPressed = false;
  emit DragRequested(FillColor);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
  switch (event->button()) {
  case Qt::LeftButton:
    if (!LeftPressed)
      return;
    LeftPressed = false;
    emit Clicked(Qt::LeftButton);
    return;
  case Qt::MiddleButton:
    emit Clicked(Qt::MiddleButton);
    return;
  case Qt::RightButton:
    emit ContextMenuRequested(event->globalPosition().toPoint());
    return;
  default:
    return;
  }
}

void ColorSwatch::SetAcceptsColorDrops(bool accepts)
{
  setAcceptDrops(accepts);
}

// Every color drag carries its color as data, so drops from other programs are read the same way and
// a drag that carries no color (a text dragged out of a field) is refused.
void ColorSwatch::dragEnterEvent(QDragEnterEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ColorSwatch::dragMoveEvent(QDragMoveEvent* event)
{
  if (ColorFromMimeData(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void ColorSwatch::dropEvent(QDropEvent* event)
{
  const auto color = ColorFromMimeData(event->mimeData());
  if (!color)
    return;
  event->acceptProposedAction();
  emit ColorDropped(*color);
}

// What a screen reader sees: a button named by what it is (a list item when it is a strip's), with its
// color's name and hex value as value and description; pressing it is a click, its menu the right
// click's.
QAccessible::Role ColorSwatch::AccessibleRole() const
{
  return qobject_cast<SwatchStrip*>(parentWidget()) != nullptr ? QAccessible::ListItem : QAccessible::Button;
}

QString ColorSwatch::AccessibleValueText() const
{
  return ColorNameText(ColorRefToRgb(FillColor));
}

QString ColorSwatch::AccessibleFallbackName() const
{
  return ColorNamePhrase(ColorRefToRgb(FillColor));
}

QStringList ColorSwatch::AccessibleKeysFor(const QString& action) const
{
  if (action == QAccessibleActionInterface::pressAction())
    return {QStringLiteral("Return"), QStringLiteral("Space")};
  if (action == QAccessibleActionInterface::showMenuAction())
    return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
  return {};
}

void ColorSwatch::AccessibleAdjustState(QAccessible::State& state) const
{
  // In a strip the strip has the focus and its focus cell is the one selected.
  const auto* strip = qobject_cast<SwatchStrip*>(parentWidget());
  if (strip == nullptr)
    return;
  state.focusable = strip->isEnabled();
  state.selectable = true;
  const bool current =
      strip->Count() > 0 && strip->FocusCell() >= 0 && strip->Swatch(strip->FocusCell()) == this;
  state.focused = current && strip->hasFocus();
  state.selected = current;
}
