#pragma once

#include "pickers/screen_grabber.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

/// What the screen picker asks the X server itself, where Qt's own reports are too coarse or come too
/// late: whether a window has really left the screen, and where the pointer is in device pixels. Off X11
/// every question is answered with nothing, and the callers go by Qt's reports.
namespace X11WindowSystem {

/// True when the program talks to an X server.
bool Available();

/// Whether the window `window` is still on the screen: its top-level window (under a window manager, the
/// frame around it) is viewable. Every request sent before, the window's own unmap included, has been
/// handled by the server when this answers. Nothing off X11 or when the server cannot tell.
std::optional<bool> IsOnScreen(WId window);

/// The pointer's position relative to the top-left corner of `window`, in device pixels, as the server
/// has it now. Nothing off X11, or when the pointer is on another screen of the server.
std::optional<QPoint> PointerIn(WId window);

/// Moves the pointer to `position`, device pixels from the top-left corner of `window`. False off X11.
bool WarpPointer(WId window, QPoint position);

/// A copy of the screen's pixels in `area` (device pixels from the top-left corner of the X screen) in
/// one request, as Format_RGB32. A null image off X11, on a screen whose pixels are not 8 bits of red,
/// green and blue in 32-bit words, or when the server refuses.
QImage CopyScreen(QRect area);

} // namespace X11WindowSystem

/// The real desktop, copied straight from the X server where the program runs on X11 (Qt's own copy
/// goes through a server-side pixmap and a conversion, several times slower for a full screen), else as
/// QtScreenGrabber copies it.
class X11ScreenGrabber : public QtScreenGrabber
{
protected:
  QImage GrabScreen(QScreen* screen) override;
};
