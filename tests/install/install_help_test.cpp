#include "app/help.h"
#include "settings/data_folder.h"
#include "settings/data_locations.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The program as installed under a temporary prefix: bin/ is its folder, share/pigmentra/ its data.
class InstalledHelpTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Root.isValid());
    ASSERT_TRUE(QDir().mkpath(Bin()));
  }

  QString Bin() const { return Root.filePath(QStringLiteral("usr/bin")); }
  QString Shared() const { return Root.filePath(QStringLiteral("usr/share/pigmentra")); }

  static void Write(const QString& path) { ASSERT_TRUE(WriteFileAtomically(path, "<html></html>")); }

  bool Open(QList<QUrl>* opened) const
  {
    return OpenHelp(Bin(), [opened](const QUrl& url) {
      opened->append(url);
      return true;
    });
  }

  QTemporaryDir Root;
};

TEST_F(InstalledHelpTest, OpensTheHelpOfTheInstall)
{
  const QString installed = QDir(Shared()).filePath(QStringLiteral("help/Pigmentra Pro Help.html"));
  Write(installed);
  QList<QUrl> opened;
  EXPECT_TRUE(Open(&opened));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front(), QUrl::fromLocalFile(installed));
}

TEST_F(InstalledHelpTest, HelpBesideTheProgramComesFirst)
{
  // A portable copy laid over an install keeps using its own help.
  Write(QDir(Shared()).filePath(QStringLiteral("help/Pigmentra Pro Help.html")));
  const QString beside = QDir(Bin()).filePath(QStringLiteral("help/Pigmentra Pro Help.html"));
  Write(beside);
  QList<QUrl> opened;
  EXPECT_TRUE(Open(&opened));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front(), QUrl::fromLocalFile(beside));
}

TEST_F(InstalledHelpTest, NoHelpAnywhereOpensNothing)
{
  // The install is there, its help is not.
  ASSERT_TRUE(QDir().mkpath(QDir(Shared()).filePath(QStringLiteral("template"))));
  ASSERT_TRUE(DataLocations().WithProgramFolder(Bin()).IsInstalled());
  QList<QUrl> opened;
  EXPECT_FALSE(Open(&opened));
  EXPECT_TRUE(opened.isEmpty());
}

} // namespace
