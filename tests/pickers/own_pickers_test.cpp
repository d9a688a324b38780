#include "color/conversions.h"
#include "picker_test_support.h"
#include "pickers/ui/hexagon_color_picker.h"
#include "pickers/ui/hsl_color_picker.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(HexagonColorPicker, CellsAndTheirColors)
{
  HexagonColorPicker picker(QStringLiteral("HexaColorPicker1"));
  ASSERT_EQ(picker.CellCount(), 127 + 13);
  // White in the middle, and every cell can be found under its own centre.
  const int middle = picker.CellAt(picker.CellCentre(63));
  EXPECT_EQ(middle, 63);
  EXPECT_EQ(picker.CellColor(middle), MakeColorRef(255, 255, 255));
  std::set<ColorRef> colors;
  for (int cell = 0; cell < picker.CellCount(); ++cell) {
    EXPECT_EQ(picker.CellAt(picker.CellCentre(cell)), cell);
    colors.insert(picker.CellColor(cell));
  }
  EXPECT_GT(colors.size(), 130u);
  // The grey row runs from white to black.
  EXPECT_EQ(picker.CellColor(127), MakeColorRef(255, 255, 255));
  EXPECT_EQ(picker.CellColor(139), MakeColorRef(0, 0, 0));
  EXPECT_EQ(picker.CellAt(QPointF(2, 2)), -1);
}

TEST(HexagonColorPicker, SettingFromOutsideMarksTheCellSilently)
{
  HexagonColorPicker picker(QStringLiteral("HexaColorPicker1"));
  QSignalSpy changed(&picker, &HexagonColorPicker::ColorChanged);
  picker.SetSelectedColor(picker.CellColor(5));
  EXPECT_EQ(picker.SelectedCell(), 5);
  const ColorRef offGrid = MakeColorRef(1, 2, 3);
  picker.SetSelectedColor(offGrid);
  EXPECT_EQ(picker.SelectedCell(), -1);
  EXPECT_EQ(picker.SelectedColor(), offGrid); // kept exactly, not moved to a nearby cell
  EXPECT_EQ(changed.count(), 0);
}

TEST(HexagonColorPicker, ClicksKeysAndBrightnessChoose)
{
  HexagonColorPicker picker(QStringLiteral("HexaColorPicker1"));
  picker.show();
  QSignalSpy changed(&picker, &HexagonColorPicker::ColorChanged);
  ClickAt(&picker, picker.CellCentre(63));
  ClickAt(&picker, picker.CellCentre(64));
  ASSERT_EQ(changed.count(), 1); // the white centre was already chosen
  EXPECT_EQ(picker.SelectedColor(), picker.CellColor(64));

  // Right from the cell right of the centre goes one further right; Left comes back; Home goes to white.
  QTest::keyClick(&picker, Qt::Key_Right);
  EXPECT_EQ(picker.SelectedCell(), 65);
  QTest::keyClick(&picker, Qt::Key_Left);
  EXPECT_EQ(picker.SelectedCell(), 64);
  QTest::keyClick(&picker, Qt::Key_Down);
  EXPECT_GT(picker.CellCentre(picker.SelectedCell()).y(), picker.CellCentre(64).y());
  QTest::keyClick(&picker, Qt::Key_Home);
  EXPECT_EQ(picker.SelectedColor(), MakeColorRef(255, 255, 255));

  // Darkening the hexagon changes the chosen hexagon color with it; a chosen grey stays.
  ClickAt(&picker, picker.CellCentre(64));
  const auto before = changed.count();
  picker.BrightnessSlider()->setValue(128);
  EXPECT_EQ(changed.count(), before + 1);
  EXPECT_EQ(picker.SelectedColor(), picker.CellColor(64));
  EXPECT_EQ(RgbToHsv(ColorRefToRgb(picker.SelectedColor())).V, 128);
  ClickAt(&picker, picker.CellCentre(130));
  const ColorRef grey = picker.SelectedColor();
  picker.BrightnessSlider()->setValue(200);
  EXPECT_EQ(picker.SelectedColor(), grey);
}

TEST(HslColorPicker, FieldBarAndKeys)
{
  HslColorPicker picker(QStringLiteral("HSLColorPicker1"));
  picker.show();
  QSignalSpy changed(&picker, &HslColorPicker::ColorChanged);
  picker.SetSelectedColor(MakeColorRef(255, 0, 0));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(picker.SelectedColor(), MakeColorRef(255, 0, 0));
  EXPECT_EQ(picker.Luminance(), 128);

  ClickAt(&picker, picker.FieldPoint(120, 255));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(picker.Hue(), 120);
  EXPECT_EQ(picker.SelectedColor(), RgbToColorRef(HslToRgb(HslTriple{120, 255, 128})));

  // The luminance bar keeps hue and saturation.
  ClickAt(&picker, QPoint(HslColorPicker::ArrowWidth, HslColorPicker::BarTop + 5));
  EXPECT_EQ(picker.Luminance(), 0);
  EXPECT_EQ(picker.Hue(), 120);
  EXPECT_EQ(picker.SelectedColor(), MakeColorRef(0, 0, 0));

  QTest::keyClick(&picker, Qt::Key_PageUp);
  EXPECT_EQ(picker.Luminance(), 5);
  QTest::keyClick(&picker, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(picker.Hue(), 130);
  QTest::keyClick(&picker, Qt::Key_Down);
  EXPECT_EQ(picker.Saturation(), 254);
  EXPECT_EQ(picker.SelectedColor(), RgbToColorRef(HslToRgb(HslTriple{130, 254, 5})));

  // A grey keeps the hue the field had.
  picker.SetSelectedColor(MakeColorRef(90, 90, 90));
  EXPECT_EQ(picker.Hue(), 130);
  EXPECT_EQ(picker.Saturation(), 0);
}

} // namespace
