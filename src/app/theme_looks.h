#pragma once

#include <array>

/// The colors one theme is made of. The palette roles give Fusion its look; the chrome colors fill the
/// shared style sheet template, so every theme styles the same set of controls the same way and only
/// differs in color and in a few additions of its own.
struct ThemeLook
{
  const char* Name;
  // Palette.
  const char* Window;
  const char* Base;
  const char* Text;
  const char* Button;
  const char* Highlight;
  const char* HighlightedText;
  const char* Disabled;
  // Menu bar, toolbars and status bar.
  const char* BarTop;
  const char* BarBottom;
  const char* BarBorder;
  const char* StatusTop;
  const char* StatusBottom;
  // Menus.
  const char* MenuBackground;
  const char* MenuBorder;
  const char* MenuSeparator;
  // Hovered and pressed items (menu entries, tool buttons, tabs).
  const char* HoverTop;
  const char* HoverBottom;
  const char* HoverBorder;
  const char* HoverText;
  const char* PressedFill;
  // Push buttons.
  const char* ButtonTop;
  const char* ButtonBottom;
  const char* ButtonBorder;
  // Tabs, dock titles, frames.
  const char* TabTop;
  const char* TabBottom;
  const char* TabSelected;
  const char* DockTitle;
  const char* FrameBorder;
  const char* Accent;
  const char* ToolTip;
  // Dark themes let the style draw the drop-down arrows in their light text color: the arrow picture of
  // the icon set is dark.
  bool Dark;
  // Rules of this theme alone, appended after the template so they win.
  const char* Extra;
};

/// The six looks besides "Default", in menu order ("Default" first, the others by name).
const std::array<ThemeLook, 6>& ThemeLooks();
