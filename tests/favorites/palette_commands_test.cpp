// The Favorites panel's palette commands: what a user gets on disk from Export Palette and in the tree
// from Import Palette, with the file dialogs answered by the test.
#include "favorites/ase_file.h"
#include "favorites/palette_printing.h"
#include "favpanel/favorites_panel_fixture.h"
#include "support/named_pipe.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>

namespace {

class PaletteCommandsTest : public FavoritesPanelTest
{
protected:
  void SetUp() override
  {
    FavoritesPanelTest::SetUp();
    Panel->SetPaletteFileAsker([this](QWidget*, bool save, const QString& suggested) {
      Asked.append({save, suggested});
      return NextPath;
    });
  }

  QString PathFor(const QString& name) const { return Folder.filePath(name); }

  QByteArray Contents(const QString& path) const
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  void Write(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  /// Runs command and returns the text and details of the message box it shows ("" when none).
  QString RunAnsweringMessage(void (FavoritesPanel::*command)())
  {
    QString shown;
    AnswerNextMessageBox(QMessageBox::Ok, [&shown](QMessageBox& box) {
      shown = box.text() + QLatin1Char('|') + box.informativeText();
    });
    (Panel.get()->*command)();
    QTest::qWait(20);
    return shown;
  }

  /// Web { Sky ☁, Dunkel { Navy } }, then Rot at the top level.
  QModelIndex BuildNestedTree()
  {
    const QModelIndex web = AddColorNode(Set(QStringLiteral("Web")));
    AddColorNode(Entry(QStringLiteral("Sky ☁"), MakeColorRef(0x3C, 0x7D, 0xD2)), web);
    const QModelIndex dark = AddColorNode(Set(QStringLiteral("Dunkel")), web);
    AddColorNode(Entry(QStringLiteral("Navy"), MakeColorRef(0, 0, 0x80)), dark);
    AddColorNode(Entry(QStringLiteral("Rot"), MakeColorRef(0xFF, 0, 0)));
    return web;
  }

  struct Question
  {
    bool Save;
    QString Suggested;
  };
  QList<Question> Asked;
  QString NextPath;
};

TEST_F(PaletteCommandsTest, TheColorTabOffersBothCommandsBelowTheTree)
{
  QToolButton* import = Button("FavImportButton");
  QToolButton* exportButton = Button("FavExportButton");
  ASSERT_NE(import, nullptr);
  ASSERT_NE(exportButton, nullptr);
  EXPECT_TRUE(import->isVisible());
  EXPECT_TRUE(exportButton->isVisible());
  EXPECT_EQ(import->text(), QStringLiteral("Import..."));
  EXPECT_EQ(exportButton->text(), QStringLiteral("Export..."));
  EXPECT_EQ(Panel->ImportPaletteAction()->text(), QStringLiteral("Import Palette..."));
  EXPECT_EQ(Panel->ExportPaletteAction()->text(), QStringLiteral("Export Palette..."));
  // Below the tree, inside the narrow column, and the toolbar's own buttons all stay in view.
  EXPECT_GE(import->mapTo(Panel.get(), QPoint(0, 0)).y(),
            Panel->ColorTree()->mapTo(Panel.get(), QPoint(0, Panel->ColorTree()->height())).y());
  EXPECT_LE(exportButton->mapTo(Panel.get(), QPoint(exportButton->width(), 0)).x(), Panel->width());
  for (const char* name : {"fbtCopy", "fbtMakeWebsafe", "fbtRename", "fbtCreateset", "fbtDelete"})
    EXPECT_TRUE(Button(name)->isVisible()) << name;

  // A click runs the command: here the import, answered with a hex list.
  NextPath = PathFor(QStringLiteral("Picked.txt"));
  Write(NextPath, "#3C7DD2 Sky\n");
  QTest::mouseClick(import, Qt::LeftButton);
  EXPECT_EQ(Outline(Colors), QStringLiteral("Picked[Sky]"));
  ASSERT_EQ(Asked.size(), 1);
  EXPECT_FALSE(Asked[0].Save);

  // The templates tree holds no palettes: there the commands are off.
  Panel->findChild<QTabWidget*>(QStringLiteral("FavTab"))->setCurrentIndex(FavoritesPanel::TemplateTab);
  EXPECT_FALSE(Panel->ImportPaletteAction()->isEnabled());
  EXPECT_FALSE(Panel->ExportPaletteAction()->isEnabled());
  Panel->SetCurrentTab(FavoritesPanel::ColorTab);
  EXPECT_TRUE(Panel->ImportPaletteAction()->isEnabled());
  EXPECT_TRUE(import->isEnabled());
}

TEST_F(PaletteCommandsTest, AnExportedGimpPaletteImportsAsANewSetWithTheSameColorsAndNames)
{
  BuildNestedTree();
  NextPath = PathFor(QStringLiteral("Harbor.gpl"));
  Panel->ExportPaletteAction()->trigger();
  ASSERT_EQ(Asked.size(), 1);
  EXPECT_TRUE(Asked[0].Save);
  EXPECT_TRUE(Asked[0].Suggested.endsWith(QStringLiteral("/Favorites.gpl")))
      << Asked[0].Suggested.toStdString();
  EXPECT_EQ(Contents(NextPath), QByteArray("GIMP Palette\nName: Favorites\nColumns: 0\n#\n"
                                           " 60 125 210\tWeb/Sky \xE2\x98\x81\n"
                                           "  0   0 128\tWeb/Dunkel/Navy\n"
                                           "255   0   0\tRot\n"));

  Project.SetChanged(false);
  Panel->ImportPaletteAction()->trigger();
  EXPECT_FALSE(Asked[1].Save);
  EXPECT_EQ(Outline(Colors),
            QStringLiteral("Web[Sky ☁ Dunkel[Navy]] Rot Harbor[Web/Sky ☁ Web/Dunkel/Navy Rot]"));
  const QModelIndex imported = Colors.index(2, 0);
  EXPECT_TRUE(Colors.RecordAt(imported)->IsSet());
  const ColorRef expected[] = {MakeColorRef(0x3C, 0x7D, 0xD2), MakeColorRef(0, 0, 0x80),
                               MakeColorRef(0xFF, 0, 0)};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(Colors.RecordAt(Colors.index(row, 0, imported))->Color, expected[row]) << row;
  EXPECT_TRUE(Project.Changed());
  EXPECT_EQ(Panel->ColorTree()->SelectedIndex(), imported);
  EXPECT_TRUE(Panel->ColorTree()->isExpanded(imported));
}

TEST_F(PaletteCommandsTest, AnExportedSwatchFileKeepsTopSetsAsGroupsAndImportsThemAsSets)
{
  const QModelIndex web = BuildNestedTree();
  NextPath = PathFor(QStringLiteral("Harbor.ase"));
  Panel->ExportPaletteAction()->trigger();
  const QString webName = QStringLiteral("Web");
  const std::vector<PaletteEntry> grouped{
      {QStringLiteral("Sky ☁"), MakeColorRef(0x3C, 0x7D, 0xD2), webName},
      {QStringLiteral("Dunkel/Navy"), MakeColorRef(0, 0, 0x80), webName},
      {QStringLiteral("Rot"), MakeColorRef(0xFF, 0, 0)},
  };
  EXPECT_EQ(ReadAseFile(Contents(NextPath)).Entries, grouped);

  Project.SetChanged(false);
  Panel->ImportPaletteAction()->trigger();
  EXPECT_EQ(Outline(Colors),
            QStringLiteral("Web[Sky ☁ Dunkel[Navy]] Rot Harbor[Web[Sky ☁ Dunkel/Navy] Rot]"));
  EXPECT_TRUE(Project.Changed());

  // One set alone: its sets are the groups.
  SelectByClick(*Panel->ColorTree(), web);
  NextPath = PathFor(QStringLiteral("web.ase"));
  Panel->ExportPalette();
  const std::vector<PaletteEntry> inWeb{
      {QStringLiteral("Sky ☁"), MakeColorRef(0x3C, 0x7D, 0xD2)},
      {QStringLiteral("Navy"), MakeColorRef(0, 0, 0x80), QStringLiteral("Dunkel")},
  };
  EXPECT_EQ(ReadAseFile(Contents(NextPath)).Entries, inWeb);
}

TEST_F(PaletteCommandsTest, ASelectedSetExportsAloneInTheFormatOfTheExtension)
{
  const QModelIndex web = BuildNestedTree();
  SelectByClick(*Panel->ColorTree(), web);
  struct Case
  {
    const char* File;
    const char* Expected;
  };
  const Case cases[] = {
      {"web.css", "/* Web */\n:root {\n  --sky: #3C7DD2; /* Sky \xE2\x98\x81 */\n"
                  "  --dunkel-navy: #000080; /* Dunkel/Navy */\n}\n"},
      {"web.TXT", "#3C7DD2 Sky \xE2\x98\x81\n#000080 Dunkel/Navy\n"},
  };
  for (const Case& test : cases) {
    NextPath = PathFor(QString::fromLatin1(test.File));
    Panel->ExportPalette();
    EXPECT_EQ(Contents(NextPath), QByteArray(test.Expected)) << test.File;
  }
  // The next dialog starts where the last palette went, named after the set.
  EXPECT_EQ(Asked.last().Suggested, PathFor(QStringLiteral("Web.css")));
}

TEST_F(PaletteCommandsTest, ABadPaletteNamesTheLineAndChangesNothing)
{
  BuildNestedTree();
  const QString before = Outline(Colors);
  Project.SetChanged(false);
  struct Case
  {
    const char* File;
    QByteArray Bytes;
    const char* Shown;
  };
  const Case cases[] = {
      {"broken.gpl", "GIMP Palette\n1 2 3 fine\n1 2 three\n", "Line 3: "},
      {"broken.css", ":root {\n  --a: #12;\n}\n", "Line 2: "},
      {"broken.txt", "#FFFFFF white\nwhite\n", "Line 2: "},
      {"empty.gpl", "GIMP Palette\n# nothing\n", "holds no colors"},
      {"colors.pal", "#FFFFFF\n", "not a palette file"},
      // A swatch file announcing one block and ending inside its header.
      {"broken.ase", QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1", 14), "At byte 12: "},
      {"empty.ase", QByteArray("ASEF\0\1\0\0\0\0\0\0", 12), "holds no colors"},
  };
  for (const Case& test : cases) {
    NextPath = PathFor(QString::fromLatin1(test.File));
    Write(NextPath, test.Bytes);
    const QString shown = RunAnsweringMessage(&FavoritesPanel::ImportPalette);
    EXPECT_TRUE(shown.contains(QLatin1StringView(test.Shown))) << test.File << ": " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromLatin1(test.File))) << shown.toStdString();
    EXPECT_EQ(Outline(Colors), before) << test.File;
    EXPECT_FALSE(Project.Changed()) << test.File;
  }
  // A file that is gone.
  NextPath = PathFor(QStringLiteral("missing.gpl"));
  EXPECT_TRUE(
      RunAnsweringMessage(&FavoritesPanel::ImportPalette).contains(QStringLiteral("could not be opened")));
  EXPECT_EQ(Outline(Colors), before);
  // A cancelled dialog does nothing at all.
  NextPath.clear();
  bool boxShown = false;
  QTimer::singleShot(50, [&boxShown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxShown = true;
      box->reject();
    }
  });
  Panel->ImportPalette();
  QTest::qWait(80);
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(Outline(Colors), before);
}

// A palette's lines and its file's name are shown exactly as they are: markup in them never becomes a
// link or formatting in the box.
TEST_F(PaletteCommandsTest, TextFromThePaletteIsShownAsItIs)
{
  const QByteArray line = "  --sky: <a href=\"https://example.com\">Click here</a>;";
  NextPath = PathFor(QStringLiteral("<b>Spring.css"));
  Write(NextPath, ":root {\n" + line + "\n}\n");
  QString text;
  QString details;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::TextFormat detailsFormat = Qt::AutoText;
  AnswerNextMessageBox(QMessageBox::Ok, [&](QMessageBox& box) {
    text = box.text();
    details = box.informativeText();
    textFormat = box.textFormat();
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
      detailsFormat = label->textFormat();
  });
  Panel->ImportPalette();
  QTest::qWait(20);
  EXPECT_TRUE(text.contains(QStringLiteral("“<b>Spring.css”"))) << text.toStdString();
  EXPECT_TRUE(details.contains(QStringLiteral("<a href=\"https://example.com\">Click here</a>")))
      << details.toStdString();
  EXPECT_EQ(textFormat, Qt::PlainText);
  EXPECT_EQ(detailsFormat, Qt::PlainText);
}

// A pipe chosen as the palette is refused at once: nothing waits for a writer.
TEST_F(PaletteCommandsTest, APipeIsNoPalette)
{
  BuildNestedTree();
  const QString before = Outline(Colors);
  NamedPipe pipe(PathFor(QStringLiteral("colors.gpl")));
  ASSERT_TRUE(pipe.IsMade());
  NextPath = pipe.Path();
  const QString shown = RunAnsweringMessage(&FavoritesPanel::ImportPalette);
  EXPECT_TRUE(shown.contains(QStringLiteral("could not be opened"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("not a regular file"))) << shown.toStdString();
  EXPECT_FALSE(pipe.Unblocked()) << "the import waited for a writer";
  EXPECT_EQ(Outline(Colors), before);
}

TEST_F(PaletteCommandsTest, ExportTellsWhenThereIsNothingToWriteOrItCannotBeWritten)
{
  NextPath = PathFor(QStringLiteral("none.gpl"));
  EXPECT_TRUE(
      RunAnsweringMessage(&FavoritesPanel::ExportPalette).contains(QStringLiteral("no favorite colors")));
  EXPECT_TRUE(Asked.isEmpty()); // nothing to write: no file is asked for
  EXPECT_FALSE(QFile::exists(NextPath));

  const QModelIndex empty = AddColorNode(Set(QStringLiteral("Leer")));
  AddColorNode(Entry(QStringLiteral("Rot"), MakeColorRef(0xFF, 0, 0)));
  SelectByClick(*Panel->ColorTree(), empty);
  EXPECT_TRUE(
      RunAnsweringMessage(&FavoritesPanel::ExportPalette).contains(QStringLiteral("“Leer” holds no colors")));

  Panel->ColorTree()->clearSelection();
  NextPath = PathFor(QStringLiteral("colors.pal"));
  EXPECT_TRUE(RunAnsweringMessage(&FavoritesPanel::ExportPalette)
                  .contains(QStringLiteral(".gpl, .css, .txt or .ase")));
  EXPECT_FALSE(QFile::exists(NextPath));

  // A folder stands where the file would go: the old content stays and the user is told.
  NextPath = PathFor(QStringLiteral("taken.gpl"));
  ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("taken.gpl")));
  EXPECT_TRUE(
      RunAnsweringMessage(&FavoritesPanel::ExportPalette).contains(QStringLiteral("could not be written")));
  EXPECT_TRUE(QFileInfo(NextPath).isDir());
}

TEST_F(PaletteCommandsTest, ADeeplyNestedProjectExportsWithShortenedPathsAndSaysSo)
{
  // Sets 5,000 deep, a color at the bottom and one at the top: the deep one keeps its innermost sets.
  FavoriteColorTree tree;
  ColorNode* parent = nullptr;
  for (int level = 0; level < 5000; ++level)
    parent = tree.Append(parent, Set(QStringLiteral("s%1").arg(level)));
  tree.Append(parent, Entry(QStringLiteral("Deep"), MakeColorRef(1, 2, 3)));
  tree.Append(nullptr, Entry(QStringLiteral("Top"), MakeColorRef(4, 5, 6)));
  Colors.ReplaceTree(std::move(tree));

  NextPath = PathFor(QStringLiteral("deep.txt"));
  const QString shown = RunAnsweringMessage(&FavoritesPanel::ExportPalette);
  EXPECT_EQ(Contents(NextPath), QByteArray("#010203 \xE2\x80\xA6/s4992/s4993/s4994/s4995/s4996/s4997/s4998/"
                                           "s4999/Deep\n#040506 Top\n"));
  EXPECT_TRUE(shown.contains(QStringLiteral("some color names were shortened"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(NextPath))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Every color was written"))) << shown.toStdString();
}

TEST_F(PaletteCommandsTest, AnExportThatWouldLeaveColorsOutWritesNothingAndSaysWhy)
{
  // One color more than a palette holds: refused before a file is asked for.
  FavoriteColorTree many;
  for (int entry = 0; entry <= MaxPaletteEntries; ++entry)
    many.Append(nullptr, Entry(QStringLiteral("c"), ColorRef(entry)));
  Colors.ReplaceTree(std::move(many));
  NextPath = PathFor(QStringLiteral("many.gpl"));
  QString shown = RunAnsweringMessage(&FavoritesPanel::ExportPalette);
  EXPECT_TRUE(shown.contains(QStringLiteral("not exported"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QLocale().toString(MaxPaletteEntries + 1))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Nothing was written"))) << shown.toStdString();
  EXPECT_TRUE(Asked.isEmpty());
  EXPECT_FALSE(QFile::exists(NextPath));

  // Colors with names so long that the file would pass the largest palette: a palette already at the
  // chosen path stays as it was.
  FavoriteColorTree heavy;
  const QString longName(MaxPaletteNameLength, QChar(0x2601));
  for (int entry = 0; entry < 8000; ++entry)
    heavy.Append(nullptr, Entry(longName, ColorRef(entry)));
  Colors.ReplaceTree(std::move(heavy));
  NextPath = PathFor(QStringLiteral("heavy.css"));
  Write(NextPath, "/* kept */\n:root {\n  --kept: #010203;\n}\n");
  shown = RunAnsweringMessage(&FavoritesPanel::ExportPalette);
  EXPECT_TRUE(shown.contains(QStringLiteral("larger than 16 MB"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Nothing was written"))) << shown.toStdString();
  EXPECT_EQ(Contents(NextPath), QByteArray("/* kept */\n:root {\n  --kept: #010203;\n}\n"));
}

TEST_F(PaletteCommandsTest, ThePaletteDialogOffersEveryFormat)
{
  const std::unique_ptr<QFileDialog> save(
      FavoritesPanel::CreatePaletteDialog(Panel.get(), true, PathFor(QStringLiteral("Web.css"))));
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(save->nameFilters(), QStringList({"GIMP Palette (*.gpl)", "CSS Custom Properties (*.css)",
                                              "Hex Color List (*.txt)", "Adobe Swatch Exchange (*.ase)"}));
  EXPECT_EQ(save->defaultSuffix(), QStringLiteral("css"));
  const std::unique_ptr<QFileDialog> open(FavoritesPanel::CreatePaletteDialog(Panel.get(), false, QString()));
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(open->nameFilters().first(), QStringLiteral("Palettes (*.gpl *.css *.txt *.ase)"));
  // Choosing the swatch files' filter gives a bare name their extension.
  emit save->filterSelected(QStringLiteral("Adobe Swatch Exchange (*.ase)"));
  EXPECT_EQ(save->defaultSuffix(), QStringLiteral("ase"));
  const std::unique_ptr<QFileDialog> saveAse(
      FavoritesPanel::CreatePaletteDialog(Panel.get(), true, PathFor(QStringLiteral("Web.ase"))));
  EXPECT_EQ(saveAse->defaultSuffix(), QStringLiteral("ase"));
  EXPECT_EQ(saveAse->selectedNameFilter(), QStringLiteral("Adobe Swatch Exchange (*.ase)"));
}

} // namespace
