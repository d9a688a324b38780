#include "color/channel_space.h"
#include "color/ui/channel_slider.h"
#include "color/ui/color_swatch.h"
#include "hidpi_support.h"
#include "history/history_list.h"
#include "history/ui/history_box.h"
#include "support/picture_ratio.h"
#include "webtemplate/ui/template_role_control.h"
#include "wheel/palettes.h"
#include "wheel/scheme_colors.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/spectrum_picture.h"
#include "wheel/ui/wheel_widget.h"
#include "wheel/wheel_geometry.h"
#include "wheel/wheel_renderer.h"

#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

const ColorRef Blueish = MakeColorRef(60, 125, 210);

/// The logical pixel at `radius` in direction `degrees` (counter-clockwise from 3 o'clock) of the wheel.
QPoint WheelPoint(double degrees, double radius)
{
  const double radians = degrees * std::numbers::pi / 180.0;
  return {int(std::lround(121 + radius * std::cos(radians))),
          int(std::lround(121 - radius * std::sin(radians)))};
}

/// The wheel as shown, without the "Lock" panel that covers its top-left corner.
QImage WithoutLockPanel(QImage image)
{
  const double ratio = image.devicePixelRatio();
  image.setDevicePixelRatio(1.0);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(0, 0), DeviceSize(QSize(56, 20), ratio)), Qt::magenta);
  return image;
}

QImage Rendered(ColorRef color, int kind, double ratio)
{
  QImage image;
  RenderWheel(image, ComputeSchemeColors(color), kind, ratio);
  return image.convertToFormat(QImage::Format_RGB32);
}

class HighDensityWheel : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Wheel.DrawWheel(Blueish);
    Wheel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wheel));
  }
  WheelWidget Wheel;
};

TEST_F(HighDensityWheel, IsDrawnAtTheScreensRatio)
{
  const double ratio = Wheel.devicePixelRatioF();
  EXPECT_DOUBLE_EQ(ratio, RunScale());
  const QImage shown = Shown(&Wheel);
  ASSERT_EQ(shown.size(), DeviceSize(QSize(WheelWidth, WheelHeight), ratio));
  // What is shown is the wheel made at this ratio, device pixel for device pixel.
  EXPECT_EQ(WithoutLockPanel(shown), WithoutLockPanel(Rendered(Blueish, SchemeNone, ratio)));
  EXPECT_DOUBLE_EQ(Wheel.Picture().devicePixelRatio(), ratio);
  if (ratio == 2.0) {
    // Rims, separators, segment edges and arrows are drawn with device pixels, not 2 x 2 blocks.
    EXPECT_GT(MixedBlocks(shown, shown.rect()), 1500);
    const QImage doubled = Rendered(Blueish, SchemeNone, 1.0).scaled(shown.size());
    EXPECT_EQ(MixedBlocks(doubled, doubled.rect()), 0); // the measure tells the two apart
  }
}

TEST_F(HighDensityWheel, ArrowsAndCheckerboardFollowTheRatio)
{
  Wheel.ChooseScheme(SchemeTetrad, Blueish);
  const double ratio = Wheel.devicePixelRatioF();
  const QImage shown = WithoutLockPanel(Shown(&Wheel));
  EXPECT_EQ(shown, WithoutLockPanel(Rendered(Blueish, SchemeTetrad, ratio)));
  // A checkerboard cell keeps its 5 logical pixels; its edge falls on the device pixel of logical x 5.
  const int edge = DeviceExtent(5, ratio);
  const int row = DeviceExtent(230, ratio); // below the wheel, left of it: only the checkerboard
  EXPECT_EQ(shown.pixel(edge - 1, row), shown.pixel(0, row));
  EXPECT_NE(shown.pixel(edge, row), shown.pixel(0, row));
  // The main color's arrow tip is black at its logical pixel.
  EXPECT_EQ(shown.pixel(DevicePixelAt(QPoint(71, 71), ratio) + QPoint(1, 1)), qRgb(0, 0, 0));
}

TEST_F(HighDensityWheel, AClickTakesTheColorUnderThePointerAtEveryRatio)
{
  const double ratio = Wheel.devicePixelRatioF();
  const QImage shown = Shown(&Wheel);
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  struct Case
  {
    double Degrees, Radius;
    bool Solid; ///< well inside its shape, so the device pixel under the pointer shows the color itself
  };
  std::vector<Case> cases;
  for (int segment = 0; segment < 12; ++segment) {
    cases.push_back({15.0 + 30 * segment, 90, true});
    cases.push_back({12.0 + 30 * segment, 107, false}); // near the rim
  }
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    cases.push_back({45.0 + 90 * quadrant, 30, true});
  for (const Case& c : cases) {
    const QPoint point = WheelPoint(c.Degrees, c.Radius);
    const WheelHit hit = WheelHitTest(point.x(), point.y());
    ASSERT_TRUE(hit.IsIndex()) << c.Degrees << " " << c.Radius;
    clicked.clear();
    ClickThroughScreen(&Wheel, point);
    ASSERT_EQ(clicked.count(), 1) << c.Degrees << " " << c.Radius;
    const auto color = clicked.at(0).at(0).value<ColorRef>();
    // The same answer at every ratio: the color drawn for the logical point's segment.
    EXPECT_EQ(color, Wheel.SchemeColor(hit.Index)) << c.Degrees << " " << c.Radius;
    if (c.Solid) {
      EXPECT_EQ(ColorRefOf(shown.pixel(DevicePixelAt(point, ratio))), color) << c.Degrees << " " << c.Radius;
    }
  }
  // Divisions and the white disc take nothing.
  clicked.clear();
  ClickThroughScreen(&Wheel, QPoint(200, 121));
  ClickThroughScreen(&Wheel, QPoint(71, 71));
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(HighDensityWheel, IsMadeAgainForAnotherRatioAlsoWhileLocked)
{
  const double ratio = Wheel.devicePixelRatioF();
  Wheel.LockBox()->setChecked(true);
  Wheel.DrawWheel(MakeColorRef(255, 0, 0)); // locked: still the blue wheel
  for (const double other : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    QImage target(DeviceSize(Wheel.size(), other), QImage::Format_RGB32);
    target.setDevicePixelRatio(other);
    Wheel.render(&target);
    EXPECT_DOUBLE_EQ(Wheel.PictureRatio(), other);
    EXPECT_EQ(WithoutLockPanel(target), WithoutLockPanel(Rendered(Blueish, SchemeNone, other))) << other;
  }
  // Back on the screen, the screen's ratio again.
  const QImage shown = Shown(&Wheel);
  EXPECT_DOUBLE_EQ(Wheel.PictureRatio(), ratio);
  EXPECT_EQ(WithoutLockPanel(shown), WithoutLockPanel(Rendered(Blueish, SchemeNone, ratio)));
}

TEST(HighDensitySlider, GradientHasDeviceStepsAndAClickTakesTheColorShown)
{
  ChannelSlider slider(QStringLiteral("rn"), ChannelSpace::Rgb, 0);
  slider.SetChannels(ChannelColor{{0, 128, 200}});
  slider.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
  const double ratio = slider.devicePixelRatioF();
  const QImage shown = Shown(&slider);
  ASSERT_EQ(shown.size(), DeviceSize(slider.size(), ratio));
  const int row = DevicePixelAt(QPoint(0, 4), ratio).y();
  // Every whole logical column shows its column's value, as at ratio 1.
  auto startsOnDevicePixel = [ratio](int x) { return StartsOnDevicePixel(QPoint(x, 0), ratio); };
  for (int column = 0; column < ChannelSlider::GradientWidth; ++column) {
    if (!startsOnDevicePixel(ChannelSlider::ArrowMargin + column))
      continue;
    ChannelColor channels = slider.Channels();
    channels.Axis[0] = std::uint8_t(column * 255 / 105);
    const QPoint device = DevicePixelAt(QPoint(ChannelSlider::ArrowMargin + column, 4), ratio);
    EXPECT_EQ(ColorRefOf(shown.pixel(device.x(), row)), ToColor(ChannelSpace::Rgb, channels)) << column;
  }
  // Between them lie finer steps: more distinct colors across the bar than logical columns.
  int steps = 0;
  const int left = DevicePixelAt(QPoint(ChannelSlider::ArrowMargin, 0), ratio).x();
  const int right = left + DeviceExtent(ChannelSlider::GradientWidth, ratio);
  for (int x = left + 1; x < right; ++x)
    steps += shown.pixel(x, row) != shown.pixel(x - 1, row) ? 1 : 0;
  if (ratio == 2.0) {
    EXPECT_GT(steps, 150);
  } else if (ratio == 1.0) {
    EXPECT_EQ(steps, 105);
  }

  struct Case
  {
    int X;
    int Value; ///< (x - 4) * 255 / 105, limited to 0..255
  };
  const Case cases[] = {{0, 0},    {4, 0},     {5, 2},     {30, 63},  {58, 131},
                        {59, 133}, {108, 252}, {109, 255}, {113, 255}};
  for (const Case& c : cases) {
    ClickThroughScreen(&slider, QPoint(c.X, 4));
    EXPECT_EQ(slider.Value(), c.Value) << c.X;
    if (c.X >= ChannelSlider::ArrowMargin &&
        c.X < ChannelSlider::ArrowMargin + ChannelSlider::GradientWidth && startsOnDevicePixel(c.X)) {
      EXPECT_EQ(ColorRefOf(shown.pixel(DevicePixelAt(QPoint(c.X, 4), ratio))),
                ToColor(ChannelSpace::Rgb, slider.Channels()))
          << c.X;
    }
  }
}

class HighDensityPalettes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  }

  /// The palette on its tab, as shown.
  PaletteImage* Open(int tab, const char* name)
  {
    Panel.setCurrentIndex(tab);
    auto* image = Panel.findChild<PaletteImage*>(QString::fromLatin1(name));
    EXPECT_NE(image, nullptr);
    return image;
  }

  SelectColorPanelWidget Panel;
};

TEST_F(HighDensityPalettes, PicturesAreMadeAtTheScreensRatio)
{
  const double ratio = Panel.devicePixelRatioF();
  PaletteImage* standard = Open(0, "ImageCS");
  EXPECT_EQ(Shown(standard), StandardPaletteImage(ratio).convertToFormat(QImage::Format_RGB32));
  PaletteImage* websafe = Open(2, "ImageWebsafe");
  EXPECT_EQ(Shown(websafe), WebsafePaletteImage(ratio).convertToFormat(QImage::Format_RGB32));
  PaletteImage* spectrum = Open(1, "ImgColorPalette");
  const QImage band = Shown(spectrum);
  EXPECT_EQ(band, SpectrumDisplayPicture(spectrum->size(), ratio).convertToFormat(QImage::Format_RGB32));
  if (ratio == 2.0) {
    // The band comes from the larger picture: finer than the stretched one doubled.
    EXPECT_GT(MixedBlocks(band, band.rect()), band.width() * band.height() / 8);
    const QImage doubled = SpectrumDisplayPicture(spectrum->size(), 1.0).scaled(band.size());
    EXPECT_EQ(MixedBlocks(doubled, doubled.rect()), 0);
  }
}

TEST_F(HighDensityPalettes, AReleaseTakesTheSameColorAtEveryRatio)
{
  const double ratio = Panel.devicePixelRatioF();
  QSignalSpy chosen(&Panel, &SelectColorPanelWidget::ColorChosen);
  struct Case
  {
    int Tab;
    const char* Name;
    QPoint Point;
  };
  // Cell corners and the pixels on either side of cell edges, where rounding would take a neighbour.
  const Case cases[] = {
      {0, "ImageCS", {0, 1}},
      {0, "ImageCS", {9, 6}},
      {0, "ImageCS", {10, 7}},
      {0, "ImageCS", {159, 53}},
      {0, "ImageCS", {319, 53}},
      {2, "ImageWebsafe", {8, 8}},
      {2, "ImageWebsafe", {9, 9}},
      {2, "ImageWebsafe", {53, 17}},
      {2, "ImageWebsafe", {323, 53}},
      {1, "ImgColorPalette", {1, 0}},
      {1, "ImgColorPalette", {161, 27}},
      {1, "ImgColorPalette", {323, 53}},
  };
  for (const Case& c : cases) {
    PaletteImage* image = Open(c.Tab, c.Name);
    const QImage shown = Shown(image);
    chosen.clear();
    ClickThroughScreen(image, c.Point);
    ASSERT_EQ(chosen.count(), 1) << c.Name << " " << c.Point.x() << "," << c.Point.y();
    const auto color = chosen.at(0).at(0).value<ColorRef>();
    const int x = c.Point.x();
    const int y = c.Point.y();
    if (c.Tab == 0) {
      EXPECT_EQ(color, *StandardColorAt(x, y)) << x << "," << y;
      if (StartsOnDevicePixel(c.Point, ratio)) {
        EXPECT_EQ(ColorRefOf(shown.pixel(DevicePixelAt(c.Point, ratio))), color) << x << "," << y;
      }
    } else if (c.Tab == 2) {
      EXPECT_EQ(color, *WebsafeColorAt(x, y)) << x << "," << y;
      if (StartsOnDevicePixel(c.Point, ratio)) {
        EXPECT_EQ(ColorRefOf(shown.pixel(DevicePixelAt(c.Point, ratio))), color) << x << "," << y;
      }
    } else {
      // The stored picture's own pixel, as always (the band is shown stretched).
      EXPECT_EQ(color, *SpectrumColorAt(SpectrumPicture(), x, y)) << x << "," << y;
    }
  }
}

TEST(HighDensitySwatches, SwatchAndTemplateAreaAreDrawnOnTheDevicePixels)
{
  ColorSwatch swatch(QStringLiteral("L1"));
  swatch.setGeometry(0, 0, 25, 25);
  swatch.SetColor(MakeColorRef(200, 30, 90));
  // Shown alone the swatch would take the focus, whose ring lies on the pixels looked at here.
  swatch.setFocusPolicy(Qt::NoFocus);
  TemplateRoleControl area(THeader, QStringLiteral("Header"), nullptr);
  area.setGeometry(0, 0, 40, 20);
  area.SetColor(MakeColorRef(20, 160, 60));
  for (QWidget* widget : {static_cast<QWidget*>(&swatch), static_cast<QWidget*>(&area)}) {
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    const double ratio = widget->devicePixelRatioF();
    const QImage shown = Shown(widget);
    ASSERT_EQ(shown.size(), DeviceSize(widget->size(), ratio));
    const ColorRef fill = widget == &swatch ? swatch.Color() : area.Color();
    // The fill reaches the device pixel right beside the one-logical-pixel frame.
    const int inner = DeviceExtent(1, ratio);
    const int middle = shown.height() / 2;
    EXPECT_EQ(ColorRefOf(shown.pixel(inner, middle)), fill) << widget->objectName().toStdString();
    EXPECT_EQ(ColorRefOf(shown.pixel(shown.width() / 2, middle)), fill);
    EXPECT_NE(ColorRefOf(shown.pixel(0, middle)), fill);
    if (ratio == 2.0) {
      // A frame two device pixels wide, each as dark as the other: drawn on the device, not smeared.
      EXPECT_EQ(shown.pixel(0, middle), shown.pixel(1, middle));
      EXPECT_EQ(shown.pixel(shown.width() - 1, middle), shown.pixel(shown.width() - 2, middle));
      EXPECT_EQ(ColorRefOf(shown.pixel(shown.width() - 3, middle)), fill);
    }
  }
}

} // namespace

namespace {

TEST(HighDensityHistory, SwatchesAreDrawnForTheDensityTheyAreShownAt)
{
  HistoryList list;
  list.AddToHistory(MakeColorRef(200, 30, 90));
  HistoryBox box(QStringLiteral("HisColorBox"));
  box.ShowHistory(list);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QIcon icon = box.itemIcon(0);
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, box.devicePixelRatioF()}) {
    const QImage swatch = icon.pixmap(QSize(22, 12), ratio).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(swatch.size(), QSize(int(std::lround(22 * ratio)), int(std::lround(12 * ratio)))) << ratio;
    EXPECT_DOUBLE_EQ(swatch.devicePixelRatio(), ratio);
    // A black frame of whole device pixels, one logical pixel wide, around the color.
    const int frame = std::max(1, int(std::lround(ratio)));
    const int middle = swatch.height() / 2;
    for (int x = 0; x < frame; ++x) {
      EXPECT_EQ(swatch.pixel(x, middle), qRgb(0, 0, 0)) << ratio;
      EXPECT_EQ(swatch.pixel(swatch.width() - 1 - x, middle), qRgb(0, 0, 0)) << ratio;
    }
    EXPECT_EQ(swatch.pixel(frame, middle), qRgb(200, 30, 90)) << ratio;
    EXPECT_EQ(swatch.pixel(swatch.width() - 1 - frame, middle), qRgb(200, 30, 90)) << ratio;
  }
  // The box shows its entry's color on the screen.
  const QImage shown = Shown(&box);
  bool found = false;
  for (int y = 0; y < shown.height() && !found; ++y)
    for (int x = 0; x < shown.width() && !found; ++x)
      found = shown.pixel(x, y) == qRgb(200, 30, 90);
  EXPECT_TRUE(found);
}

} // namespace

namespace {

/// `widget` painted into a picture of `ratio`, as on a screen of that density.
QImage RenderedAt(QWidget* widget, double ratio)
{
  QImage target(DeviceSize(widget->size(), ratio), QImage::Format_RGB32);
  target.setDevicePixelRatio(ratio);
  target.fill(Qt::magenta);
  widget->render(&target);
  return target;
}

TEST(HighDensityRatioChange, PalettesAndSlidersAreMadeAgainForANewRatio)
{
  SelectColorPanelWidget panel;
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  auto* standard = panel.findChild<PaletteImage*>(QStringLiteral("ImageCS"));
  ASSERT_NE(standard, nullptr);
  ChannelSlider slider(QStringLiteral("gn"), ChannelSpace::Rgb, 1);
  slider.SetChannels(ChannelColor{{10, 100, 200}});
  slider.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
  for (const double ratio : {2.0, 1.5, 3.0, panel.devicePixelRatioF()}) {
    EXPECT_EQ(RenderedAt(standard, ratio), StandardPaletteImage(ratio).convertToFormat(QImage::Format_RGB32))
        << ratio;
    EXPECT_DOUBLE_EQ(standard->ShownPicture().devicePixelRatio(), ratio);
    // The slider's bar: one gradient pixel per device pixel, each the value a pointer there takes.
    const QImage bar = RenderedAt(&slider, ratio);
    const int row = DevicePixelAt(QPoint(0, 4), ratio).y();
    for (int column = 0; column < ChannelSlider::GradientWidth; column += 15) {
      const QPoint point(ChannelSlider::ArrowMargin + column, 4);
      if (!StartsOnDevicePixel(point, ratio))
        continue;
      ChannelColor channels = slider.Channels();
      channels.Axis[1] = std::uint8_t(slider.ValueAtX(point.x()));
      EXPECT_EQ(ColorRefOf(bar.pixel(DevicePixelAt(point, ratio).x(), row)),
                ToColor(ChannelSpace::Rgb, channels))
          << column << " at " << ratio;
    }
  }
}

} // namespace
