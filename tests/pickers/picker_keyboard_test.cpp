// The Color Picker dialog used with the keyboard alone, and what assistive technology finds in it.
// Expected colors come from the honeycomb's table of cells (by row and column), not from the view.
#include "color/color_names.h"
#include "pickers/hexagon_palette.h"
#include "pickers/ui/color_box.h"
#include "pickers/ui/color_picker_dialog.h"
#include "pickers/ui/hexagon_color_picker.h"
#include "pickers/ui/honeycomb_view.h"
#include "pickers/ui/hsl_color_picker.h"
#include "pickers/ui/lightness_slider.h"
#include "pickers/ui/picker_surface.h"
#include "support/accessible_events.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const ColorRef MainColor = MakeColorRef(0x3C, 0x7D, 0xD2);

/// The color of the honeycomb's cell in `row` and `column`, looked up in its table.
ColorRef HoneycombColor(int row, int column)
{
  for (const HexagonCell& cell : HexagonCells())
    if (cell.Row == row && cell.Column == column)
      return cell.Color;
  ADD_FAILURE() << "no cell at row " << row << ", column " << column;
  return 0;
}

QString NameText(ColorRef color)
{
  return ColorNameText(ColorRefToRgb(color));
}

class PickerKeyboardTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Dialog.Execute(MainColor, TFHex::HexagonTab);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  }

  template <typename T> T* Find(const char* name)
  {
    T* child = Dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  HoneycombView* Honeycomb()
  {
    auto* view = Find<HoneycombView>("Image");
    if (view != nullptr)
      view->setFocus(Qt::TabFocusReason);
    return view;
  }

  TFHex Dialog;
};

} // namespace

TEST_F(PickerKeyboardTest, HoneycombArrowsChooseTheNeighbouringCells)
{
  HoneycombView* view = Honeycomb();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->hasFocus());
  struct Step
  {
    Qt::Key Key;
    int Row;
    int Column;
  };
  // From the middle: along row 9, up column 10, back along row 8 to its first cell, and down column 1
  // to the last row that has it.
  const Step steps[] = {
      {Qt::Key_Home, 9, 9}, {Qt::Key_Right, 9, 10}, {Qt::Key_Up, 8, 10},  {Qt::Key_Up, 7, 10},
      {Qt::Key_Left, 7, 9}, {Qt::Key_Left, 7, 8},   {Qt::Key_Down, 8, 8}, {Qt::Key_Down, 9, 8},
  };
  for (const Step& step : steps) {
    QTest::keyClick(view, step.Key);
    EXPECT_EQ(Dialog.NewColor(), HoneycombColor(step.Row, step.Column))
        << "row " << step.Row << ", column " << step.Column;
  }
  // At the edge a step goes nowhere: column 1 is the first of row 9.
  for (int i = 0; i < 20; ++i)
    QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(Dialog.NewColor(), HoneycombColor(9, HexagonRowFirstColumn(9)));
  // OK by the keyboard hands the color over.
  QSignalSpy accepted(&Dialog, &TFHex::ColorAccepted);
  auto* ok = Find<QPushButton>("OK");
  ok->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ok, Qt::Key_Space);
  ASSERT_EQ(accepted.count(), 1);
  EXPECT_EQ(accepted.at(0).at(0).value<ColorRef>(), HoneycombColor(9, HexagonRowFirstColumn(9)));
}

TEST_F(PickerKeyboardTest, TheKeysGoOnFromTheCellClicked)
{
  HoneycombView* view = Honeycomb();
  ASSERT_NE(view, nullptr);
  const HexagonCell& clicked = HexagonCells()[40];
  QTest::mouseClick(view, Qt::LeftButton, {}, clicked.Centre);
  ASSERT_EQ(Dialog.NewColor(), clicked.Color);
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(Dialog.NewColor(), HoneycombColor(clicked.Row + 1, clicked.Column));
}

TEST_F(PickerKeyboardTest, OldColorBoxIsAButtonTheKeysPress)
{
  HoneycombView* view = Honeycomb();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_Home);
  ASSERT_NE(Dialog.NewColor(), MainColor);
  auto* old = Find<ColorBox>("Shape2");
  ASSERT_TRUE(old->focusPolicy() & Qt::TabFocus);
  old->setFocus(Qt::TabFocusReason);
  QTest::keyClick(old, Qt::Key_Space);
  EXPECT_EQ(Dialog.NewColor(), MainColor);
  // The new color box only shows; it takes no focus.
  EXPECT_EQ(Find<ColorBox>("Shape1")->focusPolicy(), Qt::NoFocus);
}

TEST_F(PickerKeyboardTest, EveryControlHasARoleANameAndAValue)
{
  QTest::keyClick(Honeycomb(), Qt::Key_Home);
  const ColorRef chosen = Dialog.NewColor();
  struct Case
  {
    const char* Object;
    QAccessible::Role Role;
    const char* Name;
    QString Value; ///< empty: not checked
  };
  const Case cases[] = {
      {"Image", QAccessible::List, "Websafe colors", NameText(chosen)},
      {"HexaColorPicker1", QAccessible::List, "Standard colors", {}},
      {"ImageHS", QAccessible::ColorChooser, "Hue and saturation", NameText(chosen)},
      {"HSLColorPicker1", QAccessible::ColorChooser, "Hue, saturation and luminance", {}},
      {"LColorPicker", QAccessible::Slider, "Lightness", {}},
      {"HexagonBrightness", QAccessible::Slider, "Brightness", QStringLiteral("255")},
      {"Shape1", QAccessible::Graphic, "New color", NameText(chosen)},
      {"Shape2", QAccessible::Button, "Old color", NameText(MainColor)},
  };
  for (const Case& c : cases) {
    QWidget* widget = Find<QWidget>(c.Object);
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(control, nullptr) << c.Object;
    EXPECT_EQ(control->role(), c.Role) << c.Object;
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromLatin1(c.Name)) << c.Object;
    if (!c.Value.isEmpty()) {
      EXPECT_EQ(control->text(QAccessible::Value), c.Value) << c.Object;
    }
  }
  // The Custom picker takes up the chosen color when its tab is shown.
  Dialog.Execute(MainColor, TFHex::CustomTab);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QWidget>("HSLColorPicker1"))->text(QAccessible::Value),
            NameText(chosen));
}

TEST_F(PickerKeyboardTest, CellListsNameEveryCellAndFocusTheChosenOne)
{
  HoneycombView* view = Honeycomb();
  QTest::keyClick(view, Qt::Key_Home);
  QAccessibleInterface* honeycomb = QAccessible::queryAccessibleInterface(view);
  ASSERT_EQ(honeycomb->childCount(), HexagonCellCount);
  for (int index = 0; index < HexagonCellCount; ++index) {
    QAccessibleInterface* cell = honeycomb->child(index);
    ASSERT_EQ(cell->text(QAccessible::Name), NameText(HexagonCells()[size_t(index)].Color)) << index;
    // The cell lies where the honeycomb draws it.
    const QPoint centre = view->mapFromGlobal(cell->rect().center());
    EXPECT_LE((centre - HexagonCells()[size_t(index)].Centre).manhattanLength(), 1) << index;
  }
  EXPECT_EQ(honeycomb->focusChild()->text(QAccessible::Name), NameText(HoneycombColor(9, 9)));

  auto* hexagon = Find<HexagonColorPicker>("HexaColorPicker1");
  QAccessibleInterface* standard = QAccessible::queryAccessibleInterface(hexagon);
  // Its cells, then its brightness slider.
  ASSERT_EQ(standard->childCount(), hexagon->CellCount() + 1);
  EXPECT_EQ(standard->child(hexagon->CellCount())->role(), QAccessible::Slider);
  // The press action of a cell chooses its color, as a click does.
  QAccessibleActionInterface* press = standard->child(0)->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Dialog.NewColor(), hexagon->CellColor(0));
  EXPECT_EQ(standard->text(QAccessible::Value), NameText(hexagon->CellColor(0)));
}

TEST_F(PickerKeyboardTest, LightnessSliderOffersItsNumber)
{
  auto* slider = Find<LightnessSlider>("LColorPicker");
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(slider);
  QAccessibleValueInterface* value = control->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), slider->Lightness());
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 240);
  // A reader setting the value moves the bar as the keys would, and the dialog follows.
  value->setCurrentValue(60);
  EXPECT_EQ(slider->Lightness(), 60);
  EXPECT_EQ(Dialog.NewColor(), slider->Color());
  EXPECT_EQ(control->text(QAccessible::Value), QStringLiteral("60"));
}

TEST(ScreenPickerSurface, IsANamedColorChooser)
{
  PickerSurface surface;
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&surface);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->role(), QAccessible::ColorChooser);
  EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("Screen color picker"));
  EXPECT_FALSE(control->text(QAccessible::Description).isEmpty());
}

TEST_F(PickerKeyboardTest, MovesAreAnnounced)
{
  HoneycombView* view = Honeycomb();
  AccessibleEventRecorder recorder;
  if (!recorder.Available())
    GTEST_SKIP() << "no accessibility bus: run by pickers_accessible_updates_x11";
  QTest::keyClick(view, Qt::Key_Home);
  QTest::keyClick(view, Qt::Key_Right);
  const auto focus = recorder.Of(QAccessible::Focus, view);
  ASSERT_FALSE(focus.empty());
  EXPECT_EQ(focus.back().Name, NameText(HoneycombColor(9, 10)));
  const auto values = recorder.Of(QAccessible::ValueChanged, view);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back().Value, NameText(HoneycombColor(9, 10)));
  // The new color box tells its new color too.
  const auto boxValues = recorder.Of(QAccessible::ValueChanged, Find<ColorBox>("Shape1"));
  ASSERT_FALSE(boxValues.empty());
  EXPECT_EQ(boxValues.back().Value, NameText(HoneycombColor(9, 10)));
  // The lightness bar says its number.
  Dialog.Execute(MainColor, TFHex::CircleTab);
  auto* slider = Find<LightnessSlider>("LColorPicker");
  slider->setFocus(Qt::TabFocusReason);
  recorder.Clear();
  QTest::keyClick(slider, Qt::Key_Home);
  const auto sliderValues = recorder.Of(QAccessible::ValueChanged, slider);
  ASSERT_EQ(sliderValues.size(), 1u);
  EXPECT_EQ(sliderValues[0].Value, QStringLiteral("0"));
}
