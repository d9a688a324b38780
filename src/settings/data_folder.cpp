#include "settings/data_folder.h"

#include <QBuffer>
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

bool WriteWhole(QIODevice& device, QByteArrayView data, const QString& path, QString* errorText)
{
  // A device may take part of the bytes at a time; only one that takes none has given up.
  qint64 written = 0;
  while (written < data.size()) {
    const qint64 step = device.write(data.data() + written, data.size() - written);
    if (step <= 0)
      break;
    written += step;
  }
  auto* file = qobject_cast<QFileDevice*>(&device);
  // What a file device still buffers reaches the system only now: its failure would otherwise come in a
  // close that reports nothing, and QSaveFile would commit a cut file.
  const bool allTaken = written == data.size();
  if (allTaken && (file == nullptr || file->flush()))
    return true;
  if (errorText == nullptr)
    return false;
  const QString shown = QDir::toNativeSeparators(path);
  if (file != nullptr && file->error() == QFileDevice::ResourceError) {
    *errorText = QStringLiteral("The disk is full: %1 could not be written.").arg(shown);
    return false;
  }
  // A device (or a file that was cut short) may not say why: its error is then a text that says
  // nothing, and the numbers say more.
  const QString reason = device.errorString();
  const bool saidWhy = !reason.isEmpty() && reason != QBuffer().errorString();
  QString incomplete = QStringLiteral("%1 could not be written completely").arg(shown);
  if (!allTaken)
    incomplete += QStringLiteral(" (%1 of %2 bytes were written)").arg(written).arg(data.size());
  *errorText = saidWhy ? incomplete + QStringLiteral(": ") + reason
                       : incomplete + QStringLiteral(". The disk may be full.");
  return false;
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
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath()))
    return fail(QStringLiteral("The folder %1 cannot be created.")
                    .arg(QDir::toNativeSeparators(info.absolutePath())));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return fail(QStringLiteral("The file %1 cannot be written: %2").arg(shown, file.errorString()));
  QString reason;
  if (!WriteWhole(file, data, path, &reason)) {
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit())
    return fail(QStringLiteral("The file %1 cannot be written: %2").arg(shown, file.errorString()));
  return true;
}
