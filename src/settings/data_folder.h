#pragma once

#include <QByteArray>
#include <QString>

/// Where the program's data files live (copy formats, favorites, layout pages, help).
///
/// The program's own folder (QCoreApplication::applicationDirPath()) when it is writable. An installed
/// program's folder usually is not; then files are written to the per-user folder
/// QStandardPaths::AppDataLocation (created on demand), and reading prefers that per-user folder
/// whenever the file exists there, falling back to the program's folder (where the shipped files are).
/// AppDataLocation follows the application's organisation and name (QCoreApplication).
///
/// Tests redirect everything to one folder with SetOverride(path), or by setting the environment
/// variable PIGMENTRA_DATA_DIR before the first call; the override wins over both folders.
class DataFolder
{
public:
  /// Every path below then lies in folder ("" removes the override, the environment is read again).
  static void SetOverride(const QString& folder);
  /// The override in force ("" for none).
  static QString Override();

  /// The folder of the executable, where the shipped data (layouts, help) is copied by the build.
  static QString ProgramFolder();
  /// The folder new files are written to: the override, else the program's folder when writable,
  /// else the per-user data folder (created; "" if even that cannot be made).
  static QString WritableFolder();
  /// The full path to read fileName from: the override; else, while the program's folder is not
  /// writable, the per-user folder when the file exists there; else the program's folder (whether the
  /// file exists or not). So a file is always read from where it was last written.
  static QString PathForReading(const QString& fileName);
  /// The full path to write fileName to: WritableFolder() + fileName.
  static QString PathForWriting(const QString& fileName);
  /// The per-user data folder (QStandardPaths::AppDataLocation), not created.
  static QString UserFolder();
};

/// Replaces the file at path with data through QSaveFile (temporary file, then rename): a failure at
/// any point leaves the old file as it was. Creates the parent folder when missing. True on success;
/// on failure errorText (when given) receives the reason in words the user can read.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr);
