// The wheel and the palettes used with the keyboard alone, and what they tell assistive technology.
// Expected colors come from the wheel's and the palettes' tables (the red wheel's twelve segments, the
// Standard and Websafe cells), not from the controls.
#include "color/color_names.h"
#include "color/conversions.h"
#include "color/ui/color_swatch.h"
#include "support/accessible_events.h"
#include "wheel/palettes.h"
#include "wheel/scheme_colors.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/spectrum_picture.h"
#include "wheel/ui/wheel_widget.h"
#include "wheel/wheel_geometry.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

const ColorRef Red = MakeColorRef(255, 0, 0);

/// The twelve ring segments of the wheel drawn around pure red, segment 1 first.
const ColorRef RedRing[12] = {
    MakeColorRef(255, 0, 0), MakeColorRef(255, 0, 128), MakeColorRef(255, 0, 255), MakeColorRef(128, 0, 255),
    MakeColorRef(0, 0, 255), MakeColorRef(0, 128, 255), MakeColorRef(0, 255, 255), MakeColorRef(0, 255, 128),
    MakeColorRef(0, 255, 0), MakeColorRef(128, 255, 0), MakeColorRef(255, 255, 0), MakeColorRef(255, 128, 0),
};

/// `color` with its HSL lightness moved by `steps`, clamped: the inner quarters of the wheel.
ColorRef LightnessMoved(ColorRef color, int steps)
{
  HslTriple hsl = RgbToHsl(ColorRefToRgb(color));
  hsl.L = std::clamp(hsl.L + steps, 0, 255);
  return RgbToColorRef(HslToRgb(hsl));
}

QString NameText(ColorRef color)
{
  return ColorNameText(ColorRefToRgb(color));
}

class WheelKeyboardTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // As the main window does: a color taken becomes the main color and the wheel is drawn around it.
    QObject::connect(&Wheel, &WheelWidget::ColorClicked, [this](ColorRef color) {
      Taken.push_back(color);
      Wheel.DrawWheel(color);
    });
    Wheel.DrawWheel(Red);
    Wheel.show();
    Wheel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Wheel));
    Wheel.setFocus(Qt::TabFocusReason);
  }

  void Keys(std::initializer_list<Qt::Key> keys)
  {
    for (const Qt::Key key : keys)
      QTest::keyClick(&Wheel, key);
  }

  WheelWidget Wheel;
  std::vector<ColorRef> Taken;
};

} // namespace

TEST_F(WheelKeyboardTest, ArrowsGoRoundAndInAndOutAndEnterTakesTheColor)
{
  ASSERT_EQ(Wheel.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  // Locked, the wheel keeps showing red's colors, so every key lands on a color of red's wheel.
  Wheel.LockBox()->setChecked(true);
  Keys({Qt::Key_Right, Qt::Key_Return});
  Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter});
  Keys({Qt::Key_Down, Qt::Key_Space});
  Keys({Qt::Key_Right, Qt::Key_Return});
  Keys({Qt::Key_Right, Qt::Key_Up, Qt::Key_Return});
  Keys({Qt::Key_Home, Qt::Key_Return});
  const std::vector<ColorRef> expected{
      RedRing[11],              // Right from segment 1: clockwise, segment 12
      RedRing[1],               // back past segment 1 to segment 2
      LightnessMoved(Red, -13), // in from segment 2 to the upper left quarter
      LightnessMoved(Red, 13),  // clockwise to the upper right quarter
      RedRing[6],               // clockwise to the lower right quarter, then out: segment 7
      RedRing[0],               // Home: segment 1
  };
  EXPECT_EQ(Taken, expected);
}

TEST_F(WheelKeyboardTest, TheFocusFollowsTheTakenColorToTheMiddleSegment)
{
  Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return});
  ASSERT_EQ(Taken, std::vector<ColorRef>{RedRing[3]});
  // Drawn around the color taken, the wheel shows it in segment 1, where the focus now is.
  EXPECT_EQ(Wheel.FocusIndex(), 1);
  EXPECT_EQ(Wheel.SchemeColor(1), RedRing[3]);
  Keys({Qt::Key_Return});
  EXPECT_EQ(Taken.back(), RedRing[3]);
}

TEST_F(WheelKeyboardTest, MenuKeyArmsTheFocusColorAndAsksForItsMenuThere)
{
  QSignalSpy armed(&Wheel, &WheelWidget::CopyArmRequested);
  QSignalSpy menu(&Wheel, &WheelWidget::ContextMenuRequested);
  Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Menu});
  QTest::keyClick(&Wheel, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(menu.count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(armed.at(i).at(0).value<ColorRef>(), RedRing[2]);
    EXPECT_EQ(menu.at(i).at(0).value<ColorRef>(), RedRing[2]);
    // The menu opens over the color it is for.
    const QPoint at = Wheel.mapFromGlobal(menu.at(i).at(1).toPoint());
    EXPECT_EQ(WheelHitTest(at.x(), at.y()), WheelHit::AtIndex(3));
  }
  // F10 alone is not the menu key; neither takes a color.
  QTest::keyClick(&Wheel, Qt::Key_F10);
  EXPECT_EQ(menu.count(), 2);
  EXPECT_TRUE(Taken.empty());
}

TEST_F(WheelKeyboardTest, SAndShiftSAskForTheNextAndThePreviousShownScheme)
{
  QSignalSpy steps(&Wheel, &WheelWidget::SchemeStepRequested);
  QTest::keyClick(&Wheel, Qt::Key_S);
  QTest::keyClick(&Wheel, Qt::Key_S, Qt::ShiftModifier);
  Wheel.SetSchemeKind(SchemeComplementary);
  QTest::keyClick(&Wheel, Qt::Key_S);
  // Ctrl+S belongs to the window (Save Project).
  QTest::keyClick(&Wheel, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(steps.count(), 3);
  EXPECT_EQ(steps.at(0).at(0).toInt(), SchemeAnalogous);
  EXPECT_EQ(steps.at(1).at(0).toInt(), SchemeTriadic);
  EXPECT_EQ(steps.at(2).at(0).toInt(), SchemeMonochromatic);
}

TEST_F(WheelKeyboardTest, AssistiveTechnologySeesAListOfTheSixteenNamedColors)
{
  QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(&Wheel);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->role(), QAccessible::List);
  EXPECT_EQ(wheel->text(QAccessible::Name), QStringLiteral("Color wheel"));
  EXPECT_TRUE(wheel->state().focusable);
  // The sixteen colors, then the "Lock" box.
  ASSERT_EQ(wheel->childCount(), 17);
  for (int segment = 0; segment < 12; ++segment) {
    QAccessibleInterface* cell = wheel->child(segment);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->text(QAccessible::Name), NameText(RedRing[segment])) << segment;
    EXPECT_EQ(wheel->indexOfChild(cell), segment);
    EXPECT_EQ(cell->parent(), wheel);
  }
  EXPECT_EQ(wheel->child(12)->text(QAccessible::Name), NameText(LightnessMoved(Red, -13)));
  // The white panel in the corner holds the box.
  ASSERT_EQ(wheel->child(16)->childCount(), 1);
  EXPECT_EQ(wheel->child(16)->child(0)->role(), QAccessible::CheckBox);
  EXPECT_EQ(wheel->indexOfChild(wheel->child(16)), 16);
  // The cell's place is where a click takes its color.
  const QRect place = wheel->child(11)->rect();
  const QPoint middle = Wheel.mapFromGlobal(place.center());
  EXPECT_TRUE(place.contains(Wheel.mapToGlobal(WheelIndexCentre(12))));
  EXPECT_NE(WheelHitTest(middle.x(), middle.y()), WheelHit::AtIndex(1));

  EXPECT_EQ(wheel->text(QAccessible::Value), NameText(Red));
  EXPECT_EQ(wheel->focusChild(), wheel->child(0));
  EXPECT_TRUE(wheel->child(0)->state().focused);
  QTest::keyClick(&Wheel, Qt::Key_Right);
  EXPECT_EQ(wheel->text(QAccessible::Value), NameText(RedRing[11]));
  EXPECT_EQ(wheel->focusChild(), wheel->child(11));
  EXPECT_FALSE(wheel->child(0)->state().focused);

  // The press action takes the cell's color as Enter does.
  QAccessibleActionInterface* actions = wheel->child(4)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Taken, std::vector<ColorRef>{RedRing[4]});
}

TEST_F(WheelKeyboardTest, MovingTheFocusAnnouncesTheFocusCellAndItsColor)
{
  AccessibleEventRecorder recorder;
  if (!recorder.Available())
    GTEST_SKIP() << "no accessibility bus: run by wheel_accessible_updates_x11";
  QTest::keyClick(&Wheel, Qt::Key_Left);
  QTest::keyClick(&Wheel, Qt::Key_Down);
  const auto focus = recorder.Of(QAccessible::Focus, &Wheel);
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[0].Child, 1);
  EXPECT_EQ(focus[0].Name, NameText(RedRing[1]));
  EXPECT_EQ(focus[1].Child, 12);
  const auto values = recorder.Of(QAccessible::ValueChanged, &Wheel);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].Value, NameText(RedRing[1]));
  EXPECT_EQ(values[1].Value, NameText(LightnessMoved(Red, -13)));
  // A new main color redraws the wheel: the focus cell shows another color, and a reader hears it.
  recorder.Clear();
  Wheel.DrawWheel(MakeColorRef(0, 0, 255));
  const auto redrawn = recorder.Of(QAccessible::ValueChanged, &Wheel);
  ASSERT_EQ(redrawn.size(), 1u);
  EXPECT_EQ(redrawn[0].Value, NameText(Wheel.SchemeColor(13)));
}

namespace {

class PaletteKeyboardTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    QObject::connect(&Panel, &SelectColorPanelWidget::ColorChosen,
                     [this](ColorRef color) { Chosen.push_back(color); });
    Panel.show();
    Panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel));
  }

  PaletteImage* Palette(const char* name, int tab)
  {
    Panel.setCurrentIndex(tab);
    auto* image = Panel.findChild<PaletteImage*>(QLatin1String(name));
    EXPECT_NE(image, nullptr) << name;
    if (image != nullptr)
      image->setFocus(Qt::TabFocusReason);
    return image;
  }

  static void Keys(QWidget* widget, std::initializer_list<Qt::Key> keys)
  {
    for (const Qt::Key key : keys)
      QTest::keyClick(widget, key);
  }

  SelectColorPanelWidget Panel;
  std::vector<ColorRef> Chosen;
};

} // namespace

TEST_F(PaletteKeyboardTest, StandardCellsAreTakenWithArrowsAndEnter)
{
  PaletteImage* standard = Palette("ImageCS", 0);
  ASSERT_NE(standard, nullptr);
  QSignalSpy status(&Panel, &SelectColorPanelWidget::StatusText);
  // From the top left (black): down to the last row, its last column, up to row 1, to its start.
  Keys(standard, {Qt::Key_Return});
  Keys(standard, {Qt::Key_PageDown, Qt::Key_Return});
  Keys(standard, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                  Qt::Key_Right, Qt::Key_Space});
  Keys(standard, {Qt::Key_End, Qt::Key_Enter});
  Keys(standard, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
  Keys(standard, {Qt::Key_Home, Qt::Key_Return});
  Keys(standard, {Qt::Key_PageUp, Qt::Key_End, Qt::Key_Return});
  const std::vector<ColorRef> expected{
      MakeColorRef(0, 0, 0),       MakeColorRef(255, 48, 0),    MakeColorRef(128, 255, 0),
      MakeColorRef(255, 0, 0),     MakeColorRef(255, 219, 219), MakeColorRef(255, 225, 219),
      MakeColorRef(248, 248, 248),
  };
  EXPECT_EQ(Chosen, expected);
  // Moving shows the cell as a pointer over it would: in the lower square's status text.
  EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("RGB: 248:248:248"));
}

TEST_F(PaletteKeyboardTest, WebsafeCellsAreTheWebsafeTable)
{
  PaletteImage* websafe = Palette("ImageWebsafe", 2);
  ASSERT_NE(websafe, nullptr);
  Keys(websafe, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
  Keys(websafe, {Qt::Key_Right, Qt::Key_Return});
  Keys(websafe, {Qt::Key_Down, Qt::Key_Return});
  // The edges hold: further right and down stay on the last cell.
  Keys(websafe, {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
  const std::vector<ColorRef> expected{MakeColorRef(0, 0, 255), MakeColorRef(0, 51, 0),
                                       MakeColorRef(51, 51, 0), MakeColorRef(255, 255, 255)};
  EXPECT_EQ(Chosen, expected);
}

TEST_F(PaletteKeyboardTest, SpectrumKeysTakeWhatAClickOnTheCellTakes)
{
  PaletteImage* spectrum = Palette("ImgColorPalette", 1);
  ASSERT_NE(spectrum, nullptr);
  Keys(spectrum, {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  ASSERT_EQ(Chosen.size(), 1u);
  const QRect cell = PaletteCellRect(spectrum->Grid(), spectrum->FocusCell());
  EXPECT_EQ(cell.right(), 323);
  // Anywhere in the middle of the cell a click takes this color from the stored picture.
  EXPECT_EQ(SpectrumColorAt(SpectrumPicture(), cell.center().x(), cell.center().y()), Chosen[0]);
  QTest::mouseClick(spectrum, Qt::LeftButton, {}, cell.center());
  ASSERT_EQ(Chosen.size(), 2u);
  EXPECT_EQ(Chosen[1], Chosen[0]);
}

TEST_F(PaletteKeyboardTest, AClickMovesTheFocusCellAndMenuKeyAsksForTheCellsMenu)
{
  PaletteImage* standard = Palette("ImageCS", 0);
  ASSERT_NE(standard, nullptr);
  QSignalSpy menu(&Panel, &SelectColorPanelWidget::ContextMenuRequested);
  // Column 15, row 7: cyan.
  QTest::mouseClick(standard, Qt::LeftButton, {}, QPoint(159, 53));
  Keys(standard, {Qt::Key_Menu});
  ASSERT_EQ(menu.count(), 1);
  EXPECT_EQ(menu.at(0).at(0).value<ColorRef>(), MakeColorRef(0, 255, 255));
  const QPoint at = standard->mapFromGlobal(menu.at(0).at(1).toPoint());
  EXPECT_EQ(StandardColorAt(at.x(), at.y()), MakeColorRef(0, 255, 255));
}

TEST_F(PaletteKeyboardTest, EachPaletteIsAListOfNamedCells)
{
  struct Case
  {
    const char* Name;
    int Tab;
    const char* Title;
    int Cells;
    int Sample;
    ColorRef SampleColor;
  };
  const Case cases[] = {
      {"ImageCS", 0, "Standard palette", 256, 7 * 32 + 31, MakeColorRef(255, 0, 0)},
      {"ImageWebsafe", 2, "Websafe palette", 216, 5 * 36 + 35, MakeColorRef(255, 255, 255)},
      {"ImgColorPalette", 1, "Spectrum palette", 324, -1, 0},
  };
  for (const Case& c : cases) {
    PaletteImage* image = Palette(c.Name, c.Tab);
    ASSERT_NE(image, nullptr);
    QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(image);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->role(), QAccessible::List) << c.Name;
    EXPECT_EQ(palette->text(QAccessible::Name), QString::fromLatin1(c.Title));
    EXPECT_EQ(palette->childCount(), c.Cells) << c.Name;
    if (c.Sample >= 0) {
      EXPECT_EQ(palette->child(c.Sample)->text(QAccessible::Name), NameText(c.SampleColor)) << c.Name;
    }
    for (int index = 0; index < palette->childCount(); index += 17) {
      QAccessibleInterface* cell = palette->child(index);
      EXPECT_EQ(cell->role(), QAccessible::ListItem);
      EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty()) << c.Name << " " << index;
      EXPECT_EQ(palette->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // The value is the focus cell's name; it starts on the top left cell.
    EXPECT_EQ(palette->text(QAccessible::Value), palette->child(0)->text(QAccessible::Name));
    EXPECT_EQ(palette->focusChild(), palette->child(0));
  }
}

TEST_F(PaletteKeyboardTest, MovingTheFocusCellAnnouncesIt)
{
  PaletteImage* websafe = Palette("ImageWebsafe", 2);
  ASSERT_NE(websafe, nullptr);
  AccessibleEventRecorder recorder;
  if (!recorder.Available())
    GTEST_SKIP() << "no accessibility bus: run by wheel_accessible_updates_x11";
  Keys(websafe, {Qt::Key_Down, Qt::Key_Down});
  const auto focus = recorder.Of(QAccessible::Focus, websafe);
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[1].Child, 72);
  EXPECT_EQ(focus[1].Name, NameText(MakeColorRef(102, 0, 0)));
  const auto values = recorder.Of(QAccessible::ValueChanged, websafe);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].Value, NameText(MakeColorRef(51, 0, 0)));
}

TEST_F(PaletteKeyboardTest, MonochromeArrowsMoveBetweenTheSwatches)
{
  Panel.setCurrentIndex(3);
  ColorSwatch* first = Panel.LighterSwatch(1);
  first->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(first->hasFocus());
  QTest::keyClick(first, Qt::Key_Right);
  EXPECT_TRUE(Panel.LighterSwatch(2)->hasFocus());
  QTest::keyClick(Panel.LighterSwatch(2), Qt::Key_Down);
  EXPECT_TRUE(Panel.DarkerSwatch(2)->hasFocus());
  QTest::keyClick(Panel.DarkerSwatch(2), Qt::Key_Left);
  QTest::keyClick(Panel.DarkerSwatch(1), Qt::Key_Left);
  EXPECT_TRUE(Panel.DarkerSwatch(1)->hasFocus());
  QTest::keyClick(Panel.DarkerSwatch(1), Qt::Key_Up);
  EXPECT_TRUE(first->hasFocus());

  QAccessibleInterface* page =
      QAccessible::queryAccessibleInterface(Panel.findChild<QWidget*>("MonochromePage"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::List);
  EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("Monochrome palette"));
  EXPECT_EQ(page->childCount(), 20);
}
