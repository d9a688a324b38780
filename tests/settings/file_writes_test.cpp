// Writes that the disk or the device refuses, all or in part: the user learns that the disk is full or
// that the write was incomplete, with the file's name, and an old file stays whole.
#include "settings/data_folder.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A device that takes at most Room bytes in all, a few at a time, and then no more, without a word:
// what a disk does that fills up in the middle of a write.
class FillingDevice : public QIODevice
{
public:
  explicit FillingDevice(qint64 room, QString reason = {}) : Room(room), Reason(std::move(reason)) {}
  QByteArray Taken;

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override
  {
    const qint64 taken = std::min<qint64>({size, 7, Room - Taken.size()});
    if (taken <= 0) {
      if (!Reason.isEmpty())
        setErrorString(Reason);
      return Reason.isEmpty() ? 0 : -1;
    }
    Taken.append(data, taken);
    return taken;
  }

private:
  qint64 Room;
  QString Reason;
};

TEST(FileWrites, AFullDiskIsNamedWithTheFile)
{
  if (!QFileInfo::exists(QStringLiteral("/dev/full")))
    GTEST_SKIP() << "this system has no /dev/full";
  // A small write stays in the file's buffer until it is flushed, a large one goes out at once: the
  // full disk must show either way.
  for (const qsizetype size : {qsizetype(100), qsizetype(100'000)}) {
    SCOPED_TRACE(size);
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    QString errorText;
    EXPECT_FALSE(WriteWhole(full, QByteArray(size, 'x'), QStringLiteral("/data/FavData.tvd"), &errorText));
    EXPECT_TRUE(errorText.contains(QStringLiteral("disk is full"))) << errorText.toStdString();
    EXPECT_TRUE(errorText.contains(QStringLiteral("/data/FavData.tvd"))) << errorText.toStdString();
  }
}

TEST(FileWrites, AShortWriteSaysItWasIncomplete)
{
  const QByteArray data(100, 'x');
  FillingDevice silent(25);
  ASSERT_TRUE(silent.open(QIODevice::WriteOnly));
  QString errorText;
  EXPECT_FALSE(WriteWhole(silent, data, QStringLiteral("/data/palette.gpl"), &errorText));
  EXPECT_EQ(silent.Taken, QByteArray(25, 'x')) << "every byte the device took was offered";
  EXPECT_TRUE(errorText.contains(QStringLiteral("/data/palette.gpl could not be written completely (25 of "
                                                "100 bytes")))
      << errorText.toStdString();
  EXPECT_TRUE(errorText.contains(QStringLiteral("disk may be full"))) << errorText.toStdString();
  EXPECT_FALSE(errorText.contains(QStringLiteral("Unknown error"))) << errorText.toStdString();

  FillingDevice saying(25, QStringLiteral("Quota exceeded"));
  ASSERT_TRUE(saying.open(QIODevice::WriteOnly));
  EXPECT_FALSE(WriteWhole(saying, data, QStringLiteral("/data/palette.gpl"), &errorText));
  EXPECT_TRUE(errorText.endsWith(QStringLiteral(": Quota exceeded"))) << errorText.toStdString();

  FillingDevice roomy(1000);
  ASSERT_TRUE(roomy.open(QIODevice::WriteOnly));
  EXPECT_TRUE(WriteWhole(roomy, data, QStringLiteral("/data/palette.gpl"), &errorText));
  EXPECT_EQ(roomy.Taken, data);
}

// The file system refuses to let a file grow past a size, as a full disk does (here by the process's
// file size limit, lowered for the test alone): the atomic write fails with words that say so, and
// the old file stays whole. Small writes matter most: they wait in a buffer, and their failure came
// only when the file was committed, which did not see it and put a cut file in place of the old one.
TEST(FileWrites, AnAtomicWriteTheDiskCutsShortKeepsTheOldFile)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("FavData.tvd"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("old favorites")));

  QStringList errorTexts;
  bool written[2] = {true, true};
  {
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.IsActive());
    int round = 0;
    for (const qsizetype size : {qsizetype(10'000), qsizetype(100'000)}) {
      QString errorText;
      written[round++] = WriteFileAtomically(path, QByteArray(size, 'x'), &errorText);
      errorTexts << errorText;
    }
  }

  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(written[index]);
    const QString& errorText = errorTexts[index];
    EXPECT_TRUE(errorText.contains(path)) << errorText.toStdString();
    EXPECT_TRUE(errorText.contains(QStringLiteral("could not be written"))) << errorText.toStdString();
    EXPECT_FALSE(errorText.contains(QStringLiteral("Unknown error"))) << errorText.toStdString();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old favorites"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("FavData.tvd")})
      << "no temporary file is left behind";
}

} // namespace
