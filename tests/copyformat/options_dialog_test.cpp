/*
 * Tests TFOptions, the dialog that edits the list of copy-format names and their templates,
 * together with the CopyFormatMenus and SessionModel that use those lists. The fixture loads
 * formats from an empty temporary folder, which gives the defaults. Each test opens the dialog for
 * the sample color with Open and works its widgets, found by object name, with the mouse and
 * keyboard. It then checks the dialog, the session's lists, the menu captions and the two files in
 * the folder: ifn.tvd holds the names and ifd.tvd the templates, one CRLF-ended line per entry.
 * Parameterized suites cover files of unequal length and files refused at load for size or entry
 * count.
 */
#include "copy_format_ui_helpers.h"
#include "copyformat/ui/copy_menu.h"
#include "copyformat/ui/options_dialog.h"
#include "session/session_model.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Red 60, green 125 and blue 210 give the hex and color-model values that the expected texts below
// quote.
constexpr RgbTriple Sample = MakeRgb(60, 125, 210);

// The format names loading gives in a folder without format files, in menu order.
const QStringList DefaultNames{"HTML Code", "HTML Code (without #)", "C/C++ Code", "Delphi Code",
                               "VB Code",   "CSS oklch()",           "CSS lab()",  "CSS hwb()"};

// A missing file reads as "<missing>" so it is never mistaken for an empty file, which some tests
// expect after saving.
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
    // Folder is new and empty here, so loading gives the default formats.
    Session.SetFormats(LoadCopyFormats(Folder.path()));
    Menus.SetDecimalSeparator(u'.');
    Menus.AddMenu(&EditMenu);
    Menus.AddMenu(&ContextMenu);
  }

  void Open()
  {
    // Prepare takes the color that previews and help examples are computed from; it is called
    // before show.
    Dialog.Prepare(Sample);
    Dialog.show();
    // Activating the window lets setFocus in Retype give real focus, which a test checks before
    // clicking OK.
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
  }

  // These lookups depend on the object names set by the dialog; Preview dereferences its result
  // without checking for null.
  QListWidget* List() { return Dialog.findChild<QListWidget*>(QStringLiteral("FormatListBox")); }
  QLineEdit* NameField() { return Dialog.findChild<QLineEdit*>(QStringLiteral("txtEdit")); }
  QPlainTextEdit* TemplateField() { return Dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")); }
  QString Preview() { return Dialog.findChild<QLabel*>(QStringLiteral("lblPreview"))->text(); }

  // Clicks the first push button whose text matches; a missing button fails the test without
  // stopping it.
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
    // Clicking the item's center on the viewport selects it the way a user would, so the dialog's
    // own selection handling runs.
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
    // Ctrl+A then Delete empties the field, and the typing goes through the same edit signals as
    // real input.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  QString NamesPath() const { return Folder.filePath(QStringLiteral("ifn.tvd")); }
  QString TextsPath() const { return Folder.filePath(QStringLiteral("ifd.tvd")); }

  // Declared before Dialog, so the folder exists and has its path when Dialog is built with it;
  // members are built in declaration order.
  QTemporaryDir Folder;
  SessionModel Session; // its main color is the sample color
  CopyFormatMenus Menus{Session};
  QMenu EditMenu;
  QMenu ContextMenu;
  TFOptions Dialog{Menus, Folder.path()};
};

TEST_F(OptionsDialog, WindowAsDesigned)
{
  EXPECT_EQ(Dialog.objectName(), QStringLiteral("TFOptions"));
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Options"));
  EXPECT_TRUE(Dialog.isModal());
  // Minimum and maximum size being equal means the window cannot be resized.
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
  // The template of the first entry writes red, green and blue as two upper-case hex digits each
  // after '#', giving "#3C7DD2".
  EXPECT_EQ(TemplateField()->toPlainText(), QStringLiteral("#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("#3C7DD2"))) << Preview().toStdString();
  SelectRow(2);
  EXPECT_EQ(NameField()->text(), QStringLiteral("C/C++ Code"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("0xD27D3C")));
  // The preview follows the typed template at once: red on the 0 to 255 scale gives "rgb(60)".
  Retype(TemplateField(), QStringLiteral("rgb({RGB.D.255.R})"));
  EXPECT_TRUE(Preview().contains(QStringLiteral("rgb(60)"))) << Preview().toStdString();
}

// A template that holds markup is previewed as the text it copies, in the label and in its tip alike.
TEST_F(OptionsDialog, ThePreviewShowsMarkupAsItIs)
{
  Open();
  Retype(TemplateField(), QStringLiteral("<a href=x>{RGB.H.255.R}</a>"));
  const QString copied = QStringLiteral("<a href=x>3C</a>");
  // The label shows the copied text as it is, without treating it as markup.
  EXPECT_EQ(Preview(), QStringLiteral("Copies: ") + copied);
  const QString tip = Dialog.findChild<QLabel*>(QStringLiteral("lblPreview"))->toolTip();
  // A tip is shown as rich text whenever it looks like it: what it shows is what it reads as.
  QTextDocument shown;
  // This mirrors how a tool tip decides between rich and plain text, so the check compares what a
  // user would read.
  if (Qt::mightBeRichText(tip))
    shown.setHtml(tip);
  else
    shown.setPlainText(tip);
  EXPECT_EQ(shown.toPlainText(), copied) << tip.toStdString();
}

// What a pointer resting on the template field shows.
QString HoverText(QWidget* widget)
{
  // Sends the same help event a resting pointer causes, at the widget's center and the matching
  // global position.
  const QPoint inside = widget->rect().center();
  QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
  QApplication::sendEvent(widget, &event);
  const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  // Hiding the tip keeps it from carrying over into later checks.
  QToolTip::hideText();
  return text;
}

TEST_F(OptionsDialog, TemplateHelpShowsEachStyleSheetModelForTheMainColor)
{
  Open();
  const QString help = HoverText(TemplateField());
  // Each expected piece is a template followed by what it gives for the sample color, or a phrase
  // from the help's explanation.
  for (const char* shown :
       {"oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})\n    gives oklch(58.9% 0.146 256.20)",
        "oklab({OKLAB.D.1:3.L} {OKLAB.D.1:3.A} {OKLAB.D.1:3.B})\n    gives oklab(0.589 -0.035 -0.142)",
        "gives lab(51.40% 0.90 -50.84)", "gives lch(51.40% 50.85 271.01)", "gives hwb(214.0 23.5% 17.6%)",
        "OKLCH, OKLAB, CIELAB, CIELCH or HWB", ":2 for two decimals", "{NAME}\n    gives steelblue"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(shown))) << shown << "\n" << help.toStdString();
  }
  // Opened again for another color, the examples are that color's.
  Dialog.hide();
  // The tool tip is read from the widget's property here, with no hover, after Prepare with pure
  // red.
  Dialog.Prepare(MakeRgb(255, 0, 0));
  EXPECT_TRUE(TemplateField()->toolTip().contains(QStringLiteral("gives oklch(62.8% 0.258 29.23)")));
  EXPECT_TRUE(TemplateField()->toolTip().contains(QStringLiteral("gives hwb(0.0 0.0% 0.0%)")));
  EXPECT_TRUE(TemplateField()->toolTip().contains(QStringLiteral("{NAME}\n    gives red\n")));
}

TEST_F(OptionsDialog, NewEntryShowsAStyleSheetExampleThatPreviewsLive)
{
  Open();
  Click(QStringLiteral("Add"));
  const QString example = TemplateField()->placeholderText();
  EXPECT_EQ(example,
            QStringLiteral("For example oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})"));
  // Strips the "For example " prefix so the remaining template is typed in.
  Retype(TemplateField(), example.mid(QStringLiteral("For example ").size()));
  EXPECT_EQ(Preview(), QStringLiteral("Copies: oklch(58.9% 0.146 256.20)"));
  // 60 / 255 = 23.5% whiteness and the CIELAB lightness without decimals is 51; "{LAB.D.1.L}"
  // names no model from the help's list and is copied as written.
  Retype(TemplateField(), QStringLiteral("{HWB.D.100:1.W}% {CIELAB.D.100.L} {LAB.D.1.L}"));
  EXPECT_EQ(Preview(), QStringLiteral("Copies: 23.5% 51 {LAB.D.1.L}"));
}

TEST_F(OptionsDialog, CancelChangesNothing)
{
  Open();
  // The list row shows the new name as it is typed, before any OK.
  Retype(NameField(), QStringLiteral("Renamed"));
  EXPECT_EQ(List()->item(0)->text(), QStringLiteral("Renamed"));
  Click(QStringLiteral("Cancel"));
  EXPECT_FALSE(Dialog.isVisible());
  // After Cancel the session, the menus and the files are as they were, and no names file has been
  // written.
  EXPECT_EQ(Session.Formats().FormatNames, DefaultNames);
  EXPECT_EQ(MenuCaptions(EditMenu), DefaultNames);
  EXPECT_FALSE(QFile::exists(NamesPath()));
  Open();
  // Reopening shows the stored first entry, not the edit made before the Cancel.
  EXPECT_EQ(NameField()->text(), QStringLiteral("HTML Code"));
}

TEST_F(OptionsDialog, OkWithTheNameFieldStillFocusedStoresIt)
{
  Open();
  SelectRow(1);
  Retype(NameField(), QStringLiteral("Bare hex"));
  // The name is still in the focused field when OK is clicked; the click must still store it.
  ASSERT_TRUE(NameField()->hasFocus());
  Click(QStringLiteral("OK"));
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Session.Formats().FormatNames.at(1), QStringLiteral("Bare hex"));
  EXPECT_EQ(MenuCaptions(ContextMenu).at(1), QStringLiteral("Bare hex"));
  EXPECT_EQ(ReadBytes(NamesPath()),
            QByteArray("HTML Code\r\nBare hex\r\nC/C++ Code\r\nDelphi Code\r\nVB Code\r\nCSS oklch()\r\nCSS "
                       "lab()\r\nCSS hwb()\r\n"));
}

TEST_F(OptionsDialog, AddedMultiLineEntryIsLastEverywhereAndSurvivesARestart)
{
  Open();
  Click(QStringLiteral("Add"));
  // The new entry is appended as row 8, the ninth, and starts with an empty name.
  EXPECT_EQ(List()->currentRow(), 8);
  EXPECT_TRUE(NameField()->text().isEmpty());
  QTest::keyClicks(NameField(), QStringLiteral("CSS"));
  TemplateField()->setFocus();
  // Lower-case 'h' gives lower-case hex digits, as the expected "#3c7dd2" shows.
  QTest::keyClicks(TemplateField(), QStringLiteral("color: #{RGB.h.255.R}{RGB.h.255.G}{RGB.h.255.B};"));
  // Return in the template field starts a new line inside the template.
  QTest::keyClick(TemplateField(), Qt::Key_Return);
  QTest::keyClicks(TemplateField(), QStringLiteral("opacity: {RGB.D.1.G}; \\ done"));
  Click(QStringLiteral("OK"));

  // The backslash is kept as typed and the line break inside the template is kept in the copy.
  const QString expected = QStringLiteral("color: #3c7dd2;\nopacity: 0.49; \\ done");
  for (QMenu* menu : {&EditMenu, &ContextMenu}) {
    EXPECT_EQ(MenuCaptions(*menu).size(), 9);
    EXPECT_EQ(MenuCaptions(*menu).last(), QStringLiteral("CSS"));
  }
  ASSERT_TRUE(ClickMenuEntry(ContextMenu, QStringLiteral("CSS")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

  // Both files still hold one line per entry, and read back whole.
  EXPECT_EQ(ReadBytes(TextsPath()).count("\r\n"), 9);
  const CopyFormatList reloaded = LoadCopyFormats(Folder.path());
  EXPECT_EQ(reloaded, Session.Formats());
  EXPECT_EQ(
      reloaded.FormatTexts.last(),
      QStringLiteral("color: #{RGB.h.255.R}{RGB.h.255.G}{RGB.h.255.B};\nopacity: {RGB.D.1.G}; \\ done"));
}

TEST_F(OptionsDialog, UpAndDownMoveEntriesAndStopAtTheEnds)
{
  Open();
  // Row 6 is "CSS lab()"; Down swaps it with the last row and the selection follows it.
  SelectRow(6);
  Click(QStringLiteral("Down"));
  EXPECT_EQ(ListRows().last(), QStringLiteral("CSS lab()"));
  EXPECT_EQ(List()->currentRow(), 7);
  EXPECT_EQ(NameField()->text(), QStringLiteral("CSS lab()"));
  // A second Down on the last row changes nothing.
  Click(QStringLiteral("Down"));
  EXPECT_EQ(ListRows().last(), QStringLiteral("CSS lab()"));
  SelectRow(0);
  // Up on the first row changes nothing.
  Click(QStringLiteral("Up"));
  EXPECT_EQ(ListRows().first(), QStringLiteral("HTML Code"));
  SelectRow(1);
  Click(QStringLiteral("Up"));
  EXPECT_EQ(ListRows().first(), QStringLiteral("HTML Code (without #)"));
  // The templates move with their names.
  EXPECT_EQ(Dialog.EditTexts().first(), QStringLiteral("{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}"));
  EXPECT_EQ(Dialog.EditTexts().last(),
            QStringLiteral("lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B})"));
  Click(QStringLiteral("OK"));
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("CSS lab()")));
  // The CIELAB values of the sample with two decimals, from the moved "CSS lab()" entry.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("lab(51.40% 0.90 -50.84)"));
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("Delphi Code")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("$00D27D3C"));
}

TEST_F(OptionsDialog, ResetDefaultAsksFirst)
{
  Session.SetFormats(CopyFormatList{{"Mine"}, {"{RGB.D.255.R}"}});
  Open();

  // The answer is set up before the click because the box's exec runs inside that click and does
  // not return until answered.
  AnswerNextMessageBox(QMessageBox::No, [](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Warning"));
    EXPECT_EQ(box.text(), QStringLiteral("Do you want to reset all format to default?\r\n"
                                         "Your defined formats will remove too."));
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
  });
  Click(QStringLiteral("Reset Default"));
  // Answering No keeps the user's single entry.
  EXPECT_EQ(ListRows(), QStringList{"Mine"});

  // Yes, then Cancel: the main window's lists stay as they were.
  AnswerNextMessageBox(QMessageBox::Yes);
  Click(QStringLiteral("Reset Default"));
  EXPECT_EQ(ListRows(), DefaultNames);
  Click(QStringLiteral("Cancel"));
  // Reset only changed the dialog's lists; Cancel leaves the menus with "Mine".
  EXPECT_EQ(MenuCaptions(EditMenu), QStringList{"Mine"});

  // Yes, then OK: exactly the defaults.
  Open();
  AnswerNextMessageBox(QMessageBox::Yes);
  Click(QStringLiteral("Reset Default"));
  Click(QStringLiteral("OK"));
  // After Yes and OK the session, the menus and the files all hold exactly the defaults.
  EXPECT_EQ(Session.Formats(), DefaultCopyFormats());
  EXPECT_EQ(MenuCaptions(EditMenu), DefaultNames);
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("HTML Code")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(LoadCopyFormats(Folder.path()), DefaultCopyFormats());
}

TEST_F(OptionsDialog, RemovingEverythingGivesAnEmptyMenuAfterARestart)
{
  Open();
  for (qsizetype i = 0; i < DefaultNames.size(); ++i) {
    SelectRow(0);
    Click(QStringLiteral("Remove"));
    // After a removal nothing is selected and the fields are cleared, so the loop selects row 0
    // each time.
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_TRUE(NameField()->text().isEmpty());
  }
  // With the list empty, Remove, Up and Down do nothing.
  Click(QStringLiteral("Remove"));
  Click(QStringLiteral("Up"));
  Click(QStringLiteral("Down"));
  // Typing while nothing is selected stores nothing.
  QTest::keyClicks(NameField(), QStringLiteral("ghost"));
  EXPECT_EQ(List()->count(), 0);
  Click(QStringLiteral("OK"));
  EXPECT_TRUE(EditMenu.actions().isEmpty());
  // Both files exist and are empty after saving an empty list, unlike the fixture's folder where
  // they are missing.
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray());
  EXPECT_EQ(ReadBytes(TextsPath()), QByteArray());

  // Loading empty files gives no entries rather than the defaults, so the restarted menu stays
  // empty.
  SessionModel restarted;
  restarted.SetFormats(LoadCopyFormats(Folder.path()));
  CopyFormatMenus restartedMenus(restarted);
  QMenu restartedMenu;
  restartedMenus.AddMenu(&restartedMenu);
  EXPECT_TRUE(restartedMenu.actions().isEmpty());
}

TEST_F(OptionsDialog, RemoveDropsTheSelectedEntryOnly)
{
  Open();
  SelectRow(2);
  Click(QStringLiteral("Remove"));
  QStringList expected = DefaultNames;
  expected.removeAt(2);
  EXPECT_EQ(ListRows(), expected);
  // The removed C/C++ entry's template went with it, so index 2 now holds the Delphi template.
  EXPECT_EQ(Dialog.EditTexts().at(2), QStringLiteral("$00{RGB.H.255.B}{RGB.H.255.G}{RGB.H.255.R}"));
}

TEST_F(OptionsDialog, FailedSaveTellsTheUserAndKeepsTheNewLists)
{
  // The folder does not exist, so saving on OK fails.
  Dialog.SetDataFolder(Folder.filePath(QStringLiteral("missing/folder")));
  Open();
  Retype(NameField(), QStringLiteral("Changed"));
  QString message;
  AnswerNextMessageBox(QMessageBox::Ok, [&message](QMessageBox& box) { message = box.text(); });
  Click(QStringLiteral("OK"));
  EXPECT_EQ(message, QStringLiteral("The copy formats could not be saved."));
  // After the failure message the dialog still closes and the menus use the edited lists.
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(MenuCaptions(EditMenu).first(), QStringLiteral("Changed"));
}

TEST_F(OptionsDialog, UnequalListsArePaddedForEditing)
{
  // Three names but one template: the dialog pairs them by filling the missing templates with
  // empty ones.
  Session.SetFormats(CopyFormatList{{"One", "Two", "Three"}, {"{RGB.D.255.R}"}});
  Open();
  SelectRow(2);
  EXPECT_EQ(NameField()->text(), QStringLiteral("Three"));
  EXPECT_TRUE(TemplateField()->toPlainText().isEmpty());
  Retype(TemplateField(), QStringLiteral("{RGB.D.255.B}"));
  Click(QStringLiteral("OK"));
  // Saving keeps the padded, empty template at index 1 in place.
  EXPECT_EQ(Session.Formats().FormatTexts, (QStringList{"{RGB.D.255.R}", "", "{RGB.D.255.B}"}));
}

// ASSERT in a void helper ends only this helper on failure, not the calling test.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Raw bytes for the names and templates files and the menu captions expected after loading them.
struct UnequalCase
{
  QByteArray Names;
  QByteArray Texts;
  QStringList Menu;
  // Prints line counts so a failing case is named without dumping the bytes.
  friend void PrintTo(const UnequalCase& row, std::ostream* out)
  {
    *out << "names " << row.Names.count('\n') << " lines, templates " << row.Texts.count('\n') << " lines";
  }
};

class UnequalFiles : public OptionsDialog, public ::testing::WithParamInterface<UnequalCase>
{
};

// The dialog pairs the entries up for editing; an OK without any edit hands back the lists as the files
// held them, so no blank menu entry appears and neither file gains an empty line.
TEST_P(UnequalFiles, OkWithoutEditsKeepsBothFilesAndTheMenu)
{
  const UnequalCase& row = GetParam();
  WriteBytes(NamesPath(), row.Names);
  WriteBytes(TextsPath(), row.Texts);
  const CopyFormatList loaded = LoadCopyFormats(Folder.path());
  Session.SetFormats(loaded);
  Open();
  // The list shows one row per entry of the longer list.
  EXPECT_EQ(List()->count(), std::max(loaded.FormatNames.size(), loaded.FormatTexts.size()));
  Click(QStringLiteral("OK"));
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(MenuCaptions(EditMenu), row.Menu);
  EXPECT_EQ(Session.Formats(), loaded);
  EXPECT_EQ(ReadBytes(NamesPath()), row.Names);
  EXPECT_EQ(ReadBytes(TextsPath()), row.Texts);
}

// Cases: fewer names than templates, fewer templates than names, an empty name line, an empty
// names file, an empty templates file and a templates file with an empty line.
INSTANTIATE_TEST_SUITE_P(
    Files, UnequalFiles,
    ::testing::Values(
        UnequalCase{"One\r\nTwo\r\n", "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n{RGB.D.255.B}\r\n", {"One", "Two"}},
        UnequalCase{"One\r\nTwo\r\nThree\r\n", "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n", {"One", "Two", "Three"}},
        // An empty line that the names file holds is a real entry and stays one.
        UnequalCase{"One\r\n\r\n", "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n{RGB.D.255.B}\r\n", {"One", ""}},
        UnequalCase{"", "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n", {}},
        UnequalCase{"One\r\nTwo\r\n", "", {"One", "Two"}},
        UnequalCase{"One\r\nTwo\r\n", "{RGB.D.255.R}\r\n\r\n", {"One", "Two"}}));

TEST_F(OptionsDialog, NamingATemplateWithoutANameGivesItAMenuEntry)
{
  // Two names for three templates, so row 2 has a template but no name.
  WriteBytes(NamesPath(), "Red\r\nGreen\r\n");
  WriteBytes(TextsPath(), "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n{RGB.D.255.B}\r\n");
  Session.SetFormats(LoadCopyFormats(Folder.path()));
  Open();
  SelectRow(2);
  EXPECT_EQ(TemplateField()->toPlainText(), QStringLiteral("{RGB.D.255.B}"));
  QTest::keyClicks(NameField(), QStringLiteral("Blue"));
  Click(QStringLiteral("OK"));
  EXPECT_EQ(MenuCaptions(EditMenu), (QStringList{"Red", "Green", "Blue"}));
  // Naming that entry adds it to the menu, and the names file gains a third line.
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray("Red\r\nGreen\r\nBlue\r\n"));
  ASSERT_TRUE(ClickMenuEntry(EditMenu, QStringLiteral("Blue")));
  // The new entry's "{RGB.D.255.B}" gives the sample's blue, 210.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("210"));
}

TEST_F(OptionsDialog, EditingAnotherEntryStillWritesNoPadding)
{
  WriteBytes(NamesPath(), "Red\r\nGreen\r\n");
  WriteBytes(TextsPath(), "{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n{RGB.D.255.B}\r\n");
  Session.SetFormats(LoadCopyFormats(Folder.path()));
  Open();
  Retype(NameField(), QStringLiteral("Rouge"));
  Click(QStringLiteral("OK"));
  EXPECT_EQ(MenuCaptions(EditMenu), (QStringList{"Rouge", "Green"}));
  EXPECT_EQ(ReadBytes(NamesPath()), QByteArray("Rouge\r\nGreen\r\n"));
  // Editing only the first name leaves the templates file with its three lines and the names file
  // with two: no padding line is written.
  EXPECT_EQ(ReadBytes(TextsPath()), QByteArray("{RGB.D.255.R}\r\n{RGB.D.255.G}\r\n{RGB.D.255.B}\r\n"));
}

// Bytes for the two files and phrases the replace question must contain.
struct RefusedCase
{
  QByteArray Texts;
  QByteArray Names;
  QStringList QuestionHolds;
  friend void PrintTo(const RefusedCase& row, std::ostream* out)
  {
    *out << "templates " << row.Texts.size() << " bytes, names " << row.Names.size() << " bytes";
  }
};

class RefusedFiles : public OptionsDialog, public ::testing::WithParamInterface<RefusedCase>
{
};

// A format file that was not read at the start is not written over unless the user agrees.
TEST_P(RefusedFiles, AreReplacedOnlyAfterTheUserAgrees)
{
  const RefusedCase& row = GetParam();
  WriteBytes(TextsPath(), row.Texts);
  WriteBytes(NamesPath(), row.Names);
  // Each case's files are refused at load, which the message shows.
  const CopyFormatLoadResult loaded = LoadCopyFormatsWithMessage(Folder.path());
  ASSERT_TRUE(loaded.Message.has_value());
  Session.SetFormats(loaded.Formats);

  // No: the edited formats are in use, the files stay as they were.
  Open();
  Retype(NameField(), QStringLiteral("Hex"));
  QString question;
  AnswerNextMessageBox(QMessageBox::No, [&question](QMessageBox& box) {
    // Text and informative text are joined so the phrases can be looked for in both.
    question = box.text() + u'\n' + box.informativeText();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    // The files' names are shown as they are.
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
  });
  Click(QStringLiteral("OK"));
  for (const QString& words : row.QuestionHolds) {
    EXPECT_TRUE(question.contains(words)) << question.toStdString();
  }
  EXPECT_FALSE(Dialog.isVisible());
  // After No the edited name is in use in the menus, though neither file changed.
  EXPECT_EQ(MenuCaptions(EditMenu).first(), QStringLiteral("Hex"));
  EXPECT_EQ(ReadBytes(TextsPath()), row.Texts);
  EXPECT_EQ(ReadBytes(NamesPath()), row.Names);

  // Yes: both files are replaced by what the dialog shows, and read back.
  Open();
  AnswerNextMessageBox(QMessageBox::Yes);
  Click(QStringLiteral("OK"));
  const CopyFormatLoadResult reloaded = LoadCopyFormatsWithMessage(Folder.path());
  // After Yes the files were written from the dialog's lists and now load without a message.
  EXPECT_FALSE(reloaded.Message.has_value());
  EXPECT_EQ(reloaded.Formats, Session.Formats());
  EXPECT_EQ(reloaded.Formats.FormatNames.first(), QStringLiteral("Hex"));
}

// Each file is one byte or one line over its limit: a templates file too large, a names file with
// too many lines, or both at once, where the question speaks of both files.
INSTANTIATE_TEST_SUITE_P(Files, RefusedFiles,
                         ::testing::Values(RefusedCase{QByteArray(MaxCopyFormatFileBytes + 1, 'x'),
                                                       "a\r\n",
                                                       {"ifd.tvd\" is larger than 4 MB", "Replace it",
                                                        "the file is left as it is"}},
                                           RefusedCase{"{RGB.D.255.R}\r\n",
                                                       QByteArray(MaxCopyFormatEntries + 1, '\n'),
                                                       {"ifn.tvd\" holds more than 10000 entries"}},
                                           RefusedCase{QByteArray(MaxCopyFormatEntries + 1, '\n'),
                                                       QByteArray(MaxCopyFormatFileBytes + 1, 'x'),
                                                       {"ifd.tvd\" holds more than",
                                                        "ifn.tvd\" is larger than", "Replace them",
                                                        "the files are left as they are"}}));

} // namespace
