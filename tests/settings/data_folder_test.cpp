#include "settings/data_folder.h"
#include "settings/data_locations.h"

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
  QTemporaryDir Folder;
  DataLocations Locations = DataLocations::InFolder(Folder.path());
};

TEST_F(DataFolderTest, OverrideDecidesBothDirections)
{
  EXPECT_EQ(Locations.WritableFolder(), Folder.path());
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("ifd.tvd")), Folder.filePath(QStringLiteral("ifd.tvd")));
  EXPECT_EQ(Locations.PathForWriting(QStringLiteral("FavData.tvd")),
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
  const DataLocations locations = DataLocations::ForThisProgram();
  if (!locations.Override().isEmpty()) {
    GTEST_SKIP() << "PIGMENTRA_DATA_DIR is set in the environment";
  }
  const QString program = locations.ProgramFolder();
  EXPECT_FALSE(program.isEmpty());
  // The build folder is writable, so files are read from and written to it.
  EXPECT_EQ(locations.WritableFolder(), program);
  EXPECT_EQ(locations.PathForReading(QStringLiteral("ifd.tvd")),
            QDir(program).filePath(QStringLiteral("ifd.tvd")));
}

TEST(DataFolderWithoutOverride, TheEnvironmentNamesOneFolderForEverything)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray saved = qgetenv("PIGMENTRA_DATA_DIR");
  qputenv("PIGMENTRA_DATA_DIR", folder.path().toLocal8Bit());
  const DataLocations locations = DataLocations::ForThisProgram();
  if (saved.isNull())
    qunsetenv("PIGMENTRA_DATA_DIR");
  else
    qputenv("PIGMENTRA_DATA_DIR", saved);
  EXPECT_EQ(locations.Override(), folder.path());
  EXPECT_EQ(locations.WritableFolder(), folder.path());
  // The help stays beside the program; a folder a test names takes it too.
  EXPECT_EQ(locations.HelpFolder(), locations.ProgramFolder());
  EXPECT_EQ(DataLocations::InFolder(folder.path()).HelpFolder(), folder.path());
  EXPECT_EQ(locations.PathForWriting(QStringLiteral("FavData.tvd")),
            folder.filePath(QStringLiteral("FavData.tvd")));
  // The value keeps what it was made with: the environment is read once, when the program starts.
  EXPECT_EQ(locations.PathForReading(QStringLiteral("ifn.tvd")), folder.filePath(QStringLiteral("ifn.tvd")));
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
    ASSERT_TRUE(DataLocations::UserFolder().startsWith(Root.path()))
        << DataLocations::UserFolder().toStdString();
  }
  void TearDown() override
  {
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
  void LayOutInstall(const QString& prefix)
  {
    ASSERT_TRUE(QDir().mkpath(Path(prefix + QStringLiteral("/bin"))));
    Write(prefix + QStringLiteral("/share/pigmentra/template/layout1.htm"), "shipped layout");
    Write(prefix + QStringLiteral("/share/pigmentra/help/Pigmentra Pro Help.html"), "help");
    Locations = Locations.WithProgramFolder(Path(prefix + QStringLiteral("/bin")));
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
  /// The locations under test: the real program folder until a test lays out another one.
  DataLocations Locations;
  QByteArray SavedDataHome;
  QByteArray SavedOverride;
};

TEST_F(DataFolderLayoutTest, AnyInstallPrefixFindsItsSharedData)
{
  for (const QString& prefix : {QStringLiteral("usr"), QStringLiteral("opt/pigmentra"),
                                QStringLiteral("home/someone/.local"), QStringLiteral("with blanks/and ü")}) {
    SCOPED_TRACE(prefix.toStdString());
    LayOutInstall(prefix);
    EXPECT_TRUE(Locations.IsInstalled());
    EXPECT_EQ(Locations.InstalledDataFolder(), Path(prefix + QStringLiteral("/share/pigmentra")));
    EXPECT_EQ(Locations.PathForReading(QStringLiteral("template/layout1.htm")),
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

  const QString user = DataLocations::UserFolder();
  EXPECT_FALSE(QFileInfo::exists(user));
  EXPECT_EQ(Locations.WritableFolder(), user);
  EXPECT_TRUE(QFileInfo(user).isDir()) << "the per-user folder is made on demand";
  for (const QString& name :
       {QStringLiteral("ifd.tvd"), QStringLiteral("ifn.tvd"), QStringLiteral("FavData.tvd")}) {
    SCOPED_TRACE(name.toStdString());
    const QString target = QDir(user).filePath(name);
    // Before the first save, reading looks where the save will go, so both agree on one folder.
    EXPECT_EQ(Locations.PathForReading(name), target);
    EXPECT_EQ(Locations.PathForWriting(name), target);
    ASSERT_TRUE(WriteFileAtomically(Locations.PathForWriting(name), "saved"));
    EXPECT_EQ(Locations.PathForReading(name), target);
  }
  EXPECT_EQ(Contents(Path(QStringLiteral("usr"))), installedBefore);
}

TEST_F(DataFolderLayoutTest, UsersOwnFileHidesTheShippedOne)
{
  LayOutInstall(QStringLiteral("usr"));
  const QString name = QStringLiteral("template/layout1.htm");
  const QString shipped = Path(QStringLiteral("usr/share/pigmentra/template/layout1.htm"));
  EXPECT_EQ(Locations.PathForReading(name), shipped);
  // A file the shipped data does not have is looked for where the user's would be.
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("template/layout9.htm")),
            QDir(DataLocations::UserFolder()).filePath(QStringLiteral("template/layout9.htm")));

  const QString own = QDir(DataLocations::UserFolder()).filePath(name);
  ASSERT_TRUE(WriteFileAtomically(own, "my layout"));
  EXPECT_EQ(Locations.PathForReading(name), own);
  EXPECT_EQ(ReadAll(shipped), QByteArray("shipped layout"));
  // The user's file is not touched by finding the shipped one again elsewhere.
  EXPECT_EQ(Locations.PathForReading(name), own);
  EXPECT_EQ(ReadAll(own), QByteArray("my layout"));
}

TEST_F(DataFolderLayoutTest, OverrideStillFindsTheShippedData)
{
  LayOutInstall(QStringLiteral("usr"));
  const QString override = Path(QStringLiteral("override"));
  Locations = DataLocations::InFolder(override).WithProgramFolder(Locations.ProgramFolder());
  // Written files and files the shipped data lacks go to the override alone.
  EXPECT_EQ(Locations.PathForWriting(QStringLiteral("FavData.tvd")),
            QDir(override).filePath(QStringLiteral("FavData.tvd")));
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("ifd.tvd")),
            QDir(override).filePath(QStringLiteral("ifd.tvd")));
  // A layout page the override lacks comes from the install; one it has comes from it.
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("template/layout1.htm")),
            Path(QStringLiteral("usr/share/pigmentra/template/layout1.htm")));
  Write(QStringLiteral("override/template/layout1.htm"), "test layout");
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("template/layout1.htm")),
            QDir(override).filePath(QStringLiteral("template/layout1.htm")));
}

TEST_F(DataFolderLayoutTest, PortableFolderKeepsEverythingBesideTheProgram)
{
  // A build or portable folder: the shipped data beside the program, no share/pigmentra above it.
  Write(QStringLiteral("portable/template/layout1.htm"), "layout");
  const QString program = Path(QStringLiteral("portable"));
  Locations = Locations.WithProgramFolder(program);
  EXPECT_FALSE(Locations.IsInstalled());
  EXPECT_EQ(Locations.InstalledDataFolder(), QString());
  EXPECT_EQ(Locations.WritableFolder(), program);
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("template/layout1.htm")),
            QDir(program).filePath(QStringLiteral("template/layout1.htm")));
  EXPECT_EQ(Locations.PathForWriting(QStringLiteral("FavData.tvd")),
            QDir(program).filePath(QStringLiteral("FavData.tvd")));
  EXPECT_FALSE(QFileInfo::exists(DataLocations::UserFolder()));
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
    Locations = Locations.WithProgramFolder(program);
    EXPECT_FALSE(Locations.IsInstalled());
    EXPECT_EQ(Locations.WritableFolder(), program);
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
  Locations = Locations.WithProgramFolder(program);
  const QString user = DataLocations::UserFolder();
  EXPECT_EQ(Locations.WritableFolder(), user);
  // Until the user saves, the file beside the program is read; afterwards the user's.
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("ifn.tvd")),
            QDir(program).filePath(QStringLiteral("ifn.tvd")));
  ASSERT_TRUE(WriteFileAtomically(Locations.PathForWriting(QStringLiteral("ifn.tvd")), "mine"));
  EXPECT_EQ(Locations.PathForReading(QStringLiteral("ifn.tvd")),
            QDir(user).filePath(QStringLiteral("ifn.tvd")));
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
