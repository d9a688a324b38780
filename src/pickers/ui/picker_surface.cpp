#include "pickers/ui/picker_surface.h"

#include "pickers/ui/x11_window_system.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <optional>

// On X11 the surface goes straight to the server rather than through the window manager: a manager
// would first wrap it in a frame of its own and only then let it show, which takes as long as the copy
// of the screen itself, and a shortcut to the picker should feel instant. The surface covers the screen
// and holds the keyboard while it is up, so there is nothing for a manager to do with it.
PickerSurface::PickerSurface(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint)
{
  InstallOwnAccessibleFactory();
  setObjectName(QStringLiteral("imageScreen"));
  setWindowTitle(tr("Screen Color Picker"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  // Wayland hands out pointer positions with fractions of a logical pixel, so they are exact already.
  FractionalPositions = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  setAccessibleName(tr("Screen color picker"));
  setAccessibleDescription(tr("Arrow keys move the pointer by one pixel, Enter or Space picks the color "
                              "under it, Escape cancels"));
}

void PickerSurface::SetPhotograph(ScreenPhotograph photograph)
{
  Shot = std::move(photograph);
  update();
}

void PickerSurface::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  // The photograph carries its device pixel ratio, so it is drawn one device pixel for one screen
  // pixel, exactly as the screen looked.
  const QRect exposed = event->rect();
  const double ratio = Shot.DevicePixelRatio > 0 ? Shot.DevicePixelRatio : 1.0;
  const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                      exposed.height() * ratio);
  painter.fillRect(exposed, Qt::black);
  painter.drawImage(QRectF(exposed), Shot.Picture, source);
}

std::pair<QPointF, bool> PickerSurface::Locate(QPointF position) const
{
  const double ratio = Shot.DevicePixelRatio > 0 ? Shot.DevicePixelRatio : 1.0;
  if (ratio == 1.0 || FractionalPositions)
    return {position, true};
  // Qt's X11 platform rounds the pointer to whole logical pixels, so on a screen scaled by 2 only every
  // second device pixel would be reached: the server is asked where the pointer is, in device pixels.
  // Its answer is for this moment; a pointer that has moved on since the event is taken where the event
  // says, as well as that can tell.
  if (const std::optional<QPoint> device = X11WindowSystem::PointerIn(internalWinId())) {
    const QPointF exact = QPointF(*device) / ratio;
    if (std::abs(exact.x() - position.x()) <= 1.0 && std::abs(exact.y() - position.y()) <= 1.0)
      return {exact, true};
  }
  return {position, false};
}

void PickerSurface::mouseMoveEvent(QMouseEvent* event)
{
  const auto [position, exact] = Locate(event->position());
  emit PointerMoved(position, exact);
}

void PickerSurface::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  const auto [position, exact] = Locate(event->position());
  emit Clicked(position, exact);
}

void PickerSurface::keyPressEvent(QKeyEvent* event)
{
  // Alt+F4 closes a window wherever a window manager handles it; the surface holds the keyboard and no
  // manager sees it, so the close is taken here and ends the picker as Esc does.
  if ((event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) ||
      event->matches(QKeySequence::Close)) {
    emit EscapePressed();
    return;
  }
  switch (event->key()) {
  case Qt::Key_Escape:
    emit EscapePressed();
    break;
  case Qt::Key_Left:
    emit NudgeRequested(QPoint(-1, 0));
    break;
  case Qt::Key_Right:
    emit NudgeRequested(QPoint(1, 0));
    break;
  case Qt::Key_Up:
    emit NudgeRequested(QPoint(0, -1));
    break;
  case Qt::Key_Down:
    emit NudgeRequested(QPoint(0, 1));
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    emit PickRequested();
    break;
  default:
    // Every other key is ignored while the picker covers the screen.
    event->accept();
  }
}

void PickerSurface::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  emit Hidden();
}
