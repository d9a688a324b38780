#pragma once

#include <QString>
#include <QUrl>
#include <functional>

/// Opens a local file or a web address with the desktop's default program; true when it was handed
/// over. The default is QDesktopServices::openUrl; tests put a recorder in its place.
using UrlOpener = std::function<bool(const QUrl&)>;

/// The opener used by OpenHelp and OpenHomePage.
UrlOpener DefaultUrlOpener();

/// The compiled help, opened when it lies in the program's folder.
inline constexpr const char* HelpChmFileName = "Pigmentra Pro Help.chm";
/// The help shipped with the program: a web page in the folder "help" beside the program.
inline constexpr const char* HelpHtmlFileName = "Pigmentra Pro Help.html";
inline constexpr const char* HelpFolderName = "help";

/// The help file that OpenHelp would open for `programFolder`: "Pigmentra Pro Help.chm" there when
/// present, else "help/Pigmentra Pro Help.html" there, else "Pigmentra Pro Help.html" there; empty when
/// there is none.
QString FindHelpFile(const QString& programFolder);

/// Help > "Pigmentra Pro Help" (F1). A missing file, or a failure to open it, does nothing visible.
/// Returns true when a file was handed to the opener and it accepted it.
bool OpenHelp(const QString& programFolder, const UrlOpener& opener = DefaultUrlOpener());

/// The maker's home page (the build setting PIGMENTRA_HOME_PAGE).
QUrl HomePageUrl();

/// Help > "Visit Our Website" and the tray's home-page entry. Failures are ignored.
bool OpenHomePage(const UrlOpener& opener = DefaultUrlOpener());
