/*
 * Tests the copy-format list: the built-in defaults, how entries become CR LF lines and are read
 * back, and how a folder's two files are loaded, refused and saved. Texts live in ifd.tvd and
 * names in ifn.tvd. The two lists are parallel by index. ReadFormatLines and WriteFormatLines
 * handle the bytes; LoadCopyFormats, LoadCopyFormatsWithMessage and SaveCopyFormats apply them to
 * a folder. A missing or refused file makes loading fall back to DefaultCopyFormats. A save that
 * fails leaves the files already on disk as they were.
 */
#include "copyformat/copy_format_list.h"
#include "copyformat/copy_format_renderer.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// When the file cannot be opened, this returns the text "<missing>" instead of empty bytes, so a
// vanished file never compares equal to an expected empty file.
QByteArray ReadBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ASSERT inside a void helper returns only from the helper; the failure is recorded, but the
// calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a fresh temporary folder, so files left by one test never reach another.
class CopyFormatFiles : public ::testing::Test
{
protected:
  QString TextsPath() const { return Folder.filePath(QStringLiteral("ifd.tvd")); }
  QString NamesPath() const { return Folder.filePath(QStringLiteral("ifn.tvd")); }
  QTemporaryDir Folder;
};

// Names and texts pair by index: the three style-sheet formats sit at indexes 5 to 7, which the
// next test depends on.
TEST(CopyFormatDefaults, TheClassicFiveThenTheStyleSheetFormatsInMenuOrder)
{
  const CopyFormatList defaults = DefaultCopyFormats();
  EXPECT_EQ(defaults.FormatNames,
            (QStringList{"HTML Code", "HTML Code (without #)", "C/C++ Code", "Delphi Code", "VB Code",
                         "CSS oklch()", "CSS lab()", "CSS hwb()"}));
  EXPECT_EQ(
      defaults.FormatTexts,
      (QStringList{"#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}", "{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}",
                   "0x{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}", "$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}",
                   "&H{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}",
                   "oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})",
                   "lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B})",
                   "hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)"}));
}

// Each row lists the oklch, lab and hwb outputs in that order, so Expected.at(i) pairs with
// FormatTexts.at(5 + i).
TEST(CopyFormatDefaults, StyleSheetFormatsWriteWhatAStyleSheetReads)
{
  const CopyFormatList defaults = DefaultCopyFormats();
  const struct
  {
    RgbTriple Color;
    QStringList Expected;
  } rows[] = {
      {MakeRgb(255, 0, 0), {"oklch(62.8% 0.258 29.23)", "lab(54.29% 80.80 69.89)", "hwb(0.0 0.0% 0.0%)"}},
      {MakeRgb(60, 125, 210),
       {"oklch(58.9% 0.146 256.20)", "lab(51.40% 0.90 -50.84)", "hwb(214.0 23.5% 17.6%)"}},
      {MakeRgb(128, 128, 128), {"oklch(60.0% 0.000 0.00)", "lab(53.59% 0.00 0.00)", "hwb(0.0 50.2% 49.8%)"}},
  };
  for (const auto& row : rows) {
    for (qsizetype i = 0; i < row.Expected.size(); ++i) {
      EXPECT_EQ(RenderCopyFormat(defaults.FormatTexts.at(5 + i), row.Color, u'.'), row.Expected.at(i));
    }
  }
  // Where the regional settings write a comma, the style sheet still gets points.
  for (qsizetype i = 5; i < defaults.FormatTexts.size(); ++i) {
    // From index 5 on, the templates use the ":n" decimals suffix, which always writes a point, so
    // passing ',' must not change the output.
    EXPECT_EQ(RenderCopyFormat(defaults.FormatTexts.at(i), MakeRgb(60, 125, 210), u','),
              RenderCopyFormat(defaults.FormatTexts.at(i), MakeRgb(60, 125, 210), u'.'));
  }
}

struct LinesCase
{
  QByteArray Bytes;
  QStringList Expected;
};

class ReadLinesTable : public ::testing::TestWithParam<LinesCase>
{
};

// These inputs stay within the limits, so a value is always expected.
TEST_P(ReadLinesTable, SplitsAtEveryKindOfLineEnd)
{
  const std::optional<QStringList> entries = ReadFormatLines(GetParam().Bytes);
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(*entries, GetParam().Expected);
}

// A trailing line end adds no entry, so empty input gives no entries while a lone CR LF gives one
// empty entry. "\n\r" counts as two line ends, which puts an empty entry between a and b. A line
// that begins with the byte 1 has that byte dropped and its escapes decoded, with an unknown
// escape left as written. Lines without that byte keep their backslashes. A leading byte-order
// mark is dropped. The code page is chosen line by line, so one file can mix UTF-8 and single-byte
// lines.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLinesTable,
    ::testing::Values(LinesCase{"", {}}, LinesCase{"\r\n", {""}}, LinesCase{"a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"a\rb\r", {"a", "b"}}, LinesCase{"a\nb\n", {"a", "b"}},
                      LinesCase{"a\r\nb", {"a", "b"}}, LinesCase{"a\n\rb", {"a", "", "b"}},
                      LinesCase{"a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}}, LinesCase{"a\r\r\n", {"a", ""}},
                      // Older files in the Windows code page read as Windows-1252, line by line;
                      // UTF-8 reads as UTF-8.
                      LinesCase{"caf\xe9\r\n", {QString::fromUtf8("caf\xc3\xa9")}},
                      LinesCase{"10\x80 \x96 \x93net\x94 \x85\r\n",
                                {QString::fromUtf8("10\xe2\x82\xac \xe2\x80\x93 \xe2\x80\x9cnet"
                                                   "\xe2\x80\x9d \xe2\x80\xa6")}},
                      LinesCase{"\x81\x8d\x8f\x90\x9d\r\n", {QString::fromUtf16(u"\x81\x8d\x8f\x90\x9d")}},
                      LinesCase{"\xe2\x80\x93\r\n\x96\r\n",
                                {QString::fromUtf8("\xe2\x80\x93"), QString::fromUtf8("\xe2\x80\x93")}},
                      LinesCase{"\xe2\x80\r\n", {QString::fromUtf8("\xc3\xa2\xe2\x82\xac")}},
                      LinesCase{"caf\xc3\xa9\r\n", {QString::fromUtf8("caf\xc3\xa9")}},
                      LinesCase{"\xef\xbb\xbf"
                                "a\r\n",
                                {"a"}},
                      // Backslashes in plain lines are ordinary characters.
                      LinesCase{"C:\\path\\n\r\n", {"C:\\path\\n"}},
                      LinesCase{QByteArray("\x01"
                                           "a\\nb\\\\c\\r\\x\r\n"),
                                {"a\nb\\c\r\\x"}}));

// Every entry, including an empty one, gets its own CR LF, so an empty list writes zero bytes.
// Entries without line breaks are written unescaped.
TEST(CopyFormatLines, WritesCrLfAfterEveryEntry)
{
  EXPECT_EQ(WriteFormatLines({}), QByteArray());
  EXPECT_EQ(WriteFormatLines({"", ""}), QByteArray("\r\n\r\n"));
  EXPECT_EQ(WriteFormatLines({"HTML Code", "C/C++ Code"}), QByteArray("HTML Code\r\nC/C++ Code\r\n"));
  // Ordinary entries stay byte-identical to older files, backslashes included.
  EXPECT_EQ(WriteFormatLines({"a\\nb \\\\"}), QByteArray("a\\nb \\\\\r\n"));
}

// The entries that could be misread are covered here: ones starting with a byte-order-mark
// character or with character 1, ones holding CR or LF, and ones with backslashes. Counting CR LF
// pairs against the entry count shows that every break inside an entry was escaped, not written
// out.
TEST(CopyFormatLines, RoundTripsEntriesWithLineBreaksAndBackslashes)
{
  const QStringList entries{QString(QChar(0xFEFF)) + "first entry that looks like a byte-order mark",
                            "line one\nline two",
                            "a\r\nb\rc",
                            "back\\slash \\n not a break\nreal break",
                            "\\",
                            "\n",
                            "",
                            QString(QChar(1)) + "starts with the marker",
                            QString(QChar(1)),
                            "plain",
                            QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 names\n\xc3\xa9")};
  const QByteArray bytes = WriteFormatLines(entries);
  EXPECT_EQ(bytes.count("\r\n"), entries.size()) << "one line per entry";
  const std::optional<QStringList> read = ReadFormatLines(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, entries);
}

// One byte over MaxCopyFormatFileBytes is refused. With bare LFs, N bytes give N empty entries, so
// MaxCopyFormatEntries + 1 newlines are refused while exactly MaxCopyFormatEntries are accepted.
// The entry limit is therefore inclusive.
TEST(CopyFormatLines, RejectsOversizedInput)
{
  EXPECT_FALSE(ReadFormatLines(QByteArray(MaxCopyFormatFileBytes + 1, 'a')).has_value());
  EXPECT_FALSE(ReadFormatLines(QByteArray(MaxCopyFormatEntries + 1, '\n')).has_value());
  const std::optional<QStringList> atLimit = ReadFormatLines(QByteArray(MaxCopyFormatEntries, '\n'));
  ASSERT_TRUE(atLimit.has_value());
  EXPECT_EQ(atLimit->size(), MaxCopyFormatEntries);
}

// The device overload reads the last line even without a line end.
TEST(CopyFormatLines, ReadsFromADevice)
{
  QByteArray bytes("one\r\ntwo");
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadFormatLines(buffer), (QStringList{"one", "two"}));
}

// Loading only reads: with nothing on disk it must not create either file.
TEST_F(CopyFormatFiles, NoFilesGiveTheDefaultsAndCreateNothing)
{
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());
  EXPECT_FALSE(QFile::exists(TextsPath()));
  EXPECT_FALSE(QFile::exists(NamesPath()));
}

// The loop runs twice, once with only the texts file and once with only the names file. Both files
// are removed at the start of each round so the previous round's file cannot make a pair. The lone
// file must come through byte for byte.
TEST_F(CopyFormatFiles, EitherFileMissingGivesTheDefaultsAndLeavesTheOtherUntouched)
{
  for (const QString& present : {TextsPath(), NamesPath()}) {
    QFile::remove(TextsPath());
    QFile::remove(NamesPath());
    WriteBytes(present, "only\r\nme\r\n");
    EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats()) << present.toStdString();
    EXPECT_EQ(ReadBytes(present), QByteArray("only\r\nme\r\n"));
  }
}

// Loading does not check that the lists are the same length; names here get three entries and
// texts two.
TEST_F(CopyFormatFiles, UnequalLengthsAreUsedAsTheyAre)
{
  WriteBytes(NamesPath(), "One\r\n\r\nThree\r\n");
  WriteBytes(TextsPath(), "{RGB.H.255.R}\r\n{RGB.H.255.G}\r\n");
  const CopyFormatList formats = LoadCopyFormats(Folder.path());
  EXPECT_EQ(formats.FormatNames, (QStringList{"One", "", "Three"}));
  EXPECT_EQ(formats.FormatTexts, (QStringList{"{RGB.H.255.R}", "{RGB.H.255.G}"}));
}

// Present but empty files count as a real, empty list, unlike missing files.
TEST_F(CopyFormatFiles, EmptyFilesGiveEmptyListsNotTheDefaults)
{
  WriteBytes(NamesPath(), "");
  WriteBytes(TextsPath(), "");
  EXPECT_EQ(LoadCopyFormats(Folder.path()), CopyFormatList{});
}

// A folder at the texts path makes the file unreadable. The folder must be removed before a file
// can be written to the same path for the oversized case.
TEST_F(CopyFormatFiles, UnreadableFileGivesTheDefaults)
{
  WriteBytes(NamesPath(), "a\r\n");
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("ifd.tvd")));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());

  ASSERT_TRUE(QDir(Folder.path()).rmdir(QStringLiteral("ifd.tvd")));
  WriteBytes(TextsPath(), QByteArray(MaxCopyFormatFileBytes + 1, 'x'));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());
}

// How each format file is prepared: its bytes, or a folder standing where the file belongs, or nothing.
struct PreparedFile
{
  // Missing is the default, so a `{}` PreparedFile in a case means nothing is created at that
  // path.
  enum Kind
  {
    Missing,
    File,
    Folder,
  };
  Kind Shape = Missing;
  QByteArray Bytes;
};

// Shorthand for a regular file holding the given bytes.
PreparedFile WithBytes(const QByteArray& bytes)
{
  return PreparedFile{PreparedFile::File, bytes};
}

// Refused and RefusedOnTheirOwn differ only when a file is missing. Then loading falls back
// silently and reports nothing, while RefusedCopyFormatFiles still lists the present file it would
// refuse.
struct RefusalCase
{
  const char* Title;
  PreparedFile Texts;
  PreparedFile Names;
  // Expected: the refused files as "file:reason" and words the message must hold ("" for none).
  QStringList Refused;
  QStringList MessageHolds;
  // What saving would replace without asking, checked file by file.
  QStringList RefusedOnTheirOwn;
};

// TooManyLines is tiny in bytes but one entry over the limit, so each constant triggers only its
// own reason.
const QByteArray TooLarge(MaxCopyFormatFileBytes + 1, 'x');
const QByteArray TooManyLines(MaxCopyFormatEntries + 1, '\n');
const QByteArray TwoLines("a\r\nb\r\n");

class RefusedFileTable : public ::testing::TestWithParam<RefusalCase>
{
protected:
  // For Missing it does nothing. mkpath builds a folder where the file would go.
  static void Prepare(const QString& path, const PreparedFile& file)
  {
    if (file.Shape == PreparedFile::Folder) {
      ASSERT_TRUE(QDir().mkpath(path));
    } else if (file.Shape == PreparedFile::File) {
      WriteBytes(path, file.Bytes);
    }
  }

  // Keeps only the file name, because the temporary folder's path changes from run to run. Any
  // reason other than the two size limits is written as "unreadable".
  static QStringList Describe(const QList<RefusedFormatFile>& files)
  {
    QStringList described;
    for (const RefusedFormatFile& file : files) {
      const char* reason = file.Reason == FormatFileRefusal::TooLarge         ? "too large"
                           : file.Reason == FormatFileRefusal::TooManyEntries ? "too many entries"
                                                                              : "unreadable";
      described.append(QFileInfo(file.Path).fileName() + QStringLiteral(":") + QLatin1String(reason));
    }
    return described;
  }

  QTemporaryDir Folder;
};

// A message must exist exactly when a file was refused, and any refusal gives the default formats.
// The plain loader and RefusedCopyFormatFiles are checked against the same prepared folder.
TEST_P(RefusedFileTable, LoadingSaysWhichFileWasRefusedAndWhy)
{
  const RefusalCase& row = GetParam();
  Prepare(Folder.filePath(QStringLiteral("ifd.tvd")), row.Texts);
  Prepare(Folder.filePath(QStringLiteral("ifn.tvd")), row.Names);
  const CopyFormatLoadResult loaded = LoadCopyFormatsWithMessage(Folder.path());
  EXPECT_EQ(Describe(loaded.RefusedFiles), row.Refused) << row.Title;
  EXPECT_EQ(loaded.Message.has_value(), !row.Refused.isEmpty()) << row.Title;
  for (const QString& words : row.MessageHolds) {
    EXPECT_TRUE(loaded.Message.value_or(QString()).contains(words))
        << row.Title << ": " << loaded.Message.value_or(QString()).toStdString();
  }
  if (!row.Refused.isEmpty()) {
    EXPECT_EQ(loaded.Formats, DefaultCopyFormats()) << row.Title;
  }
  // The plain loader gives the same formats.
  EXPECT_EQ(LoadCopyFormats(Folder.path()), loaded.Formats) << row.Title;
  EXPECT_EQ(Describe(RefusedCopyFormatFiles(Folder.path())), row.RefusedOnTheirOwn) << row.Title;
}

// When both files are refused, the texts file comes before the names file, in the list and in the
// message, which joins them with ", and the file". The message then speaks of "the files" in the
// plural.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTable,
    ::testing::Values(
        RefusalCase{"both readable", WithBytes(TwoLines), WithBytes(TwoLines), {}, {}, {}},
        RefusalCase{"no files", {}, {}, {}, {}, {}},
        RefusalCase{
            "templates too large",
            WithBytes(TooLarge),
            WithBytes(TwoLines),
            {"ifd.tvd:too large"},
            {"ifd.tvd\" is larger than 4 MB", "default copy formats are used", "the file is left as it is"},
            {"ifd.tvd:too large"}},
        RefusalCase{"names with too many entries",
                    WithBytes(TwoLines),
                    WithBytes(TooManyLines),
                    {"ifn.tvd:too many entries"},
                    {"ifn.tvd\" holds more than 10000 entries"},
                    {"ifn.tvd:too many entries"}},
        RefusalCase{"both refused",
                    WithBytes(TooManyLines),
                    WithBytes(TooLarge),
                    {"ifd.tvd:too many entries", "ifn.tvd:too large"},
                    {"ifd.tvd\" holds more than 10000 entries, and the file", "ifn.tvd\" is larger than 4 MB",
                     "the files are left as they are"},
                    {"ifd.tvd:too many entries", "ifn.tvd:too large"}},
        RefusalCase{"templates file is a folder",
                    {PreparedFile::Folder, {}},
                    WithBytes(TwoLines),
                    {"ifd.tvd:unreadable"},
                    {"ifd.tvd\" cannot be read (it is a folder)"},
                    {"ifd.tvd:unreadable"}},
        // With one file missing the defaults are used silently, as at a first start; the present file
        // is still one that saving would lose.
        RefusalCase{
            "names missing, templates too large", WithBytes(TooLarge), {}, {}, {}, {"ifd.tvd:too large"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& parameter) {
      // Titles become test names by turning every character outside ASCII letters and digits into
      // an underscore, so "both readable" becomes "both_readable".
      QString name = QString::fromLatin1(parameter.param.Title);
      name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
      return name.toStdString();
    });

TEST_F(CopyFormatFiles, FileWithoutReadPermissionIsRefusedWithTheSystemsWords)
{
  WriteBytes(TextsPath(), TwoLines);
  WriteBytes(NamesPath(), TwoLines);
  // Leaving only the owner's write bit removes read access. A process that can still read, as root
  // can, skips the test rather than failing it.
  ASSERT_TRUE(QFile::setPermissions(NamesPath(), QFile::WriteOwner));
  if (::access(NamesPath().toLocal8Bit().constData(), R_OK) == 0) {
    GTEST_SKIP() << "running as root: permissions do not stop reading";
  }
  const CopyFormatLoadResult loaded = LoadCopyFormatsWithMessage(Folder.path());
  ASSERT_EQ(loaded.RefusedFiles.size(), 1);
  EXPECT_EQ(loaded.RefusedFiles.first().Reason, FormatFileRefusal::Unreadable);
  // For an unreadable file, Detail carries the system's error text, and the message shows it in
  // parentheses after "cannot be read".
  EXPECT_FALSE(loaded.RefusedFiles.first().Detail.isEmpty());
  EXPECT_TRUE(loaded.Message->contains(QStringLiteral("cannot be read (")));
  EXPECT_EQ(loaded.Formats, DefaultCopyFormats());
}

// Opening a FIFO for reading blocks until a writer appears, so the loader must refuse the names
// path as "not a regular file" without trying to read it. The texts file alone then gives the
// defaults.
TEST_F(CopyFormatFiles, PipeInPlaceOfAFormatFileIsRefusedWithoutWaiting)
{
  WriteBytes(TextsPath(), TwoLines);
  const NamedPipe pipe(NamesPath());
  ASSERT_TRUE(pipe.IsMade());
  const CopyFormatLoadResult loaded = LoadCopyFormatsWithMessage(Folder.path());
  EXPECT_FALSE(pipe.Unblocked());
  ASSERT_EQ(loaded.RefusedFiles.size(), 1);
  EXPECT_EQ(loaded.RefusedFiles.first().Path, NamesPath());
  EXPECT_EQ(loaded.RefusedFiles.first().Reason, FormatFileRefusal::Unreadable);
  EXPECT_TRUE(loaded.Message->contains(QStringLiteral("not a regular file")));
  EXPECT_EQ(loaded.Formats, DefaultCopyFormats());
}

// The checked reader names the reason instead of returning an empty optional. A device whose
// content is over the byte limit is refused the same way as bytes.
TEST(CopyFormatLines, CheckedReadSaysWhy)
{
  EXPECT_EQ(ReadFormatLinesChecked(TooLarge).Refusal, FormatFileRefusal::TooLarge);
  EXPECT_EQ(ReadFormatLinesChecked(TooManyLines).Refusal, FormatFileRefusal::TooManyEntries);
  const FormatLinesResult read = ReadFormatLinesChecked(TwoLines);
  EXPECT_EQ(read.Refusal, std::nullopt);
  EXPECT_EQ(read.Entries, (QStringList{"a", "b"}));
  QByteArray bytes = TooLarge;
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadFormatLinesChecked(buffer).Refusal, FormatFileRefusal::TooLarge);
}

TEST_F(CopyFormatFiles, SaveWritesCrLfLinesAndLoadsBack)
{
  // "Two lines" has a text with a line break, and the third entry is empty in both lists.
  const CopyFormatList formats{{"HTML Code", "Two lines", ""},
                               {"#{RGB.H.255.R}", "R={RGB.D.255.R}\nG={RGB.D.255.G}", ""}};
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), formats));
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray("HTML Code\r\nTwo lines\r\n\r\n"));
  // The text with a break is saved as the byte 1 followed by the escaped line. The empty entry
  // still ends with CR LF, which gives the doubled CR LF at the end.
  EXPECT_EQ(ReadBytes(TextsPath()),
            QByteArray("#{RGB.H.255.R}\r\n\x01R={RGB.D.255.R}\\nG={RGB.D.255.G}\r\n\r\n"));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), formats);
  // Saving again replaces, not appends.
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), CopyFormatList{}));
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray());
  EXPECT_EQ(ReadBytes(TextsPath()), QByteArray());
  EXPECT_EQ(LoadCopyFormats(Folder.path()), CopyFormatList{});
}

// Three ways a save fails: a folder without write access, a folder path that is really a file, and
// a folder that does not exist. Each must return false and leave the saved defaults unchanged.
TEST_F(CopyFormatFiles, FailedSaveReportsFailureAndKeepsTheOldFiles)
{
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), DefaultCopyFormats()));
  const QByteArray oldNames = ReadBytes(NamesPath());
  const QByteArray oldTexts = ReadBytes(TextsPath());
  const CopyFormatList changed{{"New"}, {"{RGB.D.255.R}"}};

  // A folder without write access.
  ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  // Write access must be given back before the files are read again and before the temporary
  // folder is removed.
  if (::access(Folder.path().toLocal8Bit().constData(), W_OK) == 0) {
    // Running as root: permissions do not stop writing, so that case cannot be shown here.
    QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  } else {
    EXPECT_FALSE(SaveCopyFormats(Folder.path(), changed));
    ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_EQ(ReadBytes(NamesPath()), oldNames);
    EXPECT_EQ(ReadBytes(TextsPath()), oldTexts);
  }

  // A "folder" that is a file, and one that does not exist.
  EXPECT_FALSE(SaveCopyFormats(NamesPath(), changed));
  EXPECT_FALSE(SaveCopyFormats(Folder.filePath(QStringLiteral("no/such/folder")), changed));
  EXPECT_EQ(ReadBytes(NamesPath()), oldNames);
  EXPECT_EQ(ReadBytes(TextsPath()), oldTexts);
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());
}

TEST_F(CopyFormatFiles, ASaveTheDiskCutsShortKeepsTheOldFiles)
{
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), DefaultCopyFormats()));
  const QByteArray oldNames = ReadBytes(NamesPath());
  const QByteArray oldTexts = ReadBytes(TextsPath());
  // Templates of some 8 KB: small enough to wait in a buffer, larger than the disk lets a file grow.
  CopyFormatList larger = DefaultCopyFormats();
  larger.FormatNames.append(QStringLiteral("Long"));
  larger.FormatTexts.append(QString(8000, QLatin1Char('x')));
  bool saved = true;
  {
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.IsActive());
    saved = SaveCopyFormats(Folder.path(), larger);
  }
  // Even though the data could sit in a write buffer, the save must notice that the file was cut
  // short and return false.
  EXPECT_FALSE(saved) << "a cut file passed for a save";
  EXPECT_EQ(ReadBytes(TextsPath()), oldTexts);
  EXPECT_EQ(ReadBytes(NamesPath()), oldNames);
}

TEST_F(CopyFormatFiles, NamesPathTakenByAFolderKeepsTheOldTemplates)
{
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), DefaultCopyFormats()));
  const QByteArray oldTexts = ReadBytes(TextsPath());
  // A directory where the names file belongs: the templates are written, but the names cannot be.
  ASSERT_TRUE(QFile::remove(NamesPath()));
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("ifn.tvd")));
  EXPECT_FALSE(SaveCopyFormats(Folder.path(), CopyFormatList{{"New"}, {"{RGB.D.255.R}"}}));
  EXPECT_EQ(ReadBytes(TextsPath()), oldTexts);
}

TEST_F(CopyFormatFiles, ListsBeyondTheReadLimitAreNotSaved)
{
  CopyFormatList tooMany;
  // i runs from 0 to MaxCopyFormatEntries inclusive, which gives one entry more than loading
  // accepts. The save refuses it before creating either file.
  for (qsizetype i = 0; i <= MaxCopyFormatEntries; ++i) {
    tooMany.FormatNames.append(QStringLiteral("n"));
    tooMany.FormatTexts.append(QStringLiteral("t"));
  }
  EXPECT_FALSE(SaveCopyFormats(Folder.path(), tooMany));
  EXPECT_FALSE(QFile::exists(NamesPath()));
  EXPECT_FALSE(QFile::exists(TextsPath()));
}

// Each single-byte line is read through the Windows code page. Once saved, the file is UTF-8, and
// the first 10 bytes cover "Euro ", the three-byte euro sign, and " p".
TEST_F(CopyFormatFiles, WindowsCodePageFileReadsItsPunctuation)
{
  // Written by the Windows version: en dash, curly quotes and the euro sign are single bytes.
  WriteBytes(NamesPath(), "Euro \x80 price\r\nCSS \x96 \x93quoted\x94\r\n\x91single\x92\r\n");
  WriteBytes(TextsPath(), "\x80{RGB.D.255.R}\r\n\x93#{RGB.H.255.R}\x94\r\n\x91{RGB.D.1.G}\x92\r\n");
  const CopyFormatList formats = LoadCopyFormats(Folder.path());
  EXPECT_EQ(formats.FormatNames, (QStringList{QString::fromUtf16(u"Euro \u20ac price"),
                                              QString::fromUtf16(u"CSS \u2013 \u201cquoted\u201d"),
                                              QString::fromUtf16(u"\u2018single\u2019")}));
  EXPECT_EQ(formats.FormatTexts, (QStringList{QString::fromUtf16(u"\u20ac{RGB.D.255.R}"),
                                              QString::fromUtf16(u"\u201c#{RGB.H.255.R}\u201d"),
                                              QString::fromUtf16(u"\u2018{RGB.D.1.G}\u2019")}));
  // Saved again, they are UTF-8 and read back as the same characters.
  ASSERT_TRUE(SaveCopyFormats(Folder.path(), formats));
  EXPECT_EQ(ReadBytes(NamesPath()).left(10), QByteArray("Euro \xe2\x82\xac p"));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), formats);
}

TEST_F(CopyFormatFiles, OldFormatFileWithPlainLinesReadsUnchanged)
{
  // As older versions wrote them: code-page text, CR LF, no escapes.
  WriteBytes(NamesPath(), "HTML Code\r\nPour cent \xe0 l'\xe9"
                          "cran\r\n");
  // Without a leading byte 1, the "\\n" in this old texts line stays a backslash followed by n.
  WriteBytes(TextsPath(), "#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}\r\n{RGB.D.100.R}% \\n\r\n");
  const CopyFormatList formats = LoadCopyFormats(Folder.path());
  EXPECT_EQ(formats.FormatNames, (QStringList{"HTML Code", QString::fromUtf8("Pour cent \xc3\xa0 l'\xc3\xa9"
                                                                             "cran")}));
  EXPECT_EQ(formats.FormatTexts,
            (QStringList{"#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}", "{RGB.D.100.R}% \\n"}));
}

} // namespace
