#pragma once

#include <QPoint>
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

} // namespace X11WindowSystem
