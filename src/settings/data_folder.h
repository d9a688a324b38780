#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

/// Where the program's data files live (copy formats, favorites, layout pages, help).
///
/// Run from a build or a portable folder, the program keeps everything beside itself
/// (QCoreApplication::applicationDirPath()): the shipped data (layouts, help) is copied there, and the
/// files it writes go there while that folder is writable.
///
/// Installed (`cmake --install`, the Debian package), the program lives in <prefix>/bin and its shipped
/// data in <prefix>/share/pigmentra, found from the executable's folder so that any prefix works. An
/// installed program's folder is a system folder even when it happens to be writable (root, or a prefix
/// in the user's home), so it is never written to: the files the program writes go to the per-user
/// folder QStandardPaths::AppDataLocation (created on demand), and what the user has there hides the
/// shipped file of the same name. Writing into a folder that is not writable goes to the per-user
/// folder too, as before. AppDataLocation follows the application's organisation and name.
///
/// Tests redirect everything to one folder with SetOverride(path), or by setting the environment
/// variable PIGMENTRA_DATA_DIR before the first call; the override wins over both folders, except that
/// an installed program still finds its shipped data when the override folder lacks it.
class DataFolder
{
public:
  /// Every path below then lies in folder ("" removes the override, the environment is read again).
  static void SetOverride(const QString& folder);
  /// The override in force ("" for none).
  static QString Override();

  /// Takes folder as the executable's folder instead of the real one ("" returns to the real one), so
  /// tests can lay out an install or a portable folder in a temporary folder.
  static void SetProgramFolder(const QString& folder);
  /// The folder of the executable, where a build copies the shipped data (layouts, help).
  static QString ProgramFolder();
  /// The shipped read-only data of an installed program: <program folder>/../share/pigmentra (as laid
  /// out by the install rules) when that folder exists, else "".
  static QString InstalledDataFolder();
  /// True when the program runs from an install, that is InstalledDataFolder() exists.
  static bool IsInstalled();
  /// The folder new files are written to: the override; else the program's folder when it is writable
  /// and not an install; else the per-user data folder (created; "" if even that cannot be made).
  static QString WritableFolder();
  /// The full path to read fileName from (a name relative to the data folder, such as "ifd.tvd" or
  /// "template/layout1.htm"). With an override: the override's file, or the installed one when only
  /// that exists. Installed: the per-user file when it exists, else the shipped one when it exists,
  /// else the per-user path. Otherwise: while the program's folder is not writable, the per-user file
  /// when it exists; else the program's folder (whether the file exists or not). So a file is always
  /// read from where it was last written, and a shipped file only while the user has none.
  static QString PathForReading(const QString& fileName);
  /// The full path to write fileName to: WritableFolder() + fileName ("" when there is no such folder).
  static QString PathForWriting(const QString& fileName);
  /// The per-user data folder (QStandardPaths::AppDataLocation), not created.
  static QString UserFolder();
};

/// Replaces the file at path with data through QSaveFile (temporary file, then rename): a failure at
/// any point leaves the old file as it was. Creates the parent folder when missing. True on success;
/// on failure errorText (when given) receives the reason in words the user can read, naming the file.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr);

/// Writes every byte of data to device (open for writing) and, for a file, hands what is buffered to
/// the system, so a disk that fills up shows here and not in a close whose failure nobody sees. False
/// when the device took fewer bytes; errorText (when given) then says, naming path, that the disk is
/// full, or that the write was incomplete and why.
bool WriteWhole(QIODevice& device, QByteArrayView data, const QString& path, QString* errorText = nullptr);
