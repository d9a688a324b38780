#include "color/channel_space.h"
#include "color/conversions.h"
#include "picker_test_support.h"
#include "pickers/hue_sat_disk.h"
#include "pickers/ui/color_box.h"
#include "pickers/ui/color_picker_dialog.h"
#include "pickers/ui/hexagon_color_picker.h"
#include "pickers/ui/hsl_color_picker.h"
#include "pickers/ui/lightness_slider.h"
#include "pickers/ui/picture_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const ColorRef MainColor = MakeColorRef(0x3C, 0x7D, 0xD2);
const ColorRef Orange = MakeColorRef(0xFF, 0x66, 0x00);

class ColorPickerDialogTest : public ::testing::Test
{
protected:
  template <typename T> T* Find(const char* name)
  {
    T* child = Dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  QSpinBox* Field(int number) { return Find<QSpinBox>(("JvSpinEdit" + std::to_string(number)).c_str()); }
  ColorRef NewBox() { return Find<ColorBox>("Shape1")->Color(); }
  ColorRef OldBox() { return Find<ColorBox>("Shape2")->Color(); }
  int CurrentTab() { return Find<QTabWidget>("SpTBXTabControl1")->currentIndex(); }

  std::array<int, 3> Fields() { return {Field(1)->value(), Field(2)->value(), Field(3)->value()}; }
  std::array<QString, 3> Captions()
  {
    return {Find<QLabel>("Label1")->text(), Find<QLabel>("Label2")->text(), Find<QLabel>("Label3")->text()};
  }

  /// Types a number into a field the way a user does: select what is there and type over it.
  void Type(int field, int value)
  {
    QSpinBox* box = Field(field);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
  }

  void TypeColor(int red, int green, int blue)
  {
    Type(1, red);
    Type(2, green);
    Type(3, blue);
  }

  void SetMode(int mode)
  {
    QComboBox* box = Find<QComboBox>("ColorMode");
    box->setCurrentIndex(mode);
  }

  TFHex Dialog;
};

TEST_F(ColorPickerDialogTest, FirstOpeningOnTheHexagonTab)
{
  Dialog.Execute(MainColor, TFHex::HexagonTab);
  EXPECT_TRUE(Dialog.isVisible());
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Color Picker"));
  EXPECT_EQ(Dialog.size(), QSize(418, 385));
  EXPECT_FALSE(Dialog.isModal());
  EXPECT_TRUE(Dialog.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(CurrentTab(), TFHex::HexagonTab);
  EXPECT_EQ(OldBox(), MainColor);
  EXPECT_EQ(NewBox(), MakeColorRef(255, 255, 255));
  EXPECT_EQ(Fields(), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(Captions(), (std::array<QString, 3>{"&Red:", "&Green:", "&Blue:"}));
  EXPECT_EQ(Find<QComboBox>("ColorMode")->currentText(), QStringLiteral("RGB"));
}

TEST_F(ColorPickerDialogTest, OpensOnEachTab)
{
  const char* names[] = {"Standard", "Circle", "Custom", "Hexagon"};
  for (int tab = 0; tab < 4; ++tab) {
    const ColorRef main = MakeColorRef(tab * 40, 10, 200);
    Dialog.Execute(main, tab);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(CurrentTab(), tab);
    EXPECT_EQ(Find<QTabWidget>("SpTBXTabControl1")->tabText(tab), QString::fromLatin1(names[tab]));
    EXPECT_EQ(OldBox(), main);
    Dialog.hide();
  }
  // A tab number out of range keeps the tab the dialog had.
  Dialog.Execute(MainColor, 9);
  EXPECT_EQ(CurrentTab(), TFHex::HexagonTab);
}

TEST_F(ColorPickerDialogTest, HoneycombClicks)
{
  Dialog.Execute(MainColor, TFHex::HexagonTab);
  PictureView* image = Find<PictureView>("Image");
  ClickAt(image, QPoint(135, 26));
  EXPECT_EQ(NewBox(), Orange);
  EXPECT_EQ(Fields(), (std::array<int, 3>{255, 102, 0}));

  // On an outline, outside the upper left edge, and with the right button: nothing is picked.
  ClickAt(image, QPoint(135, 34));
  ClickAt(image, QPoint(20, 40));
  ClickAt(image, QPoint(135, 120), Qt::RightButton);
  EXPECT_EQ(NewBox(), Orange);

  ClickAt(image, QPoint(135, 20));
  EXPECT_EQ(NewBox(), Orange);
  ClickAt(image, QPoint(150, 156)); // the white cell in the middle row
  EXPECT_EQ(NewBox(), MakeColorRef(255, 255, 255));

  // Hovering names the cell's hex code.
  MoveTo(image, QPoint(135, 26));
  EXPECT_EQ(image->toolTip(), QStringLiteral("#FF6600"));
  MoveTo(image, QPoint(135, 34));
  EXPECT_EQ(image->toolTip(), QStringLiteral("Websafe colors: click a cell"));
}

TEST_F(ColorPickerDialogTest, OkHandsOverTheNewColor)
{
  Dialog.Execute(MainColor, TFHex::HexagonTab);
  QSignalSpy accepted(&Dialog, &TFHex::ColorAccepted);
  ClickAt(Find<PictureView>("Image"), QPoint(135, 26));
  QTest::mouseClick(Find<QPushButton>("OK"), Qt::LeftButton);
  ASSERT_EQ(accepted.count(), 1);
  EXPECT_EQ(accepted.at(0).at(0).value<ColorRef>(), Orange);
  EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(ColorPickerDialogTest, CancelHandsOverNothingAndTheNewColorStays)
{
  QSignalSpy accepted(&Dialog, &TFHex::ColorAccepted);
  Dialog.Execute(MainColor, TFHex::HexagonTab);
  ClickAt(Find<PictureView>("Image"), QPoint(135, 26));
  QTest::mouseClick(Find<QPushButton>("Cancel"), Qt::LeftButton);
  EXPECT_FALSE(Dialog.isVisible());

  const ColorRef otherMain = MakeColorRef(1, 2, 3);
  Dialog.Execute(otherMain, TFHex::CircleTab);
  EXPECT_EQ(NewBox(), Orange);
  EXPECT_EQ(OldBox(), otherMain);
  EXPECT_EQ(Fields(), (std::array<int, 3>{255, 102, 0}));
  // Escape and the close box leave the same way.
  QTest::keyClick(&Dialog, Qt::Key_Escape);
  EXPECT_FALSE(Dialog.isVisible());
  Dialog.Execute(otherMain, TFHex::CircleTab);
  Dialog.close();
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(accepted.count(), 0);
}

TEST_F(ColorPickerDialogTest, ModeSwitchShowsTheColorInThatMode)
{
  Dialog.Execute(MainColor, TFHex::StandardTab);
  TypeColor(255, 0, 0);
  ASSERT_EQ(NewBox(), MakeColorRef(255, 0, 0));

  SetMode(TFHex::HslMode);
  EXPECT_EQ(Captions(), (std::array<QString, 3>{"&Hue:", "&Sat:", "&Lum:"}));
  const HslTriple hsl = RgbToHsl(MakeRgb(255, 0, 0));
  EXPECT_EQ(Fields(), (std::array<int, 3>{hsl.H, hsl.S, hsl.L})); // 0, 255, 128
  EXPECT_EQ(Field(1)->maximum(), 358);
  EXPECT_EQ(Field(2)->maximum(), 255);
  EXPECT_EQ(Field(3)->maximum(), 255);
  // Switching shows the color; it does not change it.
  EXPECT_EQ(NewBox(), MakeColorRef(255, 0, 0));

  SetMode(TFHex::RgbMode);
  EXPECT_EQ(Captions(), (std::array<QString, 3>{"&Red:", "&Green:", "&Blue:"}));
  EXPECT_EQ(Fields(), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(Field(1)->maximum(), 255);
}

TEST_F(ColorPickerDialogTest, HslFieldsShowEveryHueTheConversionGives)
{
  Dialog.Execute(MainColor, TFHex::StandardTab);
  SetMode(TFHex::HslMode);
  // Just below red the conversion gives hue 358; the field shows it instead of a clipped value.
  SetMode(TFHex::RgbMode);
  TypeColor(255, 0, 1);
  SetMode(TFHex::HslMode);
  EXPECT_EQ(Field(1)->value(), 358);
  EXPECT_EQ(NewBox(), MakeColorRef(255, 0, 1));
}

TEST_F(ColorPickerDialogTest, TypingInHslModeSetsTheConvertedColor)
{
  Dialog.Execute(MainColor, TFHex::StandardTab);
  SetMode(TFHex::HslMode);
  Type(1, 119);
  Type(2, 200);
  Type(3, 100);
  const ColorRef expected = RgbToColorRef(HslToRgb(HslTriple{119, 200, 100}));
  EXPECT_EQ(NewBox(), expected);
  // The typed numbers stay as typed; the pickers follow the color.
  EXPECT_EQ(Fields(), (std::array<int, 3>{119, 200, 100}));
  EXPECT_EQ(Find<HexagonColorPicker>("HexaColorPicker1")->SelectedColor(), expected);
  EXPECT_EQ(Find<HslColorPicker>("HSLColorPicker1")->SelectedColor(), expected);
}

TEST_F(ColorPickerDialogTest, TypedColorIsKeptExactlyAcrossTabs)
{
  Dialog.Execute(MainColor, TFHex::StandardTab);
  TypeColor(60, 125, 90);
  const ColorRef typed = MakeColorRef(60, 125, 90);
  EXPECT_EQ(NewBox(), typed);
  // Changing tabs moves every picker to the color but never replaces it (not even by its full-value
  // version on the lightness bar).
  for (int tab : {TFHex::CircleTab, TFHex::CustomTab, TFHex::HexagonTab, TFHex::StandardTab}) {
    Find<QTabWidget>("SpTBXTabControl1")->setCurrentIndex(tab);
    EXPECT_EQ(NewBox(), typed) << tab;
    EXPECT_EQ(Fields(), (std::array<int, 3>{60, 125, 90})) << tab;
  }
  EXPECT_EQ(Find<LightnessSlider>("LColorPicker")->Channels(), FromColor(ChannelSpace::Hls, typed));
  EXPECT_EQ(Find<HslColorPicker>("HSLColorPicker1")->SelectedColor(), typed);
}

TEST_F(ColorPickerDialogTest, DraggingOnTheDisk)
{
  Dialog.Execute(MainColor, TFHex::CircleTab);
  TypeColor(0, 0, 200); // value 200
  PictureView* disk = Find<PictureView>("ImageHS");
  const int r = HueSatDiskRadius;
  PressAt(disk, QPoint(r + 60, r));
  MoveTo(disk, QPoint(r + 80, r), Qt::LeftButton);
  // Right of the centre is hue 0 (red) at the value the color had.
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{0, 157, 200}))); // round(80 * 255 / 130) = 157
  EXPECT_EQ(Fields(), (std::array<int, 3>{RedOf(NewBox()), GreenOf(NewBox()), BlueOf(NewBox())}));
  EXPECT_EQ(RedOf(NewBox()), 200);

  // Beyond the rim the saturation stays 255.
  MoveTo(disk, QPoint(r + 300, r), Qt::LeftButton);
  EXPECT_EQ(NewBox(), MakeColorRef(200, 0, 0));
  MoveTo(disk, QPoint(r, r - 500), Qt::LeftButton);
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{90, 255, 200})));
  ReleaseAt(disk, QPoint(r, r - 500));

  // After the release a move picks nothing.
  MoveTo(disk, QPoint(r - 40, r), Qt::NoButton);
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{90, 255, 200})));
  // The disk shows the picked point's ring marker.
  const QImage& picture = disk->Picture();
  const QPoint marker = DiskMarkerCentre(90, 255);
  EXPECT_EQ(picture.pixel(marker.x() - 3, marker.y()), qRgb(0, 0, 0));
}

TEST_F(ColorPickerDialogTest, ArrowKeysTurnTheHueAndSaturationOnTheDisk)
{
  Dialog.Execute(MainColor, TFHex::CircleTab);
  TypeColor(200, 0, 0); // hue 0, saturation 255, value 200
  PictureView* disk = Find<PictureView>("ImageHS");
  disk->setFocus();
  QTest::keyClick(disk, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{10, 255, 200})));
  QTest::keyClick(disk, Qt::Key_Down);
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{10, 254, 200})));
  QTest::keyClick(disk, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(disk, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(NewBox(), RgbToColorRef(HsvToRgb(HsvTriple{350, 254, 200})));
  EXPECT_EQ(Fields(), (std::array<int, 3>{RedOf(NewBox()), GreenOf(NewBox()), BlueOf(NewBox())}));
}

TEST_F(ColorPickerDialogTest, LightnessBarSetsTheLightnessExactly)
{
  Dialog.Execute(MainColor, TFHex::CircleTab);
  TypeColor(255, 0, 0);
  LightnessSlider* slider = Find<LightnessSlider>("LColorPicker");
  EXPECT_EQ(slider->Lightness(), 120);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  ChannelColor expected = FromColor(ChannelSpace::Hls, MakeColorRef(255, 0, 0));
  expected.Axis[1] = 121;
  EXPECT_EQ(NewBox(), ToColor(ChannelSpace::Hls, expected));
  EXPECT_EQ(Fields(), (std::array<int, 3>{RedOf(NewBox()), GreenOf(NewBox()), BlueOf(NewBox())}));
  QTest::keyClick(slider, Qt::Key_End);
  EXPECT_EQ(NewBox(), MakeColorRef(255, 255, 255));
  QTest::keyClick(slider, Qt::Key_Home);
  EXPECT_EQ(NewBox(), MakeColorRef(0, 0, 0));
  // A click on the bar takes the lightness under the pointer.
  ClickAt(slider, QPoint(slider->XOfLightness(60), 5));
  expected.Axis[1] = 60;
  EXPECT_EQ(NewBox(), ToColor(ChannelSpace::Hls, expected));
}

TEST_F(ColorPickerDialogTest, StandardAndCustomPickersChooseTheNewColor)
{
  Dialog.Execute(MainColor, TFHex::StandardTab);
  auto* hexagon = Find<HexagonColorPicker>("HexaColorPicker1");
  const int cell = 10;
  ClickAt(hexagon, hexagon->CellCentre(cell));
  EXPECT_EQ(NewBox(), hexagon->CellColor(cell));
  EXPECT_EQ(Fields(), (std::array<int, 3>{RedOf(NewBox()), GreenOf(NewBox()), BlueOf(NewBox())}));

  Find<QTabWidget>("SpTBXTabControl1")->setCurrentIndex(TFHex::CustomTab);
  auto* custom = Find<HslColorPicker>("HSLColorPicker1");
  ClickAt(custom, custom->FieldPoint(179, 200));
  EXPECT_EQ(custom->Hue(), 179);
  EXPECT_EQ(custom->Saturation(), 200);
  EXPECT_EQ(NewBox(), RgbToColorRef(HslToRgb(HslTriple{179, 200, custom->Luminance()})));
  EXPECT_EQ(Fields(), (std::array<int, 3>{RedOf(NewBox()), GreenOf(NewBox()), BlueOf(NewBox())}));
}

TEST_F(ColorPickerDialogTest, ClickingTheOldColorChoosesItAgain)
{
  Dialog.Execute(MainColor, TFHex::HexagonTab);
  ClickAt(Find<PictureView>("Image"), QPoint(135, 26));
  ASSERT_EQ(NewBox(), Orange);
  QTest::mouseClick(Find<ColorBox>("Shape2"), Qt::LeftButton);
  EXPECT_EQ(NewBox(), MainColor);
  EXPECT_EQ(Fields(), (std::array<int, 3>{0x3C, 0x7D, 0xD2}));
}

} // namespace
