// Copy formats inside the main window: every Copy to Clipboard menu, the toolbar button, the format
// files and the Options dialog opened from Edit > Options...
#include "color/ui/color_swatch.h"
#include "copyformat/copy_format_list.h"
#include "copyformat/ui/options_dialog.h"
#include "main_window_fixture.h"
#include "wheel/ui/wheel_widget.h"

#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {
// The eight built-in formats, in the order every copy menu lists them when no format files exist.
// Reset Default writes back the same list.
const QStringList DefaultNames{"HTML Code", "HTML Code (without #)", "C/C++ Code", "Delphi Code",
                               "VB Code",   "CSS oklch()",           "CSS lab()",  "CSS hwb()"};

// Adds helpers for the two format files in the fixture's temporary folder. Tests call Open
// themselves, so files can be written before the window reads them.
class CopyTest : public MainWindowTest
{
protected:
  QString FilePath(const char* name) const { return Folder.filePath(QLatin1String(name)); }

  void WriteFile(const char* name, const QByteArray& bytes) const
  {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray ReadFile(const char* name) const
  {
    QFile file(FilePath(name));
    // A missing file reads as "<missing>", so it never compares equal to an empty file. The test
    // that removes every format depends on this difference.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  /// The window's three own Copy to Clipboard menus.
  std::array<QMenu*, 3> CopyMenus() const
  {
    // The Edit menu's submenu, the toolbar button's drop-down and the color context menu's
    // submenu. The tests show that the first two copy the main color and the third copies the
    // color the context menu was opened on.
    return {Find<QMenu>("mnCopyToClipboard"), Find<QMenu>("ToolbarCopyMenu"), Find<QMenu>("CPopupCopyMenu")};
  }

  /// Runs `act` on the modal window of type W once it is open (the caller then opens it). Polls,
  /// because a modal window starts its own event loop only after it was asked for.
  template <class W> static void WhenModalOpens(std::function<void(W*)> act)
  {
    // The function lives behind a shared pointer so that each timer callback reaches the same
    // function and can reschedule it. The function holds its own pointer, a cycle that is cleared
    // once act has run.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, act] {
      // Both checks are needed: another modal window may be active, or the wanted one may not be
      // shown yet.
      if (auto* modal = qobject_cast<W*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
        act(modal);
        *poll = nullptr; // breaks the cycle
        return;
      }
      QTimer::singleShot(10, [poll] {
        if (*poll)
          (*poll)();
      });
    };
    // The first check is posted before the caller opens the window. Since a modal window runs its
    // own event loop, the timer fires inside that loop.
    QTimer::singleShot(0, [poll] { (*poll)(); });
  }

  static QPushButton* Button(QWidget* dialog, const char* name)
  {
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }

  /// Edit > Options..., with `edit` run on the open dialog; `edit` must close it.
  void EditOptions(std::function<void(TFOptions*)> edit)
  {
    bool ran = false;
    // ran is captured by reference. This holds only because trigger below does not return until
    // the modal dialog has closed.
    WhenModalOpens<TFOptions>([&ran, edit](TFOptions* dialog) {
      ran = true;
      edit(dialog);
    });
    // Opens the dialog modally and returns after it closes, so ran is already settled when it is
    // checked.
    Find<QAction>("mnOptions")->trigger();
    EXPECT_TRUE(ran);
  }
};

TEST_F(CopyTest, EveryMenuShowsTheDefaultsInOrder)
{
  Open();
  for (QMenu* menu : CopyMenus())
    EXPECT_EQ(EntryTexts(menu), DefaultNames) << menu->objectName().toStdString();
  // The session's list matches the menus, not just the widgets.
  EXPECT_EQ(Context->Session().Formats().FormatNames, DefaultNames);
  // Nothing is written before the first OK in the Options dialog.
  EXPECT_FALSE(QFile::exists(FilePath(CopyFormatNamesFileName)));
  EXPECT_FALSE(QFile::exists(FilePath(CopyFormatTextsFileName)));
}

TEST_F(CopyTest, EachMenuCopiesItsColor)
{
  Open();
  // Clearing first keeps an earlier test's clipboard text from passing the first check.
  QGuiApplication::clipboard()->clear();
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("HTML Code"));
  // The default main color is red 60, green 125, blue 210. The C/C++ and VB formats below print
  // the packed value 0xD27D3C, with blue in the high byte.
  EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));
  TriggerEntry(Find<QMenu>("ToolbarCopyMenu"), QStringLiteral("C/C++ Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("0xD27D3C"));

  // The toolbar button itself: bare digits, from a click on the button part (not its arrow).
  auto* button = Find<QToolButton>("bnCopyToClipboard");
  ASSERT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
  // The click lands 5 pixels from the left edge, on the button part rather than its menu arrow. A
  // click there copies without opening the drop-down.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
  EXPECT_EQ(ClipboardText(), QStringLiteral("3C7DD2"));

  // The color context menu copies the color it was opened on, once.
  QTest::mouseClick(Find<ColorSwatch>("Shape4"), Qt::RightButton, {}, QPoint(10, 7));
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  TriggerEntry(Find<QMenu>("CPopupCopyMenu"), QStringLiteral("HTML Code"));
  Find<QMenu>("CPopupMenu")->close();
  // Shape4 holds pure blue, which differs from the main color, so the result shows which color was
  // copied.
  EXPECT_EQ(ClipboardText(), QStringLiteral("#0000FF"));
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("VB Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("&HD27D3C"));
}

TEST_F(CopyTest, ToolbarButtonCopiesTheMainColorAndLeavesTheArmedColor)
{
  Open();
  QTest::mouseClick(Find<ColorSwatch>("Shape1"), Qt::RightButton, {}, QPoint(10, 7));
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  // The right-click armed the context menu as the pending copy source.
  ASSERT_EQ(Context->Session().PendingCopySource(), CopySource::ColorContextMenu);
  Find<QAction>("bnCopyToClipboard")->trigger();
  EXPECT_EQ(ClipboardText(), QStringLiteral("3C7DD2"));
  // Copying the main color from the toolbar leaves the armed source in place, so the context menu
  // still copies Shape1's red afterwards.
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::ColorContextMenu);
  TriggerEntry(Find<QMenu>("CPopupCopyMenu"), QStringLiteral("HTML Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("#FF0000"));
  Find<QMenu>("CPopupMenu")->close();
}

TEST_F(CopyTest, AColorMenuClosedWithoutACopyLeavesTheMainColorToCopy)
{
  // The color menu opened from quick swatches, a corner swatch beside the main color box and a wheel
  // segment. Closed with Esc, nothing stays armed for the Edit menu or the toolbar's
  // drop-down; a format chosen in it copies its color.
  Open();
  // Each case opens the color menu either on a named swatch or, with a null Swatch, on a point
  // inside a wheel segment.
  const struct
  {
    const char* Swatch;
    QPoint Point;
  } opens[] = {{"Shape4", {10, 7}}, {"Shape8", {10, 7}}, {"cB", {8, 8}}, {nullptr, {200, 119}}};
  QMenu* menu = Find<QMenu>("CPopupMenu");
  QMenu* copy = Find<QMenu>("CPopupCopyMenu");
  for (const auto& open : opens) {
    SCOPED_TRACE(open.Swatch != nullptr ? open.Swatch : "wheel");
    QWidget* target = open.Swatch != nullptr ? static_cast<QWidget*>(Find<ColorSwatch>(open.Swatch))
                                             : Find<WheelWidget>("PaintBox");
    const auto rightClick = [&] {
      QTest::mouseClick(target, Qt::RightButton, {}, open.Point);
      return menu->isVisible();
    };
    ASSERT_TRUE(rightClick());
    // The armed color is read before the menu closes and is compared later through HtmlCode.
    const ColorRef armed = Context->Session().PendingCopyColor();
    // It must differ from the main color; otherwise the clipboard could not show which color was
    // copied.
    ASSERT_NE(armed, Main());
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_FALSE(menu->isVisible());
    // Lets the menu's close handling run, which disarms the color before the main-color menus are
    // tried.
    QApplication::processEvents();
    for (QMenu* mainColorMenu : {Find<QMenu>("mnCopyToClipboard"), Find<QMenu>("ToolbarCopyMenu")}) {
      TriggerEntry(mainColorMenu, QStringLiteral("HTML Code"));
      EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2")) << mainColorMenu->objectName().toStdString();
    }

    ASSERT_TRUE(rightClick());
    // Opening the submenu and clicking the entry's rectangle follows the real mouse path, not just
    // trigger.
    menu->setActiveAction(copy->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([copy] { return copy->isVisible(); }));
    QTest::mouseClick(copy, Qt::LeftButton, {},
                      copy->actionGeometry(Entry(copy, QStringLiteral("HTML Code"))).center());
    // Choosing the entry closes the whole menu chain.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ClipboardText(), HtmlCode(armed));
    QApplication::processEvents();
    // After a real copy from the color menu, nothing stays armed either.
    TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("HTML Code"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));
  }
}

TEST_F(CopyTest, FormatsComeFromTheDataFolder)
{
  // Three names, two templates: the third entry copies nothing.
  WriteFile(CopyFormatNamesFileName, "Hex\r\nRGB\r\nNo template\r\n");
  // Only two template lines exist, so the third name, "No template", has no template.
  WriteFile(CopyFormatTextsFileName, "{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}\r\nrgb({RGB.D.255.R}, "
                                     "{RGB.D.255.G}, {RGB.D.255.B})\r\n");
  Open();
  for (QMenu* menu : CopyMenus())
    EXPECT_EQ(EntryTexts(menu), (QStringList{"Hex", "RGB", "No template"}));
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("RGB"));
  // RGB.D.255 prints each channel in decimal on a 0..255 scale.
  EXPECT_EQ(ClipboardText(), QStringLiteral("rgb(60, 125, 210)"));
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("No template"));
  // An entry without a template leaves the clipboard as it was, still holding the RGB text.
  EXPECT_EQ(ClipboardText(), QStringLiteral("rgb(60, 125, 210)"));
}

TEST_F(CopyTest, OnlyOneFormatFileMeansTheDefaults)
{
  // A names file without a texts file gives the defaults. The lone file is not rewritten.
  WriteFile(CopyFormatNamesFileName, "Alone\r\n");
  Open();
  EXPECT_EQ(EntryTexts(Find<QMenu>("mnCopyToClipboard")), DefaultNames);
  EXPECT_EQ(ReadFile(CopyFormatNamesFileName), QByteArray("Alone\r\n"));
}

TEST_F(CopyTest, OptionsCancelChangesNothing)
{
  Open();
  // The first name is replaced in the field, then Cancel discards the change.
  EditOptions([](TFOptions* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Renamed"));
    QTest::mouseClick(Button(dialog, "btnCancel"), Qt::LeftButton);
  });
  for (QMenu* menu : CopyMenus())
    EXPECT_EQ(EntryTexts(menu), DefaultNames);
  EXPECT_FALSE(QFile::exists(FilePath(CopyFormatNamesFileName)));
  // The next opening starts again from the window's lists.
  EditOptions([](TFOptions* dialog) {
    // The reopened dialog starts from the session's lists, not from the cancelled edit.
    EXPECT_EQ(dialog->EditNames(), DefaultNames);
    dialog->reject();
  });
}

TEST_F(CopyTest, OptionsOkWithTheNameStillFocusedStoresIt)
{
  Open();
  EditOptions([](TFOptions* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    // Opening selects the first entry and hands its name field the keyboard focus.
    EXPECT_EQ(dialog->focusWidget(), name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Web"));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("FormatListBox"));
    // A new entry at the end, with a template.
    QTest::mouseClick(Button(dialog, "btnAdd"), Qt::LeftButton);
    // Add appends an entry and selects it: row 8 is the ninth entry, after the eight defaults.
    EXPECT_EQ(list->currentRow(), 8);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtEdit")), QStringLiteral("Percent"));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"))
        ->setPlainText(QStringLiteral("{RGB.D.100.B}%"));
    // Focus stays in the name field when OK is clicked. The name still being edited must be stored
    // too.
    dialog->findChild<QLineEdit*>(QStringLiteral("txtEdit"))->setFocus();
    QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
  });
  QStringList expected = DefaultNames;
  expected[0] = QStringLiteral("Web");
  expected << QStringLiteral("Percent");
  for (QMenu* menu : CopyMenus())
    EXPECT_EQ(EntryTexts(menu), expected);
  // The lines end in CRLF, and only the first name was replaced.
  EXPECT_TRUE(ReadFile(CopyFormatNamesFileName).startsWith("Web\r\nHTML Code (without #)\r\n"));
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("Web"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));
  TriggerEntry(Find<QMenu>("ToolbarCopyMenu"), QStringLiteral("Percent"));
  // Blue 210 of 255 becomes 82 on a 100 scale, followed by the literal %.
  EXPECT_EQ(ClipboardText(), QStringLiteral("82%"));

  // The files are read back at the next start.
  Restart();
  // Both menus and files survive a restart.
  EXPECT_EQ(EntryTexts(Find<QMenu>("mnCopyToClipboard")), expected);
}

TEST_F(CopyTest, ResetDefaultThenOkRestoresTheDefaults)
{
  WriteFile(CopyFormatNamesFileName, "Mine\r\n");
  WriteFile(CopyFormatTextsFileName, "[{RGB.D.255.R}]\r\n");
  Open();
  ASSERT_EQ(EntryTexts(Find<QMenu>("mnCopyToClipboard")), QStringList{"Mine"});
  bool asked = false;
  EditOptions([&asked](TFOptions* dialog) {
    // This is registered before the click, because the click blocks inside the message box's own
    // modal loop.
    WhenModalOpens<QMessageBox>([&asked](QMessageBox* question) {
      asked = true;
      EXPECT_EQ(question->windowTitle(), QStringLiteral("Warning"));
      // No is the default button, so pressing Enter would keep the current formats.
      EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
      question->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(Button(dialog, "btnResetDefault"), Qt::LeftButton);
    // The dialog's lists go back to the defaults at once, before OK is pressed.
    EXPECT_EQ(dialog->EditNames(), DefaultNames);
    QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
  });
  EXPECT_TRUE(asked);
  for (QMenu* menu : CopyMenus())
    EXPECT_EQ(EntryTexts(menu), DefaultNames);
  TriggerEntry(Find<QMenu>("mnCopyToClipboard"), QStringLiteral("HTML Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));
  // OK writes all eight default names, one per CRLF line.
  EXPECT_EQ(ReadFile(CopyFormatNamesFileName),
            QByteArray("HTML Code\r\nHTML Code (without #)\r\nC/C++ Code\r\nDelphi Code\r\nVB Code\r\nCSS "
                       "oklch()\r\nCSS lab()\r\nCSS hwb()\r\n"));
}

TEST_F(CopyTest, RemovingEveryFormatLeavesEmptyMenusAfterARestart)
{
  Open();
  EditOptions([](TFOptions* dialog) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("FormatListBox"));
    // Row 0 is selected again on every pass, so each Remove acts on a known entry until the list
    // is empty.
    while (list->count() > 0) {
      list->setCurrentRow(0);
      QTest::mouseClick(Button(dialog, "btnRemove"), Qt::LeftButton);
    }
    QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
  });
  for (QMenu* menu : CopyMenus())
    EXPECT_TRUE(menu->actions().isEmpty()) << menu->objectName().toStdString();
  // Both files exist but are empty. After a restart this gives empty menus, not the defaults that
  // missing files would give.
  EXPECT_EQ(ReadFile(CopyFormatNamesFileName), QByteArray());
  EXPECT_EQ(ReadFile(CopyFormatTextsFileName), QByteArray());

  Restart();
  for (QMenu* menu : CopyMenus())
    EXPECT_TRUE(menu->actions().isEmpty()) << menu->objectName().toStdString();
  // The session's list is empty too, not only the menus.
  EXPECT_TRUE(Context->Session().Formats().FormatNames.isEmpty());
}
} // namespace
