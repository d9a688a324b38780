// The keyboard paths of the channel sliders, the swatches and the swatch strip, and what assistive
// technology reads of them. What it hears (value, name and focus events) is only sent while an assistive
// technology runs, so the test that reads the running program over the accessibility bus listens for it.
#include "color/channel_fields.h"
#include "color/color_names.h"
#include "color/ui/channel_editor_tab.h"
#include "color/ui/channel_slider.h"
#include "color/ui/color_swatch.h"
#include "color/ui/main_color_panel.h"
#include "color/ui/swatch_strip.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

TEST(ChannelSliderKeys, EachKeyMovesTheValueAsOnASliderAndStopsAtTheEnds)
{
  // HSV hue runs over 0..240, so the ends are not those of a byte.
  struct Case
  {
    Qt::Key Key;
    int Start;
    int Expected;
  };
  const Case cases[] = {
      {Qt::Key_Right, 100, 101}, {Qt::Key_Up, 100, 101},     {Qt::Key_Left, 100, 99},
      {Qt::Key_Down, 100, 99},   {Qt::Key_PageUp, 100, 110}, {Qt::Key_PageDown, 100, 90},
      {Qt::Key_Home, 100, 0},    {Qt::Key_End, 100, 240},    {Qt::Key_PageUp, 235, 240},
      {Qt::Key_PageDown, 4, 0},  {Qt::Key_Right, 240, 240},  {Qt::Key_Left, 0, 0},
  };
  for (const Case& test : cases) {
    ChannelSlider slider(QStringLiteral("hvn"), ChannelSpace::Hsv, 0);
    slider.SetChannels({{std::uint8_t(test.Start), 80, 90}});
    QSignalSpy moved(&slider, &ChannelSlider::ValueChanged);
    QTest::keyClick(&slider, test.Key);
    EXPECT_EQ(slider.Value(), test.Expected) << test.Key << " from " << test.Start;
    EXPECT_EQ(moved.count(), test.Start == test.Expected ? 0 : 1) << test.Key << " from " << test.Start;
    // The other axes are the refresh's, never the keys'.
    EXPECT_EQ(slider.Channels().Axis[1], 80);
    EXPECT_EQ(slider.Channels().Axis[2], 90);
  }
}

TEST(ChannelSliderAccess, ReadsAsANamedSliderWithItsRangeAndTakesAValue)
{
  ChannelEditorTab editor(ChannelEditorModels()[0]);
  ChannelSlider* green = editor.Slider(1);
  editor.SetSliderChannels({{10, 20, 30}});
  QAccessibleInterface* accessible = Accessible(green);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Slider);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Green"));
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("20"));
  EXPECT_TRUE(accessible->state().focusable);
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 20);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 255);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);

  // A reader setting the value is the user's edit: the editor reports it.
  qRegisterMetaType<ChannelSlider*>();
  QSignalSpy moved(&editor, &ChannelEditorTab::SliderMoved);
  value->setCurrentValue(300);
  EXPECT_EQ(green->Value(), 255);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved.at(0).at(0).value<ChannelSlider*>(), green);

  // An HSL slider's maximum is its axis's.
  ChannelEditorTab hsl(ChannelEditorModels()[3]);
  EXPECT_EQ(Accessible(hsl.Slider(2))->text(QAccessible::Name), QStringLiteral("Lightness"));
  EXPECT_EQ(Accessible(hsl.Slider(2))->valueInterface()->maximumValue().toInt(), 240);
}

TEST(ChannelEditorAccess, FieldsCarryTheirChannelAndStepButtonsTheirAction)
{
  struct Case
  {
    size_t Model;
    const char* Names[3];
    const char* Down;
    const char* Up;
  };
  const Case cases[] = {
      {0,
       {"Red", "Green", "Blue"},
       "Decrease Red, Green and Blue by 10",
       "Increase Red, Green and Blue by 10"},
      {3,
       {"Hue", "Saturation", "Lightness"},
       "Decrease Hue, Saturation and Lightness by 10",
       "Increase Hue, Saturation and Lightness by 10"},
  };
  for (const Case& test : cases) {
    ChannelEditorTab editor(ChannelEditorModels()[test.Model]);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(Accessible(editor.DecField(row))->text(QAccessible::Name), QLatin1String(test.Names[row]));
      EXPECT_EQ(Accessible(editor.HexField(row))->text(QAccessible::Name), QLatin1String(test.Names[row]));
      EXPECT_EQ(Accessible(editor.Slider(row))->text(QAccessible::Name), QLatin1String(test.Names[row]));
    }
    for (const auto& [button, action] :
         {std::pair{editor.StepDownButton(), test.Down}, std::pair{editor.StepUpButton(), test.Up}}) {
      EXPECT_EQ(Accessible(button)->text(QAccessible::Name), QLatin1String(action));
      EXPECT_EQ(button->toolTip(), QLatin1String(action));
      EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << action;
    }
  }
  // The action names the step the buttons really take.
  ChannelEditorTab rgb(ChannelEditorModels()[0]);
  rgb.SetSliderChannels({{100, 100, 100}});
  EXPECT_EQ(SteppedChannels(ChannelSpace::Rgb, rgb.Channels(), true).Axis[0], 100 + ChannelStep);
  EXPECT_TRUE(rgb.StepUpButton()->toolTip().endsWith(QStringLiteral(" by ") + QString::number(ChannelStep)));
}

TEST(ChannelEditorKeys, TabGoesDownTheSlidersThenAcrossTheFieldsThenToTheStepButtons)
{
  ChannelEditorTab editor(ChannelEditorModels()[0]);
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  const QWidget* expected[] = {editor.Slider(0),        editor.Slider(1),     editor.Slider(2),
                               editor.DecField(0),      editor.HexField(0),   editor.DecField(1),
                               editor.HexField(1),      editor.DecField(2),   editor.HexField(2),
                               editor.StepDownButton(), editor.StepUpButton()};
  editor.Slider(0)->setFocus(Qt::TabFocusReason);
  for (size_t index = 1; index < std::size(expected); ++index) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[index]) << "step " << index;
  }
}

TEST(ColorSwatchKeys, EnterAndSpaceTakeTheColorAndTheMenuKeysOpenItsMenu)
{
  ColorSwatch swatch(QStringLiteral("swatch"));
  swatch.resize(28, 14);
  swatch.SetColor(MakeColorRef(0x46, 0x82, 0xB4));
  EXPECT_TRUE(swatch.focusPolicy() & Qt::TabFocus);
  QSignalSpy clicked(&swatch, &ColorSwatch::Clicked);
  QSignalSpy menu(&swatch, &ColorSwatch::ContextMenuRequested);

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
    QTest::keyClick(&swatch, key);
  ASSERT_EQ(clicked.count(), 3);
  for (const auto& arguments : clicked)
    EXPECT_EQ(arguments.at(0).value<Qt::MouseButton>(), Qt::LeftButton);
  // Other keys take nothing.
  QTest::keyClick(&swatch, Qt::Key_A);
  QTest::keyClick(&swatch, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicked.count(), 3);

  // Shift+F10 and the menu key open the menu at the swatch's middle; a pointer's context event does not
  // (the right button's release already opened it).
  QTest::keyClick(&swatch, Qt::Key_F10, Qt::ShiftModifier);
  QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), swatch.mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(&swatch, &fromKeyboard);
  QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, QPoint(3, 3), swatch.mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(&swatch, &fromMouse);
  ASSERT_EQ(menu.count(), 2);
  for (const auto& arguments : menu)
    EXPECT_EQ(arguments.at(0).toPoint(), swatch.mapToGlobal(swatch.rect().center()));
  QTest::keyClick(&swatch, Qt::Key_F10);
  EXPECT_EQ(menu.count(), 2);
}

TEST(ColorSwatchAccess, TheMainColorBoxAndCornersAreButtonsNamedByPurposeValuedByTheirColor)
{
  MainColorPanel panel;
  panel.ShowSwatches(ComputeColorViews(MakeColorRef(0x46, 0x82, 0xB4)));
  const auto swatches = panel.Swatches();
  const char* const names[] = {"Main color", "Lighten", "Darken", "Saturate", "Desaturate"};
  for (size_t index = 0; index < swatches.size(); ++index) {
    QAccessibleInterface* accessible = Accessible(swatches[index]);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button) << names[index];
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(names[index]));
    const QString colorText = ColorNameText(ColorRefToRgb(swatches[index]->Color()));
    EXPECT_EQ(accessible->text(QAccessible::Value), colorText) << names[index];
    EXPECT_EQ(accessible->text(QAccessible::Description), colorText) << names[index];
    EXPECT_TRUE(accessible->state().focusable) << names[index];
  }
  EXPECT_EQ(Accessible(panel.MainColorBox())->text(QAccessible::Value), QStringLiteral("steelblue, #4682B4"));

  // Pressing through the reader is a click; its menu action opens the menu.
  QAccessibleActionInterface* actions = Accessible(panel.MainColorBox())->actionInterface();
  ASSERT_NE(actions, nullptr);
  QSignalSpy clicked(panel.MainColorBox(), &ColorSwatch::Clicked);
  QSignalSpy menu(panel.MainColorBox(), &ColorSwatch::ContextMenuRequested);
  actions->doAction(QAccessibleActionInterface::pressAction());
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(menu.count(), 1);
}

TEST(ColorSwatchAccess, ASwatchWithoutANameIsNamedByItsColor)
{
  ColorSwatch swatch(QStringLiteral("swatch"));
  swatch.SetColor(MakeColorRef(0xFF, 0, 0));
  EXPECT_EQ(Accessible(&swatch)->text(QAccessible::Name), QStringLiteral("red"));
  swatch.SetColor(MakeColorRef(0x4A, 0x80, 0xB0));
  EXPECT_EQ(Accessible(&swatch)->text(QAccessible::Name), QStringLiteral("close to steelblue"));
  EXPECT_EQ(Accessible(&swatch)->text(QAccessible::Description),
            QStringLiteral("close to steelblue, #4A80B0"));
}

class SwatchStripTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const ColorRef colors[] = {MakeColorRef(255, 0, 0), MakeColorRef(0, 255, 0), MakeColorRef(0, 0, 255),
                               MakeColorRef(0, 0, 0)};
    for (int index = 0; index < 4; ++index) {
      ColorSwatch* swatch = Strip.AddSwatch(QStringLiteral("cell%1").arg(index));
      swatch->setGeometry(4 + 30 * index, 3, 28, 14);
      swatch->SetColor(colors[index]);
    }
    Strip.setAccessibleName(QStringLiteral("Quick colors"));
    Strip.resize(130, 20);
    Strip.show();
    Strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Strip));
    Strip.setFocus(Qt::TabFocusReason);
  }

  SwatchStrip Strip{QStringLiteral("strip")};
};

TEST_F(SwatchStripTest, ArrowsMoveTheFocusCellAndEnterTakesIt)
{
  EXPECT_TRUE(Strip.focusPolicy() & Qt::TabFocus);
  for (int index = 0; index < Strip.Count(); ++index)
    EXPECT_EQ(Strip.Swatch(index)->focusPolicy(), Qt::NoFocus);
  struct Step
  {
    Qt::Key Key;
    int Cell;
  };
  const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Right, 3},
                        {Qt::Key_Home, 0},  {Qt::Key_Left, 0},  {Qt::Key_End, 3},  {Qt::Key_Up, 2}};
  for (const Step& step : steps) {
    QTest::keyClick(&Strip, step.Key);
    EXPECT_EQ(Strip.FocusCell(), step.Cell) << step.Key;
    for (int index = 0; index < Strip.Count(); ++index)
      EXPECT_EQ(Strip.Swatch(index)->ShowsFocusCell(), index == step.Cell) << step.Key;
  }

  // Enter and Space take the focus cell: its own Clicked, as a left click on it.
  QSignalSpy blue(Strip.Swatch(2), &ColorSwatch::Clicked);
  QSignalSpy other(Strip.Swatch(1), &ColorSwatch::Clicked);
  QTest::keyClick(&Strip, Qt::Key_Return);
  QTest::keyClick(&Strip, Qt::Key_Space);
  EXPECT_EQ(blue.count(), 2);
  EXPECT_EQ(other.count(), 0);
  QSignalSpy menu(Strip.Swatch(2), &ColorSwatch::ContextMenuRequested);
  QTest::keyClick(&Strip, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(menu.count(), 1);

  // Without the focus no cell is drawn as focused.
  Strip.clearFocus();
  for (int index = 0; index < Strip.Count(); ++index)
    EXPECT_FALSE(Strip.Swatch(index)->ShowsFocusCell());
}

TEST_F(SwatchStripTest, AReaderSeesAListOfNamedItemsWhoseFocusedOneIsTheFocusCell)
{
  QAccessibleInterface* list = Accessible(&Strip);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Quick colors"));
  ASSERT_EQ(list->childCount(), 4);
  const char* const names[] = {"red", "lime", "blue", "black"};
  for (int index = 0; index < 4; ++index) {
    QAccessibleInterface* item = list->child(index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), QLatin1String(names[index]));
    EXPECT_EQ(item->state().focused, index == 0) << index;
  }
  EXPECT_EQ(list->focusChild(), list->child(0));

  QTest::keyClick(&Strip, Qt::Key_Right);
  EXPECT_EQ(list->focusChild(), list->child(1));
  EXPECT_TRUE(list->child(1)->state().focused);
  EXPECT_FALSE(list->child(0)->state().focused);
  // Without the focus the strip has no focused item, though its focus cell stays selected.
  Strip.clearFocus();
  EXPECT_EQ(list->focusChild(), nullptr);
  EXPECT_FALSE(list->child(1)->state().focused);
  EXPECT_TRUE(list->child(1)->state().selected);
}

} // namespace
