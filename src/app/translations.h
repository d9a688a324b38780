#pragma once

#include <QStringList>

/// Installs the program's translation for the first of `uiLanguages` (as QLocale::uiLanguages() gives
/// them, most preferred first) that the program has one for, together with Qt's own translation of its
/// standard texts (buttons, file dialogs) for the same language. English comes first in the program, so
/// when English or the C locale is preferred before any translated language nothing is loaded at all.
/// The translators belong to the application. Returns the language installed ("de"), or an empty string.
QString InstallTranslations(const QStringList& uiLanguages);

/// Installs the compiled translation in `file` (a .qm file or resource) for the program's own texts
/// and, when `qtLanguage` is given, Qt's translation for that language. False when `file` cannot be
/// loaded. Tests use it for the pseudo-locale.
bool InstallTranslationFile(const QString& file, const QString& qtLanguage = {});
