#pragma once

#include "color/color_types.h"

#include <QImage>
#include <QObject>
#include <QString>

/// What the desktop answered when the picker asked it instead of copying the screen itself.
struct DesktopPickAnswer
{
  enum class Kind
  {
    Picture,     ///< a picture of the whole desktop in Picture: the picker shows it and the user picks
    Color,       ///< the desktop's own picker chose Color: it becomes the main color as it is
    Cancelled,   ///< the user said no (or pressed Esc in the desktop's picker): nothing changes
    Unavailable, ///< there is nothing to ask: Message names what is missing
    Failed,      ///< the desktop was asked and could not help: Message says why
    TimedOut,    ///< the desktop never answered: Message says so
  };
  Kind What = Kind::Unavailable;
  QImage Picture;
  ColorRef Color = 0;
  QString Message;
};

/// Asks the desktop for what a program may not take itself on some desktops (Wayland): a picture of the
/// screen or, failing that, a color chosen with the desktop's own picker. The answer comes later, once,
/// through Answered; the event loop keeps running meanwhile.
class DesktopPicker : public QObject
{
  Q_OBJECT

public:
  using QObject::QObject;

  /// Starts asking. A request still running is abandoned first.
  virtual void Begin() = 0;
  /// Stops waiting for the request running (if any); no answer follows for it.
  virtual void Abandon() = 0;

signals:
  void Answered(const DesktopPickAnswer& answer);
};

Q_DECLARE_METATYPE(DesktopPickAnswer)
