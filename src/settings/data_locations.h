#pragma once

#include <QString>

/// Where the program's data files live (copy formats, favorites, layout pages, help): one value made at
/// start and handed to whatever reads or writes them.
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
/// One folder can take everything instead (tests and tools, through InFolder or the environment
/// variable PIGMENTRA_DATA_DIR): it wins over both folders, except that an installed program still
/// finds its shipped data when that folder lacks it.
class DataLocations
{
public:
  /// The locations of this run: the program's own folders, or the folder PIGMENTRA_DATA_DIR names for
  /// the data files (the help stays beside the program).
  static DataLocations ForThisProgram();
  /// Everything in folder, the help too ("" is the same as ForThisProgram without the environment
  /// variable).
  static DataLocations InFolder(const QString& folder);

  /// The same locations for a program whose executable lies in folder ("" for the real one), so tests
  /// can lay out an install or a portable folder in a temporary folder.
  DataLocations WithProgramFolder(const QString& folder) const;

  /// The one folder that takes everything ("" for none).
  const QString& Override() const { return OverrideFolder; }
  /// The folder of the executable, where a build copies the shipped data (layouts, help).
  QString ProgramFolder() const;
  /// The shipped read-only data of an installed program: <program folder>/../share/pigmentra (as laid
  /// out by the install rules) when that folder exists, else "".
  QString InstalledDataFolder() const;
  /// True when the program runs from an install, that is InstalledDataFolder() exists.
  bool IsInstalled() const { return !InstalledDataFolder().isEmpty(); }
  /// The folder new files are written to: the override; else the program's folder when it is writable
  /// and not an install; else the per-user data folder (created; "" if even that cannot be made).
  QString WritableFolder() const;
  /// The full path to read fileName from (a name relative to the data folder, such as "ifd.tvd" or
  /// "template/layout1.htm"). With an override: the override's file, or the installed one when only
  /// that exists. Installed: the per-user file when it exists, else the shipped one when it exists,
  /// else the per-user path. Otherwise: while the program's folder is not writable, the per-user file
  /// when it exists; else the program's folder (whether the file exists or not). So a file is always
  /// read from where it was last written, and a shipped file only while the user has none.
  QString PathForReading(const QString& fileName) const;
  /// The full path to write fileName to: WritableFolder() + fileName ("" when there is no such folder).
  QString PathForWriting(const QString& fileName) const;
  /// The per-user data folder (QStandardPaths::AppDataLocation), not created.
  static QString UserFolder();
  /// Where the help is looked for first: the folder InFolder named, else the program's folder.
  QString HelpFolder() const;

private:
  QString OverrideFolder;
  /// Empty: the executable's real folder.
  QString GivenProgramFolder;
  /// The override holds the help too (InFolder), not only the data files (the environment variable).
  bool HelpInOverride = false;
};
