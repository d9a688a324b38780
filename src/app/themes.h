#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>

class QActionGroup;
class QApplication;
class QMenu;
class QTabWidget;

/// The theme names of View > Theme in menu order: "Default" first, the others sorted by name.
QStringList ThemeNames();

/// True for exactly the names of ThemeNames() (case-sensitive, as they are stored in the settings).
bool IsKnownTheme(const QString& name);

/// The theme that a stored name stands for: the name itself when known, otherwise "Default".
QString CanonicalThemeName(const QString& name);

/// Restyles the whole application: Fusion style, the theme's palette and style sheet. "Default" is the
/// plain Fusion look (its standard palette, no style sheet). An unknown name applies "Default".
/// Returns the name of the theme now in force, which is what the settings store.
QString ApplyTheme(QApplication& application, const QString& name);

/// The palette a theme puts on the application (Fusion's standard palette for "Default").
QPalette ThemePalette(const QString& name);

/// The style sheet a theme puts on the application (empty for "Default").
QString ThemeStyleSheet(const QString& name);

/// Background of the channel editors' tab control under a theme. "Default" takes the button-face color
/// and "Monai" and "Stripes" the window color of `palette` (the application palette after ApplyTheme);
/// the others are fixed colors.
QColor ChannelTabBackground(const QString& name, const QPalette& palette);

/// Paints the pages of `tabs` with `color`. Done through each page's palette with an auto-filled
/// background, which the application style sheets leave alone.
void ApplyChannelTabBackground(QTabWidget* tabs, const QColor& color);

/// Fills `menu` with one checkable entry per theme in one exclusive group (objectNames "mnTheme" + name,
/// for example "mnThemeDefault"), checks `current` (or "Default" when unknown) and calls `chosen` with
/// the theme's name when the user picks an entry. The group is owned by `menu`.
QActionGroup* BuildThemeMenu(QMenu* menu, const QString& current, std::function<void(const QString&)> chosen);

/// Checks the entry of `name` (or of "Default" when unknown) without calling the menu's callback.
void CheckThemeEntry(QActionGroup* group, const QString& name);
