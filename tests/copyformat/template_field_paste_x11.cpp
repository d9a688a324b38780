// Paste into the Options dialog's template field on a real X server, where the clipboard can be owned by
// no program at all (right after login): such a paste must do nothing, as it does in a one-line field.
#include "copyformat/ui/copy_menu.h"
#include "copyformat/ui/options_dialog.h"
#include "session/session_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr RgbTriple Sample = MakeRgb(60, 125, 210);

class TemplateFieldPaste : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs a real X server";
    Dialog.Prepare(Sample);
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    Field = Dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    ASSERT_NE(Field, nullptr);
    Field->setFocus();
    Field->moveCursor(QTextCursor::End);
  }

  // Gives up the clipboard and the primary selection, so no program owns either, and waits until the X
  // server says so.
  static bool EmptyClipboards()
  {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->clear(QClipboard::Selection);
    return QTest::qWaitFor([clipboard] {
      const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
      const QMimeData* selection = clipboard->mimeData(QClipboard::Selection);
      return (data == nullptr || data->formats().isEmpty()) &&
             (selection == nullptr || selection->formats().isEmpty());
    });
  }

  QTemporaryDir Folder;
  SessionModel Session;
  CopyFormatMenus Menus{Session};
  TFOptions Dialog{Menus, Folder.path()};
  QPlainTextEdit* Field = nullptr;
};

TEST_F(TemplateFieldPaste, NothingOnTheClipboardPastesNothing)
{
  const QString before = Field->toPlainText();
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(EmptyClipboards());

  QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Field->toPlainText(), before);
  QTest::keyClick(Field, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Field->toPlainText(), before);
  // A middle click pastes the primary selection, which nobody owns either.
  QTest::mouseClick(Field->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
  EXPECT_EQ(Field->toPlainText(), before);
  EXPECT_TRUE(Dialog.isVisible());
}

TEST_F(TemplateFieldPaste, TextOnTheClipboardIsPasted)
{
  const QString before = Field->toPlainText();
  QGuiApplication::clipboard()->setText(QStringLiteral("{RGB.D.255.R}"));
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return QGuiApplication::clipboard()->text() == QStringLiteral("{RGB.D.255.R}"); }));

  QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Field->toPlainText(), before + QStringLiteral("{RGB.D.255.R}"));
  // The field's edits are the dialog's working copy of the selected format.
  EXPECT_EQ(Dialog.EditTexts().front(), before + QStringLiteral("{RGB.D.255.R}"));
}

} // namespace
