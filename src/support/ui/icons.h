#pragma once

#include <QIcon>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>

/// The program's own icon set, compiled in from resources/icons.qrc. `name` is the base name of an
/// icon, for example "copy", "screen-picker" or "pigmentra" (the application icon). Each icon carries
/// its 16-pixel (menus) and 24-pixel (toolbars) drawings, both with their 2x versions; the application
/// icon carries every size from 16 to 256 pixels. An unknown name gives a null icon.
QIcon ProgramIcon(const QString& name);

/// The application icon windows and the tray show: the sizes up to 128 pixels. Window managers take their
/// pictures from it (X11 sends every size to the server), and larger ones come from the installed icon
/// theme through the desktop entry, so the 256-pixel drawing is not decoded for every start.
QIcon ProgramWindowIcon();

/// Makes the icons available under ":/icons/" (for style sheets that name them). ProgramIcon does it too.
void RegisterProgramIcons();

/// The names ProgramIcon knows, sorted.
QStringList ProgramIconNames();

/// An icon drawn by the program at 16 and 32 pixels: draw paints on a transparent, antialiased square
/// in units of a sixteenth of its side.
QIcon DrawnIcon(const std::function<void(QPainter& painter, qreal unit)>& draw);
