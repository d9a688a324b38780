// The main window's color controls by keys alone: Tab reaches each in a sensible order, and the keys
// take colors into the main color.
#include "color/adjustments.h"
#include "color/ui/channel_slider.h"
#include "color/ui/color_swatch.h"
#include "color/ui/swatch_strip.h"
#include "history/ui/history_box.h"
#include "main_window_fixture.h"

#include <QMenu>

namespace {
class KeyboardTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
  }

  /// Presses Tab from wherever the focus is until the control named name has it.
  QWidget* TabTo(const char* name)
  {
    auto* target = Find<QWidget>(name);
    for (int step = 0; step < 120 && QApplication::focusWidget() != target; ++step)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Window.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << name;
    return target;
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
  {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST_F(KeyboardTest, TabGoesFromTheHistoryOverTheColorPanelAndTheWheelToThePanelsAndTheHexField)
{
  Find<QWidget>("HisColorBox")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (int step = 0; step < 100; ++step) {
    Press(Qt::Key_Tab);
    if (QApplication::focusWidget() == Find<QWidget>("HisColorBox"))
      break;
    visited << QApplication::focusWidget()->objectName();
  }
  ASSERT_EQ(QApplication::focusWidget(), Find<QWidget>("HisColorBox")) << visited.join(u' ').toStdString();
  // The corners go round the box clockwise from the top left; the editor's sliders come before its
  // fields, and the quick colors are one stop after the editor.
  const QStringList expected{"icShow", "cE", "cF", "cD", "cB"};
  EXPECT_EQ(visited.mid(0, 5), expected) << visited.join(u' ').toStdString();
  const QStringList editor{"rn", "gn", "bn", "rd",          "rh",         "gd",
                           "gh", "bd", "bh", "JvXPButton2", "JvXPButton3"};
  const qsizetype first = visited.indexOf(QStringLiteral("rn"));
  ASSERT_GE(first, 5) << visited.join(u' ').toStdString();
  EXPECT_EQ(visited.mid(first, editor.size()), editor) << visited.join(u' ').toStdString();
  EXPECT_EQ(visited.value(first + editor.size()), QStringLiteral("QuickColorStrip"))
      << visited.join(u' ').toStdString();
  // The wheel's controls follow the quick colors above it; the status bar's hex field is the last stop.
  const qsizetype strip = visited.indexOf(QStringLiteral("QuickColorStrip"));
  EXPECT_GT(visited.indexOf(QStringLiteral("cbLock")), strip) << visited.join(u' ').toStdString();
  for (const char* panel : {"FavCTV", "ColorSchemesButton"})
    EXPECT_LT(visited.indexOf(QStringLiteral("cbLock")), visited.indexOf(QLatin1String(panel)))
        << panel << ": " << visited.join(u' ').toStdString();
  EXPECT_EQ(visited.last(), QStringLiteral("Hex")) << visited.join(u' ').toStdString();
  // None of the quick swatches is a stop of its own.
  for (const char* quick : {"Shape1", "Shape3", "Shape8", "Shape7"})
    EXPECT_FALSE(visited.contains(QLatin1String(quick))) << quick;
}

TEST_F(KeyboardTest, TheQuickColorsTakeTheFocusCellOnEnter)
{
  ASSERT_EQ(Main(), 0xD27D3Cu);
  TabTo("QuickColorStrip");
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  EXPECT_EQ(Main(), 0xFFFFFFu); // white, the last
  Press(Qt::Key_Left);
  Press(Qt::Key_Space);
  EXPECT_EQ(Main(), 0x000000u); // black
  Press(Qt::Key_Home);
  Press(Qt::Key_Right);
  Press(Qt::Key_Enter);
  EXPECT_EQ(Main(), 0x00FF00u); // lime, the second
}

TEST_F(KeyboardTest, ACornerTakesItsColorOnEnterAndTheMainColorBoxOpensItsMenuFromTheKeyboard)
{
  const ColorRef start = Main();
  const ColorRef lighter = Find<ColorSwatch>("cB")->Color();
  ASSERT_EQ(lighter, LighterBy13(start));
  TabTo("cB");
  Press(Qt::Key_Return);
  EXPECT_EQ(Main(), lighter);

  TabTo("icShow");
  Press(Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = Find<QMenu>("CPopupMenu");
  ASSERT_TRUE(menu->isVisible());
  // As from a right click: the main color box's menu only copies.
  EXPECT_FALSE(Find<QAction>("TBXItem40")->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), Main());
  menu->close();
}

TEST_F(KeyboardTest, TheSlidersAndTheHistoryChangeTheMainColorByKeys)
{
  ASSERT_EQ(Main(), 0xD27D3Cu); // RGB 60:125:210
  TabTo("rn");
  Press(Qt::Key_End);
  EXPECT_EQ(Main(), 0xD27DFFu);
  Press(Qt::Key_Tab);
  Press(Qt::Key_PageDown); // green 125 - 10
  EXPECT_EQ(Main(), 0xD273FFu);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Home);
  EXPECT_EQ(Main(), 0x0073FFu);

  // The history lists the colors newest first: Down goes back one, Up forward again.
  Find<QWidget>("HisColorBox")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Down);
  EXPECT_EQ(Main(), 0xD273FFu);
  Press(Qt::Key_Down);
  EXPECT_EQ(Main(), 0xD27DFFu);
  Press(Qt::Key_Up);
  EXPECT_EQ(Main(), 0xD273FFu);
}

} // namespace
