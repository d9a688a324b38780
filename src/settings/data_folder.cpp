#include "settings/data_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    *errorText =
        QCoreApplication::translate("DataFolder", "The disk is full: %1 could not be written.").arg(shown);
    return false;
  }
  // A device (or a file that was cut short) may not say why: its error is then a text that says
  // nothing, and the numbers say more.
  const QString reason = device.errorString();
  const bool saidWhy = !reason.isEmpty() && reason != QBuffer().errorString();
  QString incomplete =
      QCoreApplication::translate("DataFolder", "%1 could not be written completely").arg(shown);
  if (!allTaken)
    incomplete += QCoreApplication::translate("DataFolder", " (%1 of %2 bytes were written)")
                      .arg(written)
                      .arg(data.size());
  *errorText = saidWhy ? incomplete + QStringLiteral(": ") + reason
                       : incomplete + QCoreApplication::translate("DataFolder", ". The disk may be full.");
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
    return fail(QCoreApplication::translate("DataFolder", "No file name was given."));
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath()))
    return fail(QCoreApplication::translate("DataFolder", "The folder %1 cannot be created.")
                    .arg(QDir::toNativeSeparators(info.absolutePath())));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return fail(QCoreApplication::translate("DataFolder", "The file %1 cannot be written: %2")
                    .arg(shown, file.errorString()));
  QString reason;
  if (!WriteWhole(file, data, path, &reason)) {
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit())
    return fail(QCoreApplication::translate("DataFolder", "The file %1 cannot be written: %2")
                    .arg(shown, file.errorString()));
  return true;
}
