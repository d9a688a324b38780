// Favorites and project files on disk, in a temporary folder.
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/favorites_file.h"
#include "favorites/qt_printing.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FavoritesFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    TDRec entry;
    entry.Name = QStringLiteral("Sky");
    entry.Color = 0xD27D3C;
    Colors.Append(nullptr, entry);
    TWRec page;
    page.Name = QStringLiteral("page");
    page.Layout = 2;
    Templates.Append(nullptr, page);
  }

  QString PathOf(const QString& name) const { return Folder.filePath(name); }

  static void WriteBytes(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir Folder;
  FavoriteColorTree Colors;
  FavoriteTemplateTree Templates;
};

TEST_F(FavoritesFileTest, WrittenFileReadsBack)
{
  const QString path = PathOf(QStringLiteral("projects/My Colors.tvpj")); // the folder is made
  QString errorText;
  ASSERT_TRUE(WriteFavoritesFile(path, Colors, Templates, DefaultTemplateColors, &errorText))
      << errorText.toStdString();
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesFile(path, colors, templates);
  ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
  EXPECT_EQ(colors, Colors);
  EXPECT_EQ(templates, Templates);
  EXPECT_EQ(result.WindowColors, DefaultTemplateColors);
  EXPECT_EQ(ProjectNameFromPath(path), QStringLiteral("My Colors"));
  EXPECT_EQ(ProjectNameFromPath(QStringLiteral("/a/b.c/x.y.tvpj")), QStringLiteral("x.y"));
}

TEST_F(FavoritesFileTest, FailedWriteKeepsTheOldFile)
{
  const QString path = PathOf(QStringLiteral("FavData.tvd"));
  ASSERT_TRUE(WriteFavoritesFile(path, Colors, Templates, DefaultTemplateColors));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();

  // A folder where the file's folder should be: the write cannot happen and says so.
  WriteBytes(PathOf(QStringLiteral("blocked")), "x");
  QString errorText;
  EXPECT_FALSE(WriteFavoritesFile(PathOf(QStringLiteral("blocked/FavData.tvd")), Colors, Templates,
                                  DefaultTemplateColors, &errorText));
  EXPECT_FALSE(errorText.isEmpty());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), before);
}

TEST_F(FavoritesFileTest, MissingAndDamagedFilesSayWhy)
{
  FavoriteColorTree colors = Colors;
  FavoriteTemplateTree templates = Templates;
  FavoritesReadResult result = ReadFavoritesFile(PathOf(QStringLiteral("gone.tvpj")), colors, templates);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("does not exist")));
  EXPECT_EQ(colors, Colors); // nothing was opened, nothing changed
  EXPECT_EQ(templates, Templates);

  result = ReadFavoritesFile(Folder.path(), colors, templates);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(colors, Colors);

  const QString damaged = PathOf(QStringLiteral("damaged.tvpj"));
  WriteBytes(damaged, "PK\x03\x04 not favorites");
  result = ReadFavoritesFile(damaged, colors, templates);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("damaged.tvpj")));
  EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("at byte 0")));
  EXPECT_TRUE(colors.IsEmpty());   // the colors list was begun: its tree is replaced
  EXPECT_EQ(templates, Templates); // the templates list never was
}

// A project cut short after its colors list: the colors load, the templates empty.
TEST_F(FavoritesFileTest, ModelsTakeWhatTheFileGave)
{
  const QString path = PathOf(QStringLiteral("short.tvpj"));
  QByteArray colorsOnly;
  SaveColorTree(Colors, colorsOnly);
  WriteBytes(path, colorsOnly);

  FavoriteColorsModel colorsModel;
  FavoriteTemplatesModel templatesModel;
  templatesModel.ReplaceTree(Templates);
  FavoritesReadResult result = LoadFavoritesFile(path, colorsModel, templatesModel);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(colorsModel.Nodes(), Colors);
  EXPECT_TRUE(templatesModel.Nodes().IsEmpty());

  templatesModel.ReplaceTree(Templates);
  result = LoadFavoritesFile(PathOf(QStringLiteral("gone.tvpj")), colorsModel, templatesModel);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(colorsModel.Nodes(), Colors);
  EXPECT_EQ(templatesModel.Nodes(), Templates);
}

} // namespace
