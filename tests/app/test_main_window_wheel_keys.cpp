// The wheel and the palettes inside the main window, with the keyboard alone: Tab reaches them, their
// keys set the main color, and S steps the scheme the "Color Schemes" menu shows.
#include "main_window_fixture.h"
#include "wheel/scheme_colors.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

#include <QCheckBox>

namespace {

const ColorRef Red = MakeColorRef(255, 0, 0);

class WheelKeysTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
    Context->Session().SetMainColor(Red);
  }

  /// Presses Tab until `target` has the focus (at most once round every control of the window).
  bool TabTo(QWidget* target)
  {
    for (int presses = 0; presses < 300; ++presses) {
      if (QApplication::focusWidget() == target)
        return true;
      QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Window.get();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
  }
};

} // namespace

TEST_F(WheelKeysTest, TabReachesTheWheelWhoseKeysSetTheMainColor)
{
  auto* wheel = Find<WheelWidget>("PaintBox");
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(TabTo(wheel));
  // Red's wheel: three segments counter-clockwise lies hue -90, (128, 0, 255).
  QTest::keyClick(wheel, Qt::Key_Left);
  QTest::keyClick(wheel, Qt::Key_Left);
  QTest::keyClick(wheel, Qt::Key_Left);
  QTest::keyClick(wheel, Qt::Key_Return);
  EXPECT_EQ(Main(), MakeColorRef(128, 0, 255));
  // The wheel is drawn around it, the focus on it: one step clockwise is its hue +30, (255, 0, 255)
  // read off red's wheel two segments on.
  QTest::keyClick(wheel, Qt::Key_Right);
  QTest::keyClick(wheel, Qt::Key_Return);
  EXPECT_EQ(Main(), MakeColorRef(255, 0, 255));
}

TEST_F(WheelKeysTest, SStepsTheSchemeTheMenuShows)
{
  auto* wheel = Find<WheelWidget>("PaintBox");
  auto* menu = Find<ColorSchemesMenu>("mnColorSchemes");
  ASSERT_NE(menu, nullptr);
  wheel->setFocus(Qt::TabFocusReason);
  QTest::keyClick(wheel, Qt::Key_S);
  EXPECT_EQ(menu->SchemeKind(), SchemeAnalogous);
  EXPECT_EQ(wheel->SchemeKind(), SchemeAnalogous);
  QTest::keyClick(wheel, Qt::Key_S, Qt::ShiftModifier);
  QTest::keyClick(wheel, Qt::Key_S, Qt::ShiftModifier);
  EXPECT_EQ(menu->SchemeKind(), SchemeTriadic);
  EXPECT_EQ(wheel->SchemeKind(), SchemeTriadic);
}

TEST_F(WheelKeysTest, TabReachesThePaletteWhoseKeysSetTheMainColor)
{
  auto* tabs = Find<SelectColorPanelWidget>("SelectColorTabs");
  tabs->setCurrentIndex(0);
  auto* standard = Find<PaletteImage>("ImageCS");
  ASSERT_TRUE(TabTo(standard));
  // Column 15 of the bottom row of the Standard palette: cyan.
  QTest::keyClick(standard, Qt::Key_PageDown);
  for (int column = 0; column < 15; ++column)
    QTest::keyClick(standard, Qt::Key_Right);
  QTest::keyClick(standard, Qt::Key_Space);
  EXPECT_EQ(Main(), MakeColorRef(0, 255, 255));
}

TEST_F(WheelKeysTest, MenuKeyOnAPaletteCellOpensTheColorMenuForIt)
{
  auto* standard = Find<PaletteImage>("ImageCS");
  standard->setFocus(Qt::TabFocusReason);
  QTest::keyClick(standard, Qt::Key_End);
  QTest::keyClick(standard, Qt::Key_PageDown);
  QTest::keyClick(standard, Qt::Key_Menu);
  auto* menu = Find<QMenu>("CPopupMenu");
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
  // "Set as Main Color" takes the cell: the bottom right cell is red.
  Context->Session().SetMainColor(MakeColorRef(1, 2, 3));
  TriggerEntry(menu, QStringLiteral("Set as Main Color"));
  menu->hide();
  EXPECT_EQ(Main(), Red);
}
