#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

/// The program's own icon set, compiled in from resources/icons.qrc. `name` is the base name of an
/// icon, for example "copy", "screen-picker" or "pigmentra" (the application icon). Each icon carries
/// its 16-pixel (menus) and 24-pixel (toolbars) drawings, both with their 2x versions; the application
/// icon carries every size from 16 to 256 pixels. An unknown name gives a null icon.
QIcon ProgramIcon(const QString& name);

/// Makes the icons available under ":/icons/" (for style sheets that name them). ProgramIcon does it too.
void RegisterProgramIcons();

/// The names ProgramIcon knows, sorted.
QStringList ProgramIconNames();
