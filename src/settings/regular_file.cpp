#include "settings/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool Refuse(QString* errorText, const QString& reason)
{
  if (errorText != nullptr)
    *errorText = reason;
  return false;
}

QString Shown(const QString& path)
{
  return QDir::toNativeSeparators(path);
}

QString NotRegularText(const QString& path)
{
  return QStringLiteral(
             "%1 is not a regular file (it may be a pipe, a device or a socket), so it is not read.")
      .arg(Shown(path));
}

QString FolderText(const QString& path)
{
  return QCoreApplication::translate("RegularFile", "%1 is a folder, not a file.").arg(Shown(path));
}

QString MissingText(const QString& path)
{
  return QCoreApplication::translate("RegularFile", "The file %1 does not exist.").arg(Shown(path));
}

QString RefusedText(const QString& path, const QString& reason)
{
  return QCoreApplication::translate("RegularFile", "The file %1 cannot be opened: %2")
      .arg(Shown(path), reason);
}

} // namespace

#if defined(Q_OS_UNIX)

namespace {

QString SystemReason(int error)
{
  return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool OpenRegularFile(QFile& file, QString* errorText, RegularFileStatus* status)
{
  if (file.isOpen())
    file.close();
  const QString path = file.fileName();
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty())
    return Refuse(errorText, QCoreApplication::translate("RegularFile", "No file name was given."));
  // A look before the open, so a device is never opened at all (opening some has effects of its own).
  struct stat seen = {};
  if (::stat(name.constData(), &seen) != 0) {
    const int error = errno;
    return Refuse(errorText, error == ENOENT || error == ENOTDIR ? MissingText(path)
                                                                 : RefusedText(path, SystemReason(error)));
  }
  if (S_ISDIR(seen.st_mode))
    return Refuse(errorText, FolderText(path));
  if (!S_ISREG(seen.st_mode))
    return Refuse(errorText, NotRegularText(path));
  // Without O_NONBLOCK a pipe put in the file's place meanwhile would wait here for a writer forever.
  int descriptor = -1;
  do {
    descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    const int error = errno;
    return Refuse(errorText, error == ENOENT ? MissingText(path) : RefusedText(path, SystemReason(error)));
  }
  // What was opened decides, not what the name showed a moment before.
  struct stat opened = {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const bool folder = S_ISDIR(opened.st_mode);
    ::close(descriptor);
    return Refuse(errorText, folder ? FolderText(path) : NotRegularText(path));
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return Refuse(errorText, RefusedText(path, file.errorString()));
  }
  if (status != nullptr) {
    status->Device = quint64(opened.st_dev);
    status->Inode = quint64(opened.st_ino);
    status->Owner = uint(opened.st_uid);
    status->Size = qint64(opened.st_size);
    status->Modified = QDateTime::fromMSecsSinceEpoch(qint64(opened.st_mtim.tv_sec) * 1000 +
                                                      opened.st_mtim.tv_nsec / 1'000'000);
  }
  return true;
}

#else

bool OpenRegularFile(QFile& file, QString* errorText, RegularFileStatus* status)
{
  if (file.isOpen())
    file.close();
  const QString path = file.fileName();
  const QFileInfo info(path);
  if (!info.exists())
    return Refuse(errorText, MissingText(path));
  if (info.isDir())
    return Refuse(errorText, FolderText(path));
  if (!info.isFile())
    return Refuse(errorText, NotRegularText(path));
  if (!file.open(QIODevice::ReadOnly))
    return Refuse(errorText, RefusedText(path, file.errorString()));
  if (status != nullptr) {
    status->Size = info.size();
    status->Modified = info.lastModified();
  }
  return true;
}

#endif
