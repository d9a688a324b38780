#pragma once

// Drops in tests arrive as they do from a real drag: the target sees the drag enter, move and drop,
// carrying exactly what the program's own color drags carry.

#include "color/color_mime.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <memory>

namespace TestDrops {

/// Whether target takes a drag of mimeData entering at point (its own coordinates).
inline bool DragEnters(QWidget* target, QPoint point, const QMimeData& mimeData,
                       Qt::DropActions actions = Qt::CopyAction)
{
  QDragEnterEvent enter(point, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
  enter.setAccepted(false);
  QApplication::sendEvent(target, &enter);
  return enter.isAccepted();
}

/// Drags mimeData into target at point and drops it there; false when the target refused it at any
/// step. As in a real drag, the move starts out as the entry left it, so a target without a move
/// handler of its own keeps what it said on entry.
inline bool DragAndDrop(QWidget* target, QPoint point, const QMimeData& mimeData,
                        Qt::DropActions actions = Qt::CopyAction)
{
  if (!DragEnters(target, point, mimeData, actions))
    return false;
  QDragMoveEvent move(point, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
  move.setAccepted(true);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted())
    return false;
  QDropEvent drop(QPointF(point), actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
  drop.setAccepted(false);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

/// Drops color on target at point as a color drag of this program carries it.
inline bool DropColor(QWidget* target, QPoint point, ColorRef color, Qt::DropActions actions = Qt::CopyAction)
{
  const std::unique_ptr<QMimeData> mimeData(CreateColorMimeData(color));
  return DragAndDrop(target, point, *mimeData, actions);
}

/// Drops text on target at point, as another program drags a color it holds as text.
inline bool DropText(QWidget* target, QPoint point, const QString& text)
{
  QMimeData mimeData;
  mimeData.setText(text);
  return DragAndDrop(target, point, mimeData);
}

} // namespace TestDrops
