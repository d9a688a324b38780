#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

/// Replaces the file at path with data through QSaveFile (temporary file, then rename): a failure at
/// any point leaves the old file as it was. Creates the parent folder when missing. True on success;
/// on failure errorText (when given) receives the reason in words the user can read, naming the file.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr);

/// Writes every byte of data to device (open for writing) and, for a file, hands what is buffered to
/// the system, so a disk that fills up shows here and not in a close whose failure nobody sees. False
/// when the device took fewer bytes; errorText (when given) then says, naming path, that the disk is
/// full, or that the write was incomplete and why.
bool WriteWhole(QIODevice& device, QByteArrayView data, const QString& path, QString* errorText = nullptr);
