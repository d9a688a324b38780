#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

/// The user's copy formats: entry i is (FormatNames[i], FormatTexts[i]). Every edit keeps the two lists
/// equally long; lists loaded from files of different lengths are used as they are (a name without a
/// template copies nothing, a template without a name has no menu entry).
struct CopyFormatList
{
  QStringList FormatNames;
  QStringList FormatTexts;
  friend bool operator==(const CopyFormatList&, const CopyFormatList&) = default;
};

/// The templates file and the names file, both in the data folder.
inline constexpr char CopyFormatTextsFileName[] = "ifd.tvd";
inline constexpr char CopyFormatNamesFileName[] = "ifn.tvd";

/// A format file larger than this, or with more entries, is not read (the defaults are used instead),
/// and lists beyond these limits are not saved, so what is saved can always be read back.
inline constexpr qint64 MaxCopyFormatFileBytes = 4 * 1024 * 1024;
inline constexpr qsizetype MaxCopyFormatEntries = 10000;

/// The formats of a first start and of Reset Default, in menu order: the five classic code formats, then
/// oklch(), lab() and hwb() as a style sheet writes them. Files saved before keep what they hold.
CopyFormatList DefaultCopyFormats();

/// Why a format file that exists was not read.
enum class FormatFileRefusal
{
  TooLarge,       ///< more than MaxCopyFormatFileBytes
  TooManyEntries, ///< more than MaxCopyFormatEntries lines
  Unreadable,     ///< cannot be opened or read (no permission, a folder, a read error)
};

/// The entries of one format file, or why they were not read (Entries is then empty).
struct FormatLinesResult
{
  QStringList Entries;
  std::optional<FormatFileRefusal> Refusal;
};

/// The entries of one format file, or the refusal when it is too large or holds too many entries.
FormatLinesResult ReadFormatLinesChecked(const QByteArray& bytes);
/// Reads a whole format file from an open device, at most MaxCopyFormatFileBytes; a read error of the
/// device is Unreadable.
FormatLinesResult ReadFormatLinesChecked(QIODevice& device);
/// The entries of one format file; std::nullopt when the file is too large or holds too many entries.
std::optional<QStringList> ReadFormatLines(const QByteArray& bytes);
/// Reads a whole format file from an open device, at most MaxCopyFormatFileBytes.
std::optional<QStringList> ReadFormatLines(QIODevice& device);
/// The bytes of a format file holding the entries, every line ending with CR LF.
QByteArray WriteFormatLines(const QStringList& entries);

/// A format file that exists but is not read, with the reason.
struct RefusedFormatFile
{
  QString Path;
  FormatFileRefusal Reason;
  /// The system's own words for an Unreadable file ("Permission denied"), when it gave any.
  QString Detail;
  friend bool operator==(const RefusedFormatFile&, const RefusedFormatFile&) = default;
};

/// What loading the copy formats found.
struct CopyFormatLoadResult
{
  /// The formats in use: the files' entries, or the defaults.
  CopyFormatList Formats;
  /// Format files that exist but were not read, the templates file first. Empty when both files were
  /// read, and when one of them is missing (the defaults of a first start, which is not an error).
  QList<RefusedFormatFile> RefusedFiles;
  /// One or two sentences for the user naming each refused file and why, and saying that the default
  /// formats are in use and the files are left as they are. Set exactly when RefusedFiles is not empty.
  std::optional<QString> Message;
};

/// The formats stored in folder: both files must exist and be readable, otherwise the defaults.
CopyFormatList LoadCopyFormats(const QString& folder);
/// The same formats as LoadCopyFormats, with the files that were refused and a message saying why.
CopyFormatLoadResult LoadCopyFormatsWithMessage(const QString& folder);

/// The format files in folder that exist but would not be read, each checked on its own (also when the
/// other file is missing). Saving over them loses what they hold, so the user is asked first.
QList<RefusedFormatFile> RefusedCopyFormatFiles(const QString& folder);
/// Why a file was refused, in words that complete "The file ... ": "is larger than 4 MB".
QString RefusalText(const RefusedFormatFile& file);

/// Replaces both files in folder. Each file is written to a temporary file first and renamed over the
/// old one only when both are complete, so a failure (no write access, full disk) leaves the old files
/// as they were. Returns false on any failure.
bool SaveCopyFormats(const QString& folder, const CopyFormatList& formats);
