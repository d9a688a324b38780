#include "copyformat/copy_format_list.h"

#include "settings/data_folder.h"
#include "settings/regular_file.h"
#include "text/legacy_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Layout of a format file: one entry per line, every line ending with CR LF; a reader also accepts a
// lone CR or a lone LF, and a final line break adds no entry.
//
// Text encoding: lines are written in UTF-8, so names in any script survive. Files from older versions
// were written in the Windows code page: a line that is not valid UTF-8 is read as Windows-1252, so
// its en dashes, curly quotes and euro signs come back as those characters and every byte still gives
// exactly one character. A UTF-8 byte-order mark at the start of a file (left by a text editor) is
// skipped; anywhere else it is a character of its line.
//
// Entries holding line breaks: a template may span several lines, but a file holds one entry per line.
// Such an entry is written as EscapedEntryMarker (the control character U+0001, which no older file
// holds at the start of a line) followed by the text with "\" written as "\\", CR as "\r" and LF as
// "\n". Every other entry is written as it is, so ordinary entries stay byte-identical to what older
// versions wrote and older files read as before. An entry that itself begins with the marker is escaped
// too (and so is one that begins with U+FEFF, which would read as a byte-order mark), which keeps the
// scheme unambiguous: every text reads back exactly as it was written.
constexpr char16_t EscapedEntryMarker = u'\x01';

QString DecodeLineText(QByteArrayView line)
{
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(line);
  if (utf8.hasError()) {
    return DecodeWindows1252(line);
  }
  return text;
}

QString DecodeEntry(QByteArrayView line)
{
  QString text = DecodeLineText(line);
  if (text.isEmpty() || text.front() != EscapedEntryMarker) {
    return text;
  }
  QString entry;
  entry.reserve(text.size());
  for (qsizetype i = 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\' && i + 1 < text.size()) {
      const QChar next = text[i + 1];
      if (next == u'\\' || next == u'r' || next == u'n') {
        entry.append(next == u'\\' ? QChar(u'\\') : next == u'r' ? QChar(u'\r') : QChar(u'\n'));
        ++i;
        continue;
      }
    }
    // A backslash before anything else can only come from a hand-edited file: keep it as it is.
    entry.append(c);
  }
  return entry;
}

QByteArray EncodeEntry(const QString& entry)
{
  // An entry starting with U+FEFF is escaped too: as the first line it would read as a byte-order mark.
  const bool escaped =
      entry.contains(u'\r') || entry.contains(u'\n') ||
      (!entry.isEmpty() && (entry.front() == EscapedEntryMarker || entry.front() == QChar(0xFEFF)));
  if (!escaped) {
    return entry.toUtf8();
  }
  QString text;
  text.reserve(entry.size() + 8);
  text.append(EscapedEntryMarker);
  for (const QChar c : entry) {
    if (c == u'\\') {
      text.append(u"\\\\");
    } else if (c == u'\r') {
      text.append(u"\\r");
    } else if (c == u'\n') {
      text.append(u"\\n");
    } else {
      text.append(c);
    }
  }
  return text.toUtf8();
}

FormatLinesResult Refused(FormatFileRefusal reason)
{
  return FormatLinesResult{QStringList(), reason};
}

/// Reads the file at path; a refusal carries the system's words in detail when it was Unreadable.
FormatLinesResult ReadFormatFile(const QString& path, QString* detail)
{
  // A folder may open and read as empty: it is no format file.
  if (QFileInfo(path).isDir()) {
    if (detail != nullptr) {
      *detail = QCoreApplication::translate("CopyFormatList", "it is a folder");
    }
    return Refused(FormatFileRefusal::Unreadable);
  }
  QFile file(path);
  // A pipe or a device put in place of a format file would hold the start forever: only a regular file
  // is read.
  if (!OpenRegularFile(file)) {
    if (detail != nullptr) {
      *detail = QFileInfo(path).isFile()
                    ? file.errorString()
                    : QCoreApplication::translate("CopyFormatList", "it is not a regular file");
    }
    return Refused(FormatFileRefusal::Unreadable);
  }
  FormatLinesResult result = ReadFormatLinesChecked(file);
  if (!result.Refusal && file.error() != QFileDevice::NoError) {
    if (detail != nullptr) {
      *detail = file.errorString();
    }
    return Refused(FormatFileRefusal::Unreadable);
  }
  return result;
}

QString FormatFilePath(const QString& folder, const char* fileName)
{
  return QDir(folder).filePath(QString::fromLatin1(fileName));
}

/// Writes bytes over path through a temporary file; used to put back an old file.
bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
  return WriteFileAtomically(path, bytes);
}

} // namespace

CopyFormatList DefaultCopyFormats()
{
  return CopyFormatList{
      {QStringLiteral("HTML Code"), QStringLiteral("HTML Code (without #)"), QStringLiteral("C/C++ Code"),
       QStringLiteral("Delphi Code"), QStringLiteral("VB Code"), QStringLiteral("CSS oklch()"),
       QStringLiteral("CSS lab()"), QStringLiteral("CSS hwb()")},
      {QStringLiteral("#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"),
       QStringLiteral("{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"),
       QStringLiteral("0x{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"),
       QStringLiteral("$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"),
       QStringLiteral("&H{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"),
       // As a style sheet writes them, with the decimals its authors usually give: oklch(62.8% 0.258 29.23).
       QStringLiteral("oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})"),
       QStringLiteral("lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B})"),
       QStringLiteral("hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)")},
  };
}

FormatLinesResult ReadFormatLinesChecked(const QByteArray& bytes)
{
  if (bytes.size() > MaxCopyFormatFileBytes) {
    return Refused(FormatFileRefusal::TooLarge);
  }
  QByteArrayView data(bytes);
  if (data.startsWith("\xEF\xBB\xBF")) {
    data = data.sliced(3);
  }
  QStringList entries;
  const qsizetype size = data.size();
  qsizetype lineStart = 0;
  qsizetype position = 0;
  while (position < size) {
    const char c = data[position];
    if (c != '\r' && c != '\n') {
      ++position;
      continue;
    }
    if (entries.size() >= MaxCopyFormatEntries) {
      return Refused(FormatFileRefusal::TooManyEntries);
    }
    entries.append(DecodeEntry(data.sliced(lineStart, position - lineStart)));
    if (c == '\r' && position + 1 < size && data[position + 1] == '\n') {
      ++position;
    }
    ++position;
    lineStart = position;
  }
  if (lineStart < size) {
    if (entries.size() >= MaxCopyFormatEntries) {
      return Refused(FormatFileRefusal::TooManyEntries);
    }
    entries.append(DecodeEntry(data.sliced(lineStart)));
  }
  return FormatLinesResult{std::move(entries), std::nullopt};
}

FormatLinesResult ReadFormatLinesChecked(QIODevice& device)
{
  if (!device.isSequential() && device.size() > MaxCopyFormatFileBytes) {
    return Refused(FormatFileRefusal::TooLarge);
  }
  const QByteArray bytes = device.read(MaxCopyFormatFileBytes + 1);
  return ReadFormatLinesChecked(bytes);
}

std::optional<QStringList> ReadFormatLines(const QByteArray& bytes)
{
  FormatLinesResult result = ReadFormatLinesChecked(bytes);
  if (result.Refusal) {
    return std::nullopt;
  }
  return std::move(result.Entries);
}

std::optional<QStringList> ReadFormatLines(QIODevice& device)
{
  FormatLinesResult result = ReadFormatLinesChecked(device);
  if (result.Refusal) {
    return std::nullopt;
  }
  return std::move(result.Entries);
}

QByteArray WriteFormatLines(const QStringList& entries)
{
  QByteArray bytes;
  for (const QString& entry : entries) {
    bytes.append(EncodeEntry(entry));
    bytes.append("\r\n");
  }
  return bytes;
}

CopyFormatList LoadCopyFormats(const QString& folder)
{
  return LoadCopyFormatsWithMessage(folder).Formats;
}

CopyFormatLoadResult LoadCopyFormatsWithMessage(const QString& folder)
{
  const QString textsPath = FormatFilePath(folder, CopyFormatTextsFileName);
  const QString namesPath = FormatFilePath(folder, CopyFormatNamesFileName);
  CopyFormatLoadResult result;
  if (!QFileInfo::exists(textsPath) || !QFileInfo::exists(namesPath)) {
    result.Formats = DefaultCopyFormats();
    return result;
  }
  QString textsDetail;
  QString namesDetail;
  FormatLinesResult texts = ReadFormatFile(textsPath, &textsDetail);
  FormatLinesResult names = ReadFormatFile(namesPath, &namesDetail);
  if (!texts.Refusal && !names.Refusal) {
    result.Formats = CopyFormatList{std::move(names.Entries), std::move(texts.Entries)};
    return result;
  }
  result.Formats = DefaultCopyFormats();
  if (texts.Refusal) {
    result.RefusedFiles.append(RefusedFormatFile{textsPath, *texts.Refusal, textsDetail});
  }
  if (names.Refusal) {
    result.RefusedFiles.append(RefusedFormatFile{namesPath, *names.Refusal, namesDetail});
  }
  QStringList reasons;
  for (const RefusedFormatFile& file : std::as_const(result.RefusedFiles)) {
    reasons.append(QCoreApplication::translate("CopyFormatList", "the file \"%1\" %2")
                       .arg(QDir::toNativeSeparators(file.Path), RefusalText(file)));
  }
  const bool oneFile = result.RefusedFiles.size() == 1;
  result.Message =
      QCoreApplication::translate("CopyFormatList",
                                  "The copy formats were not read: %1. The default copy formats are used "
                                  "instead, and %2.")
          .arg(reasons.join(QCoreApplication::translate("CopyFormatList", ", and ")),
               oneFile ? QCoreApplication::translate("CopyFormatList", "the file is left as it is")
                       : QCoreApplication::translate("CopyFormatList", "the files are left as they are"));
  return result;
}

QList<RefusedFormatFile> RefusedCopyFormatFiles(const QString& folder)
{
  QList<RefusedFormatFile> refused;
  for (const char* fileName : {CopyFormatTextsFileName, CopyFormatNamesFileName}) {
    const QString path = FormatFilePath(folder, fileName);
    if (!QFileInfo::exists(path)) {
      continue;
    }
    QString detail;
    const FormatLinesResult read = ReadFormatFile(path, &detail);
    if (read.Refusal) {
      refused.append(RefusedFormatFile{path, *read.Refusal, detail});
    }
  }
  return refused;
}

QString RefusalText(const RefusedFormatFile& file)
{
  switch (file.Reason) {
  case FormatFileRefusal::TooLarge:
    return QCoreApplication::translate("CopyFormatList", "is larger than %1 MB")
        .arg(MaxCopyFormatFileBytes / (1024 * 1024));
  case FormatFileRefusal::TooManyEntries:
    return QCoreApplication::translate("CopyFormatList", "holds more than %1 entries")
        .arg(MaxCopyFormatEntries);
  case FormatFileRefusal::Unreadable:
    break;
  }
  return file.Detail.isEmpty()
             ? QCoreApplication::translate("CopyFormatList", "cannot be read")
             : QCoreApplication::translate("CopyFormatList", "cannot be read (%1)").arg(file.Detail);
}

bool SaveCopyFormats(const QString& folder, const CopyFormatList& formats)
{
  if (formats.FormatNames.size() > MaxCopyFormatEntries ||
      formats.FormatTexts.size() > MaxCopyFormatEntries) {
    return false;
  }
  const QByteArray textBytes = WriteFormatLines(formats.FormatTexts);
  const QByteArray nameBytes = WriteFormatLines(formats.FormatNames);
  if (textBytes.size() > MaxCopyFormatFileBytes || nameBytes.size() > MaxCopyFormatFileBytes) {
    return false;
  }
  const QString textsPath = FormatFilePath(folder, CopyFormatTextsFileName);
  const QString namesPath = FormatFilePath(folder, CopyFormatNamesFileName);

  // Both new files are complete on disk before either replaces its old file; until then a failure only
  // discards the temporary files (QSaveFile's destructor does that).
  QSaveFile textsFile(textsPath);
  QSaveFile namesFile(namesPath);
  if (!textsFile.open(QIODevice::WriteOnly) || !namesFile.open(QIODevice::WriteOnly)) {
    return false;
  }
  // Every byte reaches the disk before a commit: one that fills up must not pass for a save.
  if (!WriteWhole(textsFile, textBytes, textsPath) || !WriteWhole(namesFile, nameBytes, namesPath)) {
    return false;
  }

  // The two renames cannot be one step: keep the old templates so that a failure of the second rename
  // does not leave new templates beside old names.
  std::optional<QByteArray> oldTexts;
  bool hadTexts = QFileInfo::exists(textsPath);
  if (hadTexts) {
    QFile old(textsPath);
    if (old.open(QIODevice::ReadOnly) && old.size() <= MaxCopyFormatFileBytes) {
      oldTexts = old.readAll();
    }
  }
  if (!textsFile.commit()) {
    return false;
  }
  if (!namesFile.commit()) {
    if (oldTexts) {
      ReplaceFile(textsPath, *oldTexts);
    } else if (!hadTexts) {
      QFile::remove(textsPath);
    }
    return false;
  }
  return true;
}
