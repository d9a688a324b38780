#include "settings/data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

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

// The program laid out in a temporary folder: an install under a prefix, or a portable folder. The
// per-user data folder is moved into the same temporary folder, so nothing touches the real home.
class DataFolderLayoutTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Root.isValid());
    SavedDataHome = qgetenv("XDG_DATA_HOME");
    SavedOverride = qgetenv("PIGMENTRA_DATA_DIR");
    qputenv("XDG_DATA_HOME", Root.filePath(QStringLiteral("home/data")).toLocal8Bit());
    qunsetenv("PIGMENTRA_DATA_DIR");
    DataFolder::SetOverride(QString());
    ASSERT_TRUE(DataFolder::UserFolder().startsWith(Root.path())) << DataFolder::UserFolder().toStdString();
  }
  void TearDown() override
  {
    DataFolder::SetProgramFolder(QString());
    DataFolder::SetOverride(QString());
    Restore("XDG_DATA_HOME", SavedDataHome);
    Restore("PIGMENTRA_DATA_DIR", SavedOverride);
  }

  static void Restore(const char* name, const QByteArray& value)
  {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }

  QString Path(const QString& relative) const { return QDir::cleanPath(Root.filePath(relative)); }

  void Write(const QString& relative, const QByteArray& data) const
  {
    ASSERT_TRUE(WriteFileAtomically(Path(relative), data));
  }

  /// An install under prefix (relative to Root): bin/ with the program's folder, share/pigmentra/ with
  /// a layout page and the help. Makes bin/ the program's folder.
  void LayOutInstall(const QString& prefix) const
  {
    ASSERT_TRUE(QDir().mkpath(Path(prefix + QStringLiteral("/bin"))));
    Write(prefix + QStringLiteral("/share/pigmentra/template/layout1.htm"), "shipped layout");
    Write(prefix + QStringLiteral("/share/pigmentra/help/Pigmentra Pro Help.html"), "help");
    DataFolder::SetProgramFolder(Path(prefix + QStringLiteral("/bin")));
  }

  /// Every file under folder with its bytes, to show that nothing was added or changed there.
  QMap<QString, QByteArray> Contents(const QString& folder) const
  {
    QMap<QString, QByteArray> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString file = files.next();
      contents.insert(file, ReadAll(file));
    }
    return contents;
  }

  QTemporaryDir Root;
  QByteArray SavedDataHome;
  QByteArray SavedOverride;
};

TEST_F(DataFolderLayoutTest, AnyInstallPrefixFindsItsSharedData)
{
  for (const QString& prefix : {QStringLiteral("usr"), QStringLiteral("opt/pigmentra"),
                                QStringLiteral("home/someone/.local"), QStringLiteral("with blanks/and ü")}) {
    SCOPED_TRACE(prefix.toStdString());
    LayOutInstall(prefix);
    EXPECT_TRUE(DataFolder::IsInstalled());
    EXPECT_EQ(DataFolder::InstalledDataFolder(), Path(prefix + QStringLiteral("/share/pigmentra")));
    EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("template/layout1.htm")),
              Path(prefix + QStringLiteral("/share/pigmentra/template/layout1.htm")));
  }
}

TEST_F(DataFolderLayoutTest, InstalledProgramWritesOnlyToTheUserFolder)
{
  LayOutInstall(QStringLiteral("usr"));
  // The program's folder is writable here (a temporary folder, perhaps run as root), yet it is an
  // install: nothing the user makes may land in bin/ or share/.
  ASSERT_TRUE(QFileInfo(Path(QStringLiteral("usr/bin"))).isWritable());
  const QMap<QString, QByteArray> installedBefore = Contents(Path(QStringLiteral("usr")));

  const QString user = DataFolder::UserFolder();
  EXPECT_FALSE(QFileInfo::exists(user));
  EXPECT_EQ(DataFolder::WritableFolder(), user);
  EXPECT_TRUE(QFileInfo(user).isDir()) << "the per-user folder is made on demand";
  for (const QString& name :
       {QStringLiteral("ifd.tvd"), QStringLiteral("ifn.tvd"), QStringLiteral("FavData.tvd")}) {
    SCOPED_TRACE(name.toStdString());
    const QString target = QDir(user).filePath(name);
    // Before the first save, reading looks where the save will go, so both agree on one folder.
    EXPECT_EQ(DataFolder::PathForReading(name), target);
    EXPECT_EQ(DataFolder::PathForWriting(name), target);
    ASSERT_TRUE(WriteFileAtomically(DataFolder::PathForWriting(name), "saved"));
    EXPECT_EQ(DataFolder::PathForReading(name), target);
  }
  EXPECT_EQ(Contents(Path(QStringLiteral("usr"))), installedBefore);
}

TEST_F(DataFolderLayoutTest, UsersOwnFileHidesTheShippedOne)
{
  LayOutInstall(QStringLiteral("usr"));
  const QString name = QStringLiteral("template/layout1.htm");
  const QString shipped = Path(QStringLiteral("usr/share/pigmentra/template/layout1.htm"));
  EXPECT_EQ(DataFolder::PathForReading(name), shipped);
  // A file the shipped data does not have is looked for where the user's would be.
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("template/layout9.htm")),
            QDir(DataFolder::UserFolder()).filePath(QStringLiteral("template/layout9.htm")));

  const QString own = QDir(DataFolder::UserFolder()).filePath(name);
  ASSERT_TRUE(WriteFileAtomically(own, "my layout"));
  EXPECT_EQ(DataFolder::PathForReading(name), own);
  EXPECT_EQ(ReadAll(shipped), QByteArray("shipped layout"));
  // The user's file is not touched by finding the shipped one again elsewhere.
  EXPECT_EQ(DataFolder::PathForReading(name), own);
  EXPECT_EQ(ReadAll(own), QByteArray("my layout"));
}

TEST_F(DataFolderLayoutTest, OverrideStillFindsTheShippedData)
{
  LayOutInstall(QStringLiteral("usr"));
  const QString override = Path(QStringLiteral("override"));
  DataFolder::SetOverride(override);
  // Written files and files the shipped data lacks go to the override alone.
  EXPECT_EQ(DataFolder::PathForWriting(QStringLiteral("FavData.tvd")),
            QDir(override).filePath(QStringLiteral("FavData.tvd")));
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("ifd.tvd")),
            QDir(override).filePath(QStringLiteral("ifd.tvd")));
  // A layout page the override lacks comes from the install; one it has comes from it.
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("template/layout1.htm")),
            Path(QStringLiteral("usr/share/pigmentra/template/layout1.htm")));
  Write(QStringLiteral("override/template/layout1.htm"), "test layout");
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("template/layout1.htm")),
            QDir(override).filePath(QStringLiteral("template/layout1.htm")));
}

TEST_F(DataFolderLayoutTest, PortableFolderKeepsEverythingBesideTheProgram)
{
  // A build or portable folder: the shipped data beside the program, no share/pigmentra above it.
  Write(QStringLiteral("portable/template/layout1.htm"), "layout");
  const QString program = Path(QStringLiteral("portable"));
  DataFolder::SetProgramFolder(program);
  EXPECT_FALSE(DataFolder::IsInstalled());
  EXPECT_EQ(DataFolder::InstalledDataFolder(), QString());
  EXPECT_EQ(DataFolder::WritableFolder(), program);
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("template/layout1.htm")),
            QDir(program).filePath(QStringLiteral("template/layout1.htm")));
  EXPECT_EQ(DataFolder::PathForWriting(QStringLiteral("FavData.tvd")),
            QDir(program).filePath(QStringLiteral("FavData.tvd")));
  EXPECT_FALSE(QFileInfo::exists(DataFolder::UserFolder()));
}

TEST_F(DataFolderLayoutTest, OnlyASharedFolderMakesAnInstall)
{
  // A file named like the shared folder, or the folder under another name, is no install.
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("a/bin"))));
  Write(QStringLiteral("a/share/pigmentra"), "not a folder");
  Write(QStringLiteral("b/share/pigmentra-old/template/layout1.htm"), "layout");
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("b/bin"))));
  for (const QString& prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
    SCOPED_TRACE(prefix.toStdString());
    const QString program = Path(prefix + QStringLiteral("/bin"));
    DataFolder::SetProgramFolder(program);
    EXPECT_FALSE(DataFolder::IsInstalled());
    EXPECT_EQ(DataFolder::WritableFolder(), program);
  }
}

TEST_F(DataFolderLayoutTest, ReadOnlyPortableFolderWritesToTheUserFolder)
{
  if (geteuid() == 0) {
    GTEST_SKIP() << "root may write into any folder, so a read-only folder cannot be made here";
  }
  Write(QStringLiteral("portable/ifn.tvd"), "shipped");
  const QString program = Path(QStringLiteral("portable"));
  ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  DataFolder::SetProgramFolder(program);
  const QString user = DataFolder::UserFolder();
  EXPECT_EQ(DataFolder::WritableFolder(), user);
  // Until the user saves, the file beside the program is read; afterwards the user's.
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("ifn.tvd")),
            QDir(program).filePath(QStringLiteral("ifn.tvd")));
  ASSERT_TRUE(WriteFileAtomically(DataFolder::PathForWriting(QStringLiteral("ifn.tvd")), "mine"));
  EXPECT_EQ(DataFolder::PathForReading(QStringLiteral("ifn.tvd")),
            QDir(user).filePath(QStringLiteral("ifn.tvd")));
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
