#pragma once

#include <QDateTime>
#include <QString>

class QFile;

// Reading files whose names come from the user, another program or a folder anyone may write to. Only
// a regular file is read: a pipe without a writer blocks a read forever, a device may never end, and a
// folder reads as nothing. The file's own status decides, taken from the opened file, so a name swapped
// for a pipe between the look and the open is refused as well.

/// What the status of an opened regular file said.
struct RegularFileStatus
{
  quint64 Device = 0;
  quint64 Inode = 0;
  /// The owner's user id (0 where the system has none).
  uint Owner = 0;
  qint64 Size = 0;
  QDateTime Modified;
};

/// Opens file, whose name is set, for reading when it names a regular file (a link to one counts).
/// Anything else is not opened at all, and a pipe never waits for a writer. False with errorText (when
/// given) saying why, in a sentence naming the file: it does not exist, is a folder, is no regular file,
/// or the system refused it. status (when given) receives the opened file's status.
bool OpenRegularFile(QFile& file, QString* errorText = nullptr, RegularFileStatus* status = nullptr);
