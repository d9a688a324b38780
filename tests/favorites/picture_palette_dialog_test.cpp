// The palette from a picture in the Favorites panel: the command and a picture dropped on the colors
// tree open the dialog, OK adds the colors as a set named after the file, Cancel adds nothing, and a file
// that is no picture gets a message.
#include "favorites/ui/picture_palette_dialog.h"
#include "favpanel/favorites_panel_fixture.h"
#include "support/png_header.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

namespace {

const ColorRef Teal = MakeColorRef(0, 128, 128);
const ColorRef Orange = MakeColorRef(255, 140, 0);
const ColorRef Plum = MakeColorRef(142, 69, 133);

/// A picture of three plain areas: teal 60 %, orange 30 %, plum 10 %.
QImage ThreeColors(QSize size = {50, 20})
{
  QImage picture(size, QImage::Format_RGB32);
  const int width = size.width();
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < width; ++x) {
      const ColorRef color = x < width * 6 / 10 ? Teal : (x < width * 9 / 10 ? Orange : Plum);
      picture.setPixel(x, y, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
    }
  return picture;
}

class PicturePaletteDialogTest : public FavoritesPanelTest
{
protected:
  void SetUp() override
  {
    FavoritesPanelTest::SetUp();
    Panel->SetPictureFileAsker([this](QWidget*) { return NextPath; });
  }

  QString Save(const QImage& picture, const QString& name)
  {
    const QString path = Folder.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  QString Write(const QString& name, const QByteArray& bytes)
  {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  PicturePaletteDialog* Dialog() const { return Panel->findChild<PicturePaletteDialog*>(); }

  /// Waits until the open dialog has its colors (or has given up on the picture).
  static bool WaitForColors(PicturePaletteDialog* dialog)
  {
    return dialog != nullptr && QTest::qWaitFor([dialog] { return !dialog->IsWorking(); }, 20000);
  }

  /// Runs the panel's command on path and returns the text of the message box it shows ("" when none).
  QString OpenAnsweringMessage(const QString& path)
  {
    QString shown;
    AnswerNextMessageBox(QMessageBox::Ok, [&shown](QMessageBox& box) {
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      shown = box.text();
    });
    Panel->OpenPicturePalette(path);
    QTest::qWait(20);
    return shown;
  }

  static QPushButton* OkButton(PicturePaletteDialog* dialog)
  {
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  }

  QString NextPath;
};

TEST_F(PicturePaletteDialogTest, OkAddsTheColorsAsASetNamedAfterThePicture)
{
  NextPath = Save(ThreeColors(), QStringLiteral("Harbour at dusk.png"));
  Panel->PaletteFromPictureAction()->trigger();
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Count(), DefaultPictureColors);
  ASSERT_TRUE(WaitForColors(dialog));
  // Eight asked, three there.
  ASSERT_EQ(dialog->Colors().size(), 3u);
  const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PictureColors"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_TRUE(list->item(0)->text().startsWith(HexColorName(Teal)));
  EXPECT_FALSE(dialog->findChild<QProgressBar*>()->isVisible());
  EXPECT_FALSE(Project.Changed());
  ASSERT_TRUE(OkButton(dialog)->isEnabled());

  QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_EQ(Outline(Colors), QStringLiteral("Harbour at dusk[%1 %2 %3]")
                                 .arg(HexColorName(Teal), HexColorName(Orange), HexColorName(Plum)));
  const QModelIndex set = Colors.index(0, 0);
  EXPECT_EQ(Colors.RecordAt(Colors.index(0, 0, set))->Color, Teal);
  EXPECT_EQ(Colors.RecordAt(Colors.index(2, 0, set))->Color, Plum);
  EXPECT_TRUE(Project.Changed());
  EXPECT_EQ(Panel->ColorTree()->SelectedIndex(), set);
}

TEST_F(PicturePaletteDialogTest, AnotherCountFindsThePaletteAgain)
{
  Panel->OpenPicturePalette(Save(ThreeColors(), QStringLiteral("three.png")));
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_TRUE(WaitForColors(dialog));
  auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("PictureColorCount"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->minimum(), MinPictureColors);
  EXPECT_EQ(count->maximum(), MaxPictureColors);
  // The count is typed: the keys reach the spin box, which has the focus when the dialog opens.
  dialog->activateWindow();
  count->setFocus();
  count->selectAll();
  QTest::keyClick(count, Qt::Key_2);
  EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->IsWorking(); }, 2000));
  ASSERT_TRUE(WaitForColors(dialog));
  // Two colors for three areas: one of them stands for two areas, and both still cover the picture.
  ASSERT_EQ(dialog->Colors().size(), 2u);
  EXPECT_NEAR(dialog->Colors()[0].Coverage + dialog->Colors()[1].Coverage, 1.0, 1e-9);
  EXPECT_GE(dialog->Colors()[0].Coverage, 0.6);
  dialog->reject();
}

TEST_F(PicturePaletteDialogTest, CancelAddsNothingEvenWhileWorking)
{
  // Cancel once the colors are there.
  Panel->OpenPicturePalette(Save(ThreeColors(), QStringLiteral("three.png")));
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_TRUE(WaitForColors(dialog));
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Colors.rowCount(), 0);
  EXPECT_FALSE(Project.Changed());

  // Escape while the picture is still being read: the worker stops and the dialog goes.
  Panel->OpenPicturePalette(Save(ThreeColors({1500, 1000}), QStringLiteral("large.png")));
  dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsWorking());
  QTest::keyClick(dialog, Qt::Key_Escape);
  QTest::qWait(50);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Colors.rowCount(), 0);
  EXPECT_FALSE(Project.Changed());
}

TEST_F(PicturePaletteDialogTest, AFileThatIsNoUsablePictureGetsAMessage)
{
  struct Case
  {
    QString Path;
    const char* Says;
  };
  const Case cases[] = {
      {Write(QStringLiteral("notes.png"), "<b>not</b> a picture at all"),
       "is not a picture this program reads"},
      {Folder.filePath(QStringLiteral("missing.png")), "could not be opened"},
      {Write(QStringLiteral("huge.png"), PngHeader(20000, 10000)), "is too large"},
  };
  for (const Case& test : cases) {
    const QString shown = OpenAnsweringMessage(test.Path);
    EXPECT_TRUE(shown.contains(QString::fromLatin1(test.Says))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QFileInfo(test.Path).fileName())) << shown.toStdString();
    EXPECT_EQ(Dialog(), nullptr);
  }
  EXPECT_EQ(Colors.rowCount(), 0);
  EXPECT_FALSE(Project.Changed());
}

TEST_F(PicturePaletteDialogTest, APictureCutShortIsToldInTheDialog)
{
  // The header reads well, so the dialog opens; the pixels cannot be read.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ThreeColors({200, 200}).save(&buffer, "PNG");
  }
  const QString path = Write(QStringLiteral("cut.png"), bytes.left(PngHeader(1, 1).size() + 40));
  Panel->OpenPicturePalette(path);
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_TRUE(WaitForColors(dialog));
  EXPECT_TRUE(dialog->Colors().empty());
  EXPECT_FALSE(OkButton(dialog)->isEnabled());
  const auto* status = dialog->findChild<QLabel*>(QStringLiteral("PictureStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  EXPECT_TRUE(status->text().contains(QStringLiteral("could not be read"))) << status->text().toStdString();
  dialog->reject();
  EXPECT_EQ(Colors.rowCount(), 0);
}

TEST_F(PicturePaletteDialogTest, APictureDroppedOnTheColorsTreeOpensTheDialog)
{
  const QString path = Save(ThreeColors(), QStringLiteral("dropped.png"));
  QMimeData picture;
  picture.setUrls({QUrl::fromLocalFile(path)});
  FavoritesTreeView& tree = *Panel->ColorTree();
  ASSERT_TRUE(DragAndDrop(tree.viewport(), BelowRows(tree), picture));
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForColors(dialog));
  EXPECT_EQ(dialog->SetName(), QStringLiteral("dropped"));
  dialog->accept();
  EXPECT_EQ(
      Outline(Colors),
      QStringLiteral("dropped[%1 %2 %3]").arg(HexColorName(Teal), HexColorName(Orange), HexColorName(Plum)));

  // A file of another kind is refused, and so is a picture on the templates tree.
  QMimeData text;
  text.setUrls({QUrl::fromLocalFile(Write(QStringLiteral("notes.txt"), "#FF0000"))});
  EXPECT_FALSE(DragAndDrop(tree.viewport(), BelowRows(tree), text));
  Panel->SetCurrentTab(FavoritesPanel::TemplateTab);
  FavoritesTreeView& templates = *Panel->TemplateTree();
  EXPECT_FALSE(DragAndDrop(templates.viewport(), BelowRows(templates), picture));
  QTest::qWait(20);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(PicturePaletteDialogTest, TheDialogsControlsAreNamedForAssistiveTechnology)
{
  Panel->OpenPicturePalette(Save(ThreeColors(), QStringLiteral("three.png")));
  PicturePaletteDialog* dialog = Dialog();
  ASSERT_TRUE(WaitForColors(dialog));
  for (const char* name : {"PictureColorCount", "PictureColors", "PictureProgress", "PicturePaletteView"}) {
    auto* control = dialog->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
  }
  // The count's label takes the focus to it with Alt+C.
  bool labelled = false;
  for (const QLabel* label : dialog->findChildren<QLabel*>())
    labelled =
        labelled || label->buddy() == dialog->findChild<QSpinBox*>(QStringLiteral("PictureColorCount"));
  EXPECT_TRUE(labelled);
  dialog->reject();
}

} // namespace
