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

/// The five formats of a first start, in menu order.
CopyFormatList DefaultCopyFormats();

/// The entries of one format file; std::nullopt when the file is too large or holds too many entries.
std::optional<QStringList> ReadFormatLines(const QByteArray& bytes);
/// Reads a whole format file from an open device, at most MaxCopyFormatFileBytes.
std::optional<QStringList> ReadFormatLines(QIODevice& device);
/// The bytes of a format file holding the entries, every line ending with CR LF.
QByteArray WriteFormatLines(const QStringList& entries);

/// The formats stored in folder: both files must exist and be readable, otherwise the defaults.
CopyFormatList LoadCopyFormats(const QString& folder);

/// Replaces both files in folder. Each file is written to a temporary file first and renamed over the
/// old one only when both are complete, so a failure (no write access, full disk) leaves the old files
/// as they were. Returns false on any failure.
bool SaveCopyFormats(const QString& folder, const CopyFormatList& formats);
