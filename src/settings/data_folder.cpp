#include "settings/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString& OverrideFolder()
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

QString DataFolder::ProgramFolder()
{
  return QCoreApplication::applicationDirPath();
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
  if (!program.isEmpty() && IsWritableFolder(program)) {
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
  const QString override = Override();
  if (!override.isEmpty()) {
    return Join(override, fileName);
  }
  // The per-user copy counts only while writes go there too: were the program folder writable again,
  // a stale per-user file would hide every later save.
  const QString program = ProgramFolder();
  if (program.isEmpty() || !IsWritableFolder(program)) {
    const QString user = UserFolder();
    if (!user.isEmpty()) {
      const QString userPath = Join(user, fileName);
      if (QFileInfo::exists(userPath)) {
        return userPath;
      }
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
