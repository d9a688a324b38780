#include "settings/data_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef PIGMENTRA_INSTALLED_DATA_RELATIVE
// The install rules put the program in <prefix>/bin and its data in <prefix>/share/pigmentra.
#define PIGMENTRA_INSTALLED_DATA_RELATIVE "../share/pigmentra"
#endif

namespace {

QString Join(const QString& folder, const QString& fileName)
{
  if (folder.isEmpty()) {
    return fileName;
  }
  return QDir(folder).filePath(fileName);
}

bool IsWritableFolder(const QString& folder)
{
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

} // namespace

DataLocations DataLocations::ForThisProgram()
{
  DataLocations locations;
  locations.OverrideFolder = qEnvironmentVariable("PIGMENTRA_DATA_DIR");
  return locations;
}

DataLocations DataLocations::InFolder(const QString& folder)
{
  DataLocations locations;
  locations.OverrideFolder = folder;
  locations.HelpInOverride = !folder.isEmpty();
  return locations;
}

QString DataLocations::HelpFolder() const
{
  return HelpInOverride ? OverrideFolder : ProgramFolder();
}

DataLocations DataLocations::WithProgramFolder(const QString& folder) const
{
  DataLocations locations = *this;
  locations.GivenProgramFolder = folder;
  return locations;
}

QString DataLocations::ProgramFolder() const
{
  if (!GivenProgramFolder.isEmpty()) {
    return GivenProgramFolder;
  }
  return QCoreApplication::applicationDirPath();
}

QString DataLocations::InstalledDataFolder() const
{
  const QString program = ProgramFolder();
  if (program.isEmpty()) {
    return QString();
  }
  const QString folder =
      QDir::cleanPath(QDir(program).filePath(QStringLiteral(PIGMENTRA_INSTALLED_DATA_RELATIVE)));
  return QFileInfo(folder).isDir() ? folder : QString();
}

QString DataLocations::UserFolder()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataLocations::WritableFolder() const
{
  const QString& override = OverrideFolder;
  if (!override.isEmpty()) {
    QDir().mkpath(override);
    return override;
  }
  const QString program = ProgramFolder();
  if (!program.isEmpty() && !IsInstalled() && IsWritableFolder(program)) {
    return program;
  }
  const QString user = UserFolder();
  if (user.isEmpty() || !QDir().mkpath(user)) {
    return QString();
  }
  return user;
}

QString DataLocations::PathForReading(const QString& fileName) const
{
  const QString installed = InstalledDataFolder();
  const auto shippedIfPresent = [&installed, &fileName]() -> QString {
    if (installed.isEmpty()) {
      return QString();
    }
    const QString path = Join(installed, fileName);
    return QFileInfo::exists(path) ? path : QString();
  };

  const QString& override = OverrideFolder;
  if (!override.isEmpty()) {
    const QString overridePath = Join(override, fileName);
    if (!QFileInfo::exists(overridePath)) {
      if (const QString shipped = shippedIfPresent(); !shipped.isEmpty()) {
        return shipped;
      }
    }
    return overridePath;
  }

  const QString user = UserFolder();
  const QString userPath = user.isEmpty() ? QString() : Join(user, fileName);
  if (!installed.isEmpty()) {
    // What the user saved wins over what was shipped; with neither, the path is where a save would go,
    // so a caller that takes the folder from it reads and writes in the same place.
    if (!userPath.isEmpty() && QFileInfo::exists(userPath)) {
      return userPath;
    }
    if (const QString shipped = shippedIfPresent(); !shipped.isEmpty()) {
      return shipped;
    }
    return userPath.isEmpty() ? Join(installed, fileName) : userPath;
  }

  // The per-user copy counts only while writes go there too: were the program folder writable again,
  // a stale per-user file would hide every later save.
  const QString program = ProgramFolder();
  if (program.isEmpty() || !IsWritableFolder(program)) {
    if (!userPath.isEmpty() && QFileInfo::exists(userPath)) {
      return userPath;
    }
  }
  return Join(program, fileName);
}

QString DataLocations::PathForWriting(const QString& fileName) const
{
  const QString folder = WritableFolder();
  if (folder.isEmpty()) {
    return QString();
  }
  return Join(folder, fileName);
}
