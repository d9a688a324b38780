#include "app/help.h"

#include "settings/data_locations.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

UrlOpener DefaultUrlOpener()
{
  return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QString FindHelpFile(const QString& programFolder)
{
  const QDir folder(programFolder);
  const QString candidates[] = {
      folder.filePath(QLatin1String(HelpChmFileName)),
      folder.filePath(QLatin1String(HelpFolderName) + QLatin1Char('/') + QLatin1String(HelpHtmlFileName)),
      folder.filePath(QLatin1String(HelpHtmlFileName)),
  };
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isReadable()) {
      return info.absoluteFilePath();
    }
  }
  return QString();
}

bool OpenHelp(const QString& programFolder, const UrlOpener& opener)
{
  if (programFolder.isEmpty() || !opener) {
    return false;
  }
  QString file = FindHelpFile(programFolder);
  // An installed program keeps its help with the rest of its shipped data, not beside itself.
  if (file.isEmpty()) {
    if (const QString installed = DataLocations().WithProgramFolder(programFolder).InstalledDataFolder();
        !installed.isEmpty()) {
      file = FindHelpFile(installed);
    }
  }
  if (file.isEmpty()) {
    return false;
  }
  return opener(QUrl::fromLocalFile(file));
}

QUrl HomePageUrl()
{
  return QUrl(QStringLiteral(PIGMENTRA_HOME_PAGE));
}

bool OpenHomePage(const UrlOpener& opener)
{
  const QUrl url = HomePageUrl();
  if (!opener || !url.isValid() || url.isEmpty()) {
    return false;
  }
  return opener(url);
}
