#pragma once

/// What one window may ask of the program's windows without holding another window: the main window
/// implements it, and the windows it makes receive it. Each call shows the window in front, made at
/// first use, without moving the keyboard focus away from where the user works.
class WindowShell
{
public:
  virtual ~WindowShell() = default;

  /// Shows the web template window.
  virtual void ShowTemplateWindow() = 0;
  /// Shows the Favorites panel (docked or floating, as the user left it).
  virtual void ShowFavorites() = 0;

protected:
  WindowShell() = default;
  WindowShell(const WindowShell&) = default;
  WindowShell& operator=(const WindowShell&) = default;
};
