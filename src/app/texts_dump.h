#pragma once

#include <QString>

class QMainWindow;

/// For tests of the shown language: once the event loop runs, writes to `file` (UTF-8, one per line)
/// "menu <title>" for each menu of the window's menu bar and "button <text>" for each standard button of
/// a Yes/No/Cancel message box as Qt would show it, then quits the application. Set through the
/// environment variable PIGMENTRA_TEXTS_DUMP, so a test reads the texts of the real program.
void DumpShownTexts(QMainWindow& window, const QString& file);
