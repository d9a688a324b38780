// Opening files whose names come from outside: only regular files are read, and nothing waits.
#include "settings/regular_file.h"
#include "support/named_pipe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RegularFileTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

  QString PathOf(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

  void Write(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QTemporaryDir Folder;
};

TEST_F(RegularFileTest, ARegularFileOrALinkToOneOpensWithItsStatus)
{
  const QString path = PathOf("palette.gpl");
  Write(path, "GIMP Palette\n");
  ASSERT_TRUE(QFile::link(path, PathOf("link.gpl")));
  for (const QString& name : {path, PathOf("link.gpl")}) {
    QFile file(name);
    RegularFileStatus status;
    QString errorText;
    ASSERT_TRUE(OpenRegularFile(file, &errorText, &status)) << errorText.toStdString();
    EXPECT_EQ(file.readAll(), QByteArray("GIMP Palette\n"));
    EXPECT_EQ(status.Size, 13);
    EXPECT_EQ(status.Owner, uint(::geteuid()));
    struct stat seen = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &seen), 0);
    EXPECT_EQ(status.Inode, quint64(seen.st_ino)) << "the status is the target's";
    EXPECT_EQ(status.Device, quint64(seen.st_dev));
    EXPECT_LE(qAbs(status.Modified.secsTo(QDateTime::currentDateTime())), 60);
  }
}

TEST_F(RegularFileTest, AnythingElseIsRefusedAtOnceWithTheReasonAndTheName)
{
  NamedPipe pipe(PathOf("pipe.tvpj"));
  ASSERT_TRUE(pipe.IsMade());
  ASSERT_TRUE(QDir().mkpath(PathOf("folder.tvpj")));
  ASSERT_TRUE(QFile::link(pipe.Path(), PathOf("link-to-pipe.tvpj")));
  const struct
  {
    QString Path;
    const char* Says;
  } cases[] = {
      {PathOf("missing.tvpj"), "does not exist"},
      {PathOf("folder.tvpj"), "is a folder"},
      {pipe.Path(), "is not a regular file"},
      {PathOf("link-to-pipe.tvpj"), "is not a regular file"},
      {QStringLiteral("/dev/null"), "is not a regular file"},
      {QString(), "No file name"},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.Path.toStdString());
    QFile file(refused.Path);
    QString errorText;
    EXPECT_FALSE(OpenRegularFile(file, &errorText));
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(errorText.contains(QLatin1StringView(refused.Says))) << errorText.toStdString();
    EXPECT_TRUE(errorText.contains(QDir::toNativeSeparators(refused.Path))) << errorText.toStdString();
  }
  EXPECT_FALSE(pipe.Unblocked()) << "an open waited for a writer";
}

} // namespace
