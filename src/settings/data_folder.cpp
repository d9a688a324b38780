#include "settings/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifndef PIGMENTRA_INSTALLED_DATA_RELATIVE
// The install rules put the program in <prefix>/bin and its data in <prefix>/share/pigmentra.
#define PIGMENTRA_INSTALLED_DATA_RELATIVE "../share/pigmentra"
#endif

namespace {

QString& OverrideFolder()
{
  static QString folder;
  return folder;
}

QString& GivenProgramFolder()
{
  static QString folder;
  return folder;
}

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

void DataFolder::SetOverride(const QString& folder)
{
  OverrideFolder() = folder;
}

QString DataFolder::Override()
{
  if (!OverrideFolder().isEmpty()) {
    return OverrideFolder();
  }
  return qEnvironmentVariable("PIGMENTRA_DATA_DIR");
}

void DataFolder::SetProgramFolder(const QString& folder)
{
  GivenProgramFolder() = folder;
}

QString DataFolder::ProgramFolder()
{
  if (!GivenProgramFolder().isEmpty()) {
    return GivenProgramFolder();
  }
  return QCoreApplication::applicationDirPath();
}

QString DataFolder::InstalledDataFolder()
{
  const QString program = ProgramFolder();
  if (program.isEmpty()) {
    return QString();
  }
  const QString folder =
      QDir::cleanPath(QDir(program).filePath(QStringLiteral(PIGMENTRA_INSTALLED_DATA_RELATIVE)));
  return QFileInfo(folder).isDir() ? folder : QString();
}

bool DataFolder::IsInstalled()
{
  return !InstalledDataFolder().isEmpty();
}

QString DataFolder::UserFolder()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataFolder::WritableFolder()
{
  const QString override = Override();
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

QString DataFolder::PathForReading(const QString& fileName)
{
  const QString installed = InstalledDataFolder();
  const auto shippedIfPresent = [&installed, &fileName]() -> QString {
    if (installed.isEmpty()) {
      return QString();
    }
    const QString path = Join(installed, fileName);
    return QFileInfo::exists(path) ? path : QString();
  };

  const QString override = Override();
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

QString DataFolder::PathForWriting(const QString& fileName)
{
  const QString folder = WritableFolder();
  if (folder.isEmpty()) {
    return QString();
  }
  return Join(folder, fileName);
}

bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText)
{
  const auto fail = [errorText](const QString& reason) {
    if (errorText)
      *errorText = reason;
    return false;
  };
  if (path.isEmpty())
    return fail(QStringLiteral("No file name was given."));
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath()))
    return fail(QStringLiteral("The folder %1 cannot be created.")
                    .arg(QDir::toNativeSeparators(info.absolutePath())));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return fail(file.errorString());
  if (file.write(data) != data.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit())
    return fail(file.errorString());
  return true;
}
