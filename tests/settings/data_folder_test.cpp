#include "settings/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QByteArray("<missing>");
  }
  return file.readAll();
}

class DataFolderTest : public ::testing::Test
{
protected:
  void SetUp() override { DataFolder::SetOverride(Folder.path()); }
  void TearDown() override { DataFolder::SetOverride(QString()); }

  QTemporaryDir Folder;
};

TEST_F(DataFolderTest, OverrideDecidesBothDirections)
{
  EXPECT_EQ(DataFolder::WritableFolder(), Folder.path());
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("ifd.tvd")),
            Folder.filePath(QStringLiteral("ifd.tvd")));
  EXPECT_EQ(DataFolder::PathForWriting(QStringLiteral("FavData.tvd")),
            Folder.filePath(QStringLiteral("FavData.tvd")));
}

TEST_F(DataFolderTest, AtomicWriteReplacesAndCreatesFolders)
{
  const QString path = Folder.filePath(QStringLiteral("sub/dir/FavData.tvd"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("first")));
  EXPECT_EQ(ReadAll(path), QByteArray("first"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("second, longer")));
  EXPECT_EQ(ReadAll(path), QByteArray("second, longer"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray()));
  EXPECT_EQ(ReadAll(path), QByteArray());
  // No temporary file is left behind.
  EXPECT_EQ(QDir(Folder.filePath(QStringLiteral("sub/dir"))).entryList(QDir::Files).size(), 1);
}

TEST_F(DataFolderTest, FailedAtomicWriteLeavesTheOldFile)
{
  const QString path = Folder.filePath(QStringLiteral("keep.tvd"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("old")));
  // The target is a folder: the write must fail and touch nothing.
  const QString folderTarget = Folder.filePath(QStringLiteral("afolder"));
  ASSERT_TRUE(QDir().mkpath(folderTarget));
  EXPECT_FALSE(WriteFileAtomically(folderTarget, QByteArray("new")));
  EXPECT_FALSE(WriteFileAtomically(path + QStringLiteral("/below"), QByteArray("new")));
  EXPECT_FALSE(WriteFileAtomically(QString(), QByteArray("new")));
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
}

TEST(DataFolderWithoutOverride, ProgramFolderIsTheExecutablesFolder)
{
  DataFolder::SetOverride(QString());
  if (!DataFolder::Override().isEmpty()) {
    GTEST_SKIP() << "PIGMENTRA_DATA_DIR is set in the environment";
  }
  const QString program = DataFolder::ProgramFolder();
  EXPECT_FALSE(program.isEmpty());
  // The build folder is writable, so files are read from and written to it.
  EXPECT_EQ(DataFolder::WritableFolder(), program);
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("ifd.tvd")),
            QDir(program).filePath(QStringLiteral("ifd.tvd")));
}

} // namespace
