#pragma once

#include <functional>

class QWidget;

/// Runs `work` once, in the event loop, right after `window` has been painted for the first time, so
/// what the user sees first is not held up by it; or after `latestMs` milliseconds when the window has
/// not been painted by then (a start in the tray, or straight into the screen picker). Nothing runs
/// when the window is destroyed first.
void RunAfterFirstPaint(QWidget* window, int latestMs, std::function<void()> work);

/// Hands the memory the start-up freed back to the system where the C library keeps it (glibc keeps
/// freed blocks for reuse); elsewhere it does nothing.
void ReleaseFreedMemory();
