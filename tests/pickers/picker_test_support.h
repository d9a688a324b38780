#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse input for the pickers' widget tests: events with exact (also fractional) positions and the
// buttons held, sent straight to the widget as the window system would deliver them.

inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
  QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void PressAt(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
  SendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

inline void MoveTo(QWidget* widget, QPointF pos, Qt::MouseButtons buttons = Qt::NoButton)
{
  SendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void ReleaseAt(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
  SendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void ClickAt(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
  PressAt(widget, pos, button);
  ReleaseAt(widget, pos, button);
}
