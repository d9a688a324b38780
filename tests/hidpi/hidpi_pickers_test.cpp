/*
 * Checks the color pickers at the device pixel ratio the test run sets. These are the honeycomb
 * and hue-saturation disk of the TFHex dialog, the HSL custom field and the lightness slider. Each
 * test grabs what a widget shows with Shown, checks its device size, and compares colors at
 * logical points mapped to device pixels with DevicePixelAt. At ratio 2 it also requires
 * MixedBlocks counts that an enlarged ratio-1 picture does not reach. Clicks sent through
 * ClickThroughScreen must pick, at every ratio, what the same logical point picks at ratio 1.
 */
#include "color/channel_space.h"
#include "color/conversions.h"
#include "hidpi_support.h"
#include "pickers/hexagon_palette.h"
#include "pickers/hue_sat_disk.h"
#include "pickers/ui/color_picker_dialog.h"
#include "pickers/ui/hsl_color_picker.h"
#include "pickers/ui/lightness_slider.h"
#include "pickers/ui/picture_view.h"
#include "support/picture_ratio.h"

#include <gtest/gtest.h>

namespace {

const ColorRef MainColor = MakeColorRef(0x3C, 0x7D, 0xD2);

class HighDensityPickerDialog : public ::testing::Test
{
protected:
  // Runs the dialog on MainColor with the given tab open, waits until it is exposed, and returns
  // the picture view with the given object name.
  PictureView* Open(int tab, const char* name)
  {
    Dialog.Execute(MainColor, tab);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    auto* view = Dialog.findChild<PictureView*>(QString::fromLatin1(name));
    EXPECT_NE(view, nullptr) << name;
    return view;
  }

  TFHex Dialog;
};

TEST_F(HighDensityPickerDialog, HoneycombIsDrawnOnTheDevicePixels)
{
  PictureView* image = Open(TFHex::HexagonTab, "Image");
  const double ratio = image->devicePixelRatioF();
  const QImage shown = Shown(image);
  ASSERT_EQ(shown.size(), DeviceSize(image->size(), ratio));
  EXPECT_DOUBLE_EQ(image->Picture().devicePixelRatio(), ratio);
  // Every cell's centre, mapped to its device pixel, must show that cell's color.
  for (const HexagonCell& cell : HexagonCells())
    EXPECT_EQ(ColorRefOf(shown.pixel(DevicePixelAt(cell.Centre, ratio))), cell.Color)
        << cell.Row << "/" << cell.Column;
  if (ratio == 2.0) {
    // The slanted outlines run smooth over device pixels instead of in 2 x 2 steps.
    const QRect cells(DeviceSize(QSize(5, 6), ratio).width(), DeviceSize(QSize(5, 6), ratio).height(),
                      shown.width() - 20, shown.height() - 20);
    EXPECT_GT(MixedBlocks(shown, cells), 2000);
    // The ratio-1 honeycomb merely scaled to the same size has no mixed blocks. The count above
    // therefore comes from drawing at device resolution.
    QImage doubled = DrawHexagonPalette(0).scaled(shown.size());
    EXPECT_EQ(MixedBlocks(doubled, doubled.rect()), 0);
  } else if (ratio == 1.0) {
    // At ratio 1, a point 3 pixels right and down of each centre must match the logical honeycomb.
    const QImage logical = DrawHexagonPalette(0);
    for (const HexagonCell& cell : HexagonCells())
      EXPECT_EQ(QColor(shown.pixel(cell.Centre + QPoint(3, 3))),
                QColor(logical.pixel(cell.Centre + QPoint(3, 3))));
  }
}

TEST_F(HighDensityPickerDialog, HoneycombClickPicksTheSameCellAtEveryRatio)
{
  PictureView* image = Open(TFHex::HexagonTab, "Image");
  for (const HexagonCell& cell : HexagonCells()) {
    ClickThroughScreen(image, cell.Centre);
    EXPECT_EQ(Dialog.NewColor(), cell.Color) << cell.Row << "/" << cell.Column;
  }
  // The outline between the top cell and the one below it, and a point outside the upper left edge, take
  // nothing, at every ratio: the click reads the honeycomb made at ratio 1.
  const ColorRef before = Dialog.NewColor();
  // Point (135, 34) is checked on the ratio-1 picture to take no cell, so the clicks there and at
  // (20, 40) must leave NewColor unchanged.
  const QPoint outline(135, 34);
  EXPECT_EQ(HexagonPaletteClick(DrawHexagonPalette(0), outline.x(), outline.y()), std::nullopt);
  ClickThroughScreen(image, outline);
  ClickThroughScreen(image, QPoint(20, 40));
  EXPECT_EQ(Dialog.NewColor(), before);
}

TEST_F(HighDensityPickerDialog, DiskIsDrawnOnTheDevicePixelsAndPicksByLogicalPoint)
{
  PictureView* disk = Open(TFHex::CircleTab, "ImageHS");
  const double ratio = disk->devicePixelRatioF();
  const QImage shown = Shown(disk);
  ASSERT_EQ(shown.size(), DeviceSize(disk->size(), ratio));
  if (ratio == 2.0) {
    EXPECT_GT(MixedBlocks(shown, shown.rect()), shown.width() * shown.height() / 8);
  }
  struct Case
  {
    QPoint Point;
  };
  // For each point, the expected color combines the hue and saturation PickOnDisk gives for that
  // logical point with the value V of the dialog's color read before the click.
  const QPoint points[] = {{250, 130}, {130, 20}, {40, 130}, {130, 200}, {170, 90}, {131, 131}, {259, 259}};
  for (const QPoint& point : points) {
    const int value = RgbToHsv(ColorRefToRgb(Dialog.NewColor())).V;
    ClickThroughScreen(disk, point);
    const DiskPoint picked = PickOnDisk(point.x(), point.y());
    const ColorRef expected = RgbToColorRef(HsvToRgb(HsvTriple{picked.Hue, picked.Saturation, value}));
    EXPECT_EQ(Dialog.NewColor(), expected) << point.x() << "," << point.y();
  }
}

} // namespace

namespace {

TEST(HighDensityPickerBars, CustomFieldAndLightnessBarShowWhatAPointerTakes)
{
  HslColorPicker custom(QStringLiteral("HSLColorPicker1"));
  LightnessSlider lightness(QStringLiteral("LColorPicker"), QSize(273, 20));
  lightness.SetChannels(FromColor(ChannelSpace::Hls, MakeColorRef(40, 160, 90)));
  custom.show();
  lightness.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&custom));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lightness));
  const double ratio = custom.devicePixelRatioF();
  const QImage field = Shown(&custom);
  const QImage bar = Shown(&lightness);
  ASSERT_EQ(field.size(), DeviceSize(custom.size(), ratio));
  if (ratio == 2.0) {
    // At ratio 2, the field is measured over its top 2 * FieldHeight device rows. The bar is
    // measured from past its arrow, 2 * ArrowWidth device pixels in.
    EXPECT_GT(MixedBlocks(field, QRect(0, 0, field.width(), 2 * HslColorPicker::FieldHeight)), 20000);
    EXPECT_GT(MixedBlocks(bar, QRect(2 * LightnessSlider::ArrowWidth, 0, bar.width() - 24, 20)), 200);
  }
  // Field: a click takes the hue and saturation of its logical point, shown under the pointer.
  const QPoint fieldPoints[] = {{1, 1}, {140, 100}, {141, 101}, {280, 267}, {57, 33}};
  for (const QPoint& point : fieldPoints) {
    ClickThroughScreen(&custom, point);
    EXPECT_EQ(custom.Hue(), custom.HueAtX(point.x())) << point.x() << "," << point.y();
    EXPECT_EQ(custom.Saturation(), custom.SaturationAtY(point.y())) << point.x() << "," << point.y();
    if (StartsOnDevicePixel(point, ratio)) {
      const RgbTriple rgb = HslToRgb(HslTriple{custom.Hue(), custom.Saturation(), 128});
      EXPECT_EQ(ColorRefOf(field.pixel(DevicePixelAt(point, ratio))), RgbToColorRef(rgb));
    }
  }
  // Lightness bar: the same for the lightness.
  const QPoint barPoints[] = {{6, 5}, {7, 5}, {100, 5}, {133, 5}, {266, 5}};
  for (const QPoint& point : barPoints) {
    ClickThroughScreen(&lightness, point);
    EXPECT_EQ(lightness.Lightness(), lightness.LightnessAtX(point.x())) << point.x();
    if (StartsOnDevicePixel(point, ratio)) {
      EXPECT_EQ(ColorRefOf(bar.pixel(DevicePixelAt(point, ratio))), lightness.Color()) << point.x();
    }
  }
}

} // namespace
