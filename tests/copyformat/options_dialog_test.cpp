#include "copy_format_ui_helpers.h"
#include "copyformat/ui/copy_menu.h"
#include "copyformat/ui/options_dialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr RgbTriple Sample = MakeRgb(60, 125, 210);

const QStringList DefaultNames{"HTML Code", "HTML Code (without #)", "C/C++ Code", "Delphi Code", "VB Code"};

QByteArray ReadBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class OptionsDialog : public ::testing::Test
{
protected:
  OptionsDialog()
  {
    State.Formats = LoadCopyFormats(Folder.path());
    Menus.RebuildCopyMenu();
    Menus.SetDecimalSeparator(u'.');
    Menus.AddMenu(&EditMenu);
    Menus.AddMenu(&ContextMenu);
  }

  void Open()
  {
    Dialog.Prepare(Sample);
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
  }

  QListWidget* List() { return Dialog.findChild<QListWidget*>(QStringLiteral("FormatListBox")); }
  QLineEdit* NameField() { return Dialog.findChild<QLineEdit*>(QStringLiteral("txtEdit")); }
  QPlainTextEdit* TemplateField() { return Dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")); }
  QString Preview() { return Dialog.findChild<QLabel*>(QStringLiteral("lblPreview"))->text(); }

  void Click(const QString& caption)
  {
    for (QPushButton* button : Dialog.findChildren<QPushButton*>()) {
      if (button->text() == caption) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  }

  void SelectRow(int row)
  {
    QListWidget* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  QStringList ListRows()
  {
    QStringList rows;
    for (int row = 0; row < List()->count(); ++row) {
      rows.append(List()->item(row)->text());
    }
    return rows;
  }

  // Replaces the text of a field by typing, as the user would.
  static void Retype(QWidget* field, const QString& text)
  {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  QString NamesPath() const { return Folder.filePath(QStringLiteral("ifn.tvd")); }
  QString TextsPath() const { return Folder.filePath(QStringLiteral("ifd.tvd")); }

  QTemporaryDir Folder;
  CopyFormatState State;
  CopyFormatMenus Menus{State, [] { return Sample; }};
  QMenu EditMenu;
  QMenu ContextMenu;
  TFOptions Dialog{Menus, Folder.path()};
};

TEST_F(OptionsDialog, WindowAsDesigned)
{
  EXPECT_EQ(Dialog.objectName(), QStringLiteral("TFOptions"));
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Options"));
  EXPECT_TRUE(Dialog.isModal());
  EXPECT_EQ(Dialog.size(), QSize(392, 268));
  EXPECT_EQ(Dialog.minimumSize(), Dialog.maximumSize());
  EXPECT_EQ(List()->geometry(), QRect(8, 5, 121, 204));
  EXPECT_EQ(NameField()->geometry(), QRect(136, 105, 249, 21));
  EXPECT_EQ(TemplateField()->geometry(), QRect(136, 130, 249, 79));
}

TEST_F(OptionsDialog, OpensOnTheFirstEntryWithAPreview)
{
  Open();
  EXPECT_EQ(ListRows(), DefaultNames);
  EXPECT_EQ(List()->currentRow(), 0);
  EXPECT_EQ(NameField()->text(), QStringLiteral("HTML Code"));
  EXPECT_EQ(TemplateField()->toPlainText(), QStringLiteral("#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("#3C7DD2"))) << Preview().toStdString();
  SelectRow(2);
  EXPECT_EQ(NameField()->text(), QStringLiteral("C/C++ Code"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("0xD27D3C")));
  Retype(TemplateField(), QStringLiteral("rgb({RGB.D.255.R})"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("rgb(60)"))) << Preview().toStdString();
}

TEST_F(OptionsDialog, CancelChangesNothing)
{
  Open();
  Retype(NameField(), QStringLiteral("Renamed"));
  EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Renamed"));
  Click(QStringLiteral("Cancel"));
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(State.Formats.FormatNames, DefaultNames);
  EXPECT_EQ(MenuCaptions(EditMenu), DefaultNames);
  EXPECT_FALSE(QFile::exists(NamesPath()));
  Open();
  EXPECT_EQ(NameField()->text(), QStringLiteral("HTML Code"));
}

TEST_F(OptionsDialog, OkWithTheNameFieldStillFocusedStoresIt)
{
  Open();
  SelectRow(1);
  Retype(NameField(), QStringLiteral("Bare hex"));
  ASSERT_TRUE(NameField()->hasFocus());
  Click(QStringLiteral("OK"));
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(State.Formats.FormatNames.at(1), QStringLiteral("Bare hex"));
  EXPECT_EQ(MenuCaptions(ContextMenu).at(1), QStringLiteral("Bare hex"));
  EXPECT_EQ(ReadBytes(NamesPath()),
            QByteArray("HTML Code\r\nBare hex\r\nC/C++ Code\r\nDelphi Code\r\nVB Code\r\n"));
}

TEST_F(OptionsDialog, AddedMultiLineEntryIsLastEverywhereAndSurvivesARestart)
{
  Open();
  Click(QStringLiteral("Add"));
  EXPECT_EQ(List()->currentRow(), 5);
  EXPECT_TRUE(NameField()->text().isEmpty());
  QTest::keyClicks(NameField(), QStringLiteral("CSS"));
  TemplateField()->setFocus();
  QTest::keyClicks(TemplateField(), QStringLiteral("color: #{RGB.h.255.R}{RGB.h.255.G}{RGB.h.255.B};"));
  QTest::keyClick(TemplateField(), Qt::Key_Return);
  QTest::keyClicks(TemplateField(), QStringLiteral("opacity: {RGB.D.1.G}; \\ done"));
  Click(QStringLiteral("OK"));

  const QString expected = QStringLiteral("color: #3c7dd2;\nopacity: 0.49; \\ done");
  for (QMenu* menu : {&EditMenu, &ContextMenu}) {
    EXPECT_EQ(MenuCaptions(*menu).size(), 6);
    EXPECT_EQ(MenuCaptions(*menu).last(), QStringLiteral("CSS"));
  }
  ASSERT_TRUE(ClickMenuEntry(ContextMenu, QStringLiteral("CSS")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

  // Both files still hold one line per entry, and read back whole.
  EXPECT_EQ(ReadBytes(TextsPath()).count("\r\n"), 6);
  const CopyFormatList reloaded = LoadCopyFormats(Folder.path());
  EXPECT_EQ(reloaded, State.Formats);
  EXPECT_EQ(
      reloaded.FormatTexts.last(),
      QStringLiteral("color: #{RGB.h.255.R}{RGB.h.255.G}{RGB.h.255.B};\nopacity: {RGB.D.1.G}; \\ done"));
}

TEST_F(OptionsDialog, UpAndDownMoveEntriesAndStopAtTheEnds)
{
  Open();
  SelectRow(3);
  Click(QStringLiteral("Down"));
  EXPECT_EQ(ListRows().last(), QStringLiteral("Delphi Code"));
  EXPECT_EQ(List()->currentRow(), 4);
  EXPECT_EQ(NameField()->text(), QStringLiteral("Delphi Code"));
  Click(QStringLiteral("Down"));
  EXPECT_EQ(ListRows().last(), QStringLiteral("Delphi Code"));
  SelectRow(0);
  Click(QStringLiteral("Up"));
  EXPECT_EQ(ListRows().first(), QStringLiteral("HTML Code"));
  SelectRow(1);
  Click(QStringLiteral("Up"));
  EXPECT_EQ(ListRows().first(), QStringLiteral("HTML Code (without #)"));
  // The templates move with their names.
  EXPECT_EQ(Dialog.EditTexts().first(), QStringLiteral("{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"));
  EXPECT_EQ(Dialog.EditTexts().last(), QStringLiteral("$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"));
  Click(QStringLiteral("OK"));
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("Delphi Code")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("$00D27D3C"));
}

TEST_F(OptionsDialog, ResetDefaultAsksFirst)
{
  State.Formats = CopyFormatList{{"Mine"}, {"{RGB.D.255.R}"}};
  Menus.RebuildCopyMenu();
  Open();

  AnswerNextMessageBox(QMessageBox::No, [](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Warning"));
    EXPECT_EQ(box.text(), QStringLiteral("Do you want to reset all format to default?\r\n"
                                         "Your defined formats will remove too."));
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
  });
  Click(QStringLiteral("Reset Default"));
  EXPECT_EQ(ListRows(), QStringList{"Mine"});

  // Yes, then Cancel: the main window's lists stay as they were.
  AnswerNextMessageBox(QMessageBox::Yes);
  Click(QStringLiteral("Reset Default"));
  EXPECT_EQ(ListRows(), DefaultNames);
  Click(QStringLiteral("Cancel"));
  EXPECT_EQ(MenuCaptions(EditMenu), QStringList{"Mine"});

  // Yes, then OK: exactly the five defaults.
  Open();
  AnswerNextMessageBox(QMessageBox::Yes);
  Click(QStringLiteral("Reset Default"));
  Click(QStringLiteral("OK"));
  EXPECT_EQ(State.Formats, DefaultCopyFormats());
  EXPECT_EQ(MenuCaptions(EditMenu), DefaultNames);
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());
}

TEST_F(OptionsDialog, RemovingEverythingGivesAnEmptyMenuAfterARestart)
{
  Open();
  for (int i = 0; i < 5; ++i) {
    SelectRow(0);
    Click(QStringLiteral("Remove"));
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_TRUE(NameField()->text().isEmpty());
  }
  Click(QStringLiteral("Remove"));
  Click(QStringLiteral("Up"));
  Click(QStringLiteral("Down"));
  // Typing while nothing is selected stores nothing.
  QTest::keyClicks(NameField(), QStringLiteral("ghost"));
  EXPECT_EQ(List()->count(), 0);
  Click(QStringLiteral("OK"));
  EXPECT_TRUE(EditMenu.actions().isEmpty());
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray());
  EXPECT_EQ(ReadBytes(TextsPath()), QByteArray());

  CopyFormatState restarted;
  restarted.Formats = LoadCopyFormats(Folder.path());
  CopyFormatMenus restartedMenus(restarted, [] { return Sample; });
  QMenu restartedMenu;
  restartedMenus.AddMenu(&restartedMenu);
  EXPECT_TRUE(restartedMenu.actions().isEmpty());
}

TEST_F(OptionsDialog, RemoveDropsTheSelectedEntryOnly)
{
  Open();
  SelectRow(2);
  Click(QStringLiteral("Remove"));
  EXPECT_EQ(ListRows(), (QStringList{"HTML Code", "HTML Code (without #)", "Delphi Code", "VB Code"}));
  EXPECT_EQ(Dialog.EditTexts().at(2), QStringLiteral("$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"));
}

TEST_F(OptionsDialog, FailedSaveTellsTheUserAndKeepsTheNewLists)
{
  Dialog.SetDataFolder(Folder.filePath(QStringLiteral("missing/folder")));
  Open();
  Retype(NameField(), QStringLiteral("Changed"));
  QString message;
  AnswerNextMessageBox(QMessageBox::Ok, [&message](QMessageBox& box) { message = box.text(); });
  Click(QStringLiteral("OK"));
  EXPECT_EQ(message, QStringLiteral("The copy formats could not be saved."));
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(MenuCaptions(EditMenu).first(), QStringLiteral("Changed"));
}

TEST_F(OptionsDialog, UnequalListsArePaddedForEditing)
{
  State.Formats = CopyFormatList{{"One", "Two", "Three"}, {"{RGB.D.255.R}"}};
  Open();
  SelectRow(2);
  EXPECT_EQ(NameField()->text(), QStringLiteral("Three"));
  EXPECT_TRUE(TemplateField()->toPlainText().isEmpty());
  Retype(TemplateField(), QStringLiteral("{RGB.D.255.B}"));
  Click(QStringLiteral("OK"));
  EXPECT_EQ(State.Formats.FormatTexts, (QStringList{"{RGB.D.255.R}", "", "{RGB.D.255.B}"}));
}

} // namespace
