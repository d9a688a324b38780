// Reads back what the program stored at its end, the way its next start reads it, and says whether it
// still reads:
//   soak_check_files SETTINGS_FILE DATA_FOLDER
// The settings file must exist, hold the program's key, and its history must load; the favorites file
// FavData.tvd in DATA_FOLDER must exist and read to its end; the copy format files there, where they
// exist, must not be refused; the project the settings record, where one is recorded and exists, must
// read to its end. Prints one line per file; exit status 0 when every file reads, 1 otherwise.
// Nothing is written: the settings are read from a copy.
#include "copyformat/copy_format_list.h"
#include "favorites/favorites_file.h"
#include "history/history_list.h"
#include "history/history_storage.h"
#include "settings/main_settings.h"
#include "settings/registry_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

int Faults = 0;

void Report(bool ok, const QString& what, const QString& detail = QString())
{
  if (!ok)
    ++Faults;
  const QString line =
      QStringLiteral("%1: %2%3\n")
          .arg(ok ? QStringLiteral("reads") : QStringLiteral("DOES NOT READ"), what,
               detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')'));
  std::fputs(line.toLocal8Bit().constData(), stdout);
}

/// The project recorded in the settings, or "" when none is.
QString CheckSettings(const QString& settingsPath)
{
  if (!QFileInfo(settingsPath).isFile()) {
    Report(false, settingsPath, QStringLiteral("missing"));
    return {};
  }
  QTemporaryDir copyFolder;
  const QString copyPath = copyFolder.filePath(QStringLiteral("settings.conf"));
  if (!copyFolder.isValid() || !QFile::copy(settingsPath, copyPath)) {
    Report(false, settingsPath, QStringLiteral("cannot be copied to be read"));
    return {};
  }
  RegistryStore store(copyPath);
  if (store.Status() != QSettings::NoError) {
    Report(false, settingsPath, QStringLiteral("the settings format is broken"));
    return {};
  }
  const MainSettingsRead read = ReadMainSettings(store);
  if (!read.KeyFound) {
    Report(false, settingsPath, QStringLiteral("holds none of the program's settings"));
    return {};
  }
  HistoryList history;
  if (!LoadHistory(store, history)) {
    Report(false, settingsPath, QStringLiteral("the history does not load"));
    return read.Values.Project;
  }
  Report(true, settingsPath, QStringLiteral("%1 history entries").arg(history.Count()));
  return read.Values.Project;
}

void CheckFavoritesStream(const QString& path, const QString& what)
{
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesFile(path, colors, templates);
  Report(result.Ok, path, result.Ok ? what : result.ErrorText);
}

void CheckCopyFormats(const QString& dataFolder)
{
  const QList<RefusedFormatFile> refused = RefusedCopyFormatFiles(dataFolder);
  for (const RefusedFormatFile& file : refused)
    Report(false, file.Path, RefusalText(file));
  for (const char* name : {CopyFormatTextsFileName, CopyFormatNamesFileName}) {
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(name));
    const bool wasRefused = std::any_of(refused.begin(), refused.end(),
                                        [&](const RefusedFormatFile& file) { return file.Path == path; });
    if (QFileInfo::exists(path) && !wasRefused)
      Report(true, path, QStringLiteral("copy formats"));
  }
}

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fputs("usage: soak_check_files SETTINGS_FILE DATA_FOLDER\n", stderr);
    return 2;
  }
  const QString dataFolder = arguments.at(2);
  const QString project = CheckSettings(arguments.at(1));
  CheckFavoritesStream(QDir(dataFolder).filePath(QString(FavoritesFileName)), QStringLiteral("favorites"));
  CheckCopyFormats(dataFolder);
  if (!project.isEmpty() && QFileInfo(project).isFile())
    CheckFavoritesStream(project, QStringLiteral("the recorded project"));
  return Faults == 0 ? 0 : 1;
}
