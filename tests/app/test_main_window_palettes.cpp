// The Select Color panel inside the main window: the palettes pick the main color, the Monochrome
// swatches behave as the window's other swatches.
#include "color/color_names.h"
#include "color/color_scale.h"
#include "color/color_text.h"
#include "color/ui/color_swatch.h"
#include "main_window_fixture.h"
#include "wheel/palettes.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/spectrum_picture.h"

#include <QDockWidget>
#include <QLabel>
#include <QToolTip>

namespace {
class PalettesTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
    Tabs = Find<SelectColorPanelWidget>("SelectColorTabs");
    ASSERT_NE(Tabs, nullptr);
  }

  /// Brings the tab holding the control to the front, so the pointer can reach it.
  template <class Control> Control* OnTop(const char* name)
  {
    auto* control = Find<Control>(name);
    for (int index = 0; index < Tabs->count(); ++index)
      if (Tabs->widget(index)->isAncestorOf(control))
        Tabs->setCurrentIndex(index);
    QApplication::processEvents();
    return control;
  }

  QString PointerStatus() const { return Find<QLabel>("StatusPointerColor")->text(); }

  SelectColorPanelWidget* Tabs = nullptr;
};

TEST_F(PalettesTest, PanelIsTheDockContentBuiltOnce)
{
  EXPECT_EQ(Find<QDockWidget>("SelectColorPanel")->widget(), Tabs);
  EXPECT_EQ(Window->findChildren<SelectColorPanelWidget*>().size(), 1);
  EXPECT_EQ(Window->findChildren<PaletteImage*>().size(), 3);
  EXPECT_EQ(Tabs->currentIndex(), 0);
  EXPECT_EQ(Tabs->tabText(0), QStringLiteral("Standard"));
  // The upper squares follow the main color.
  for (const char* square : {"CDo", "CDo2", "CDo3"})
    EXPECT_EQ(Find<ColorSwatch>(square)->Color(), SessionModel::DefaultMainColor) << square;
  Context->Session().SetMainColor(0x102030);
  for (const char* square : {"CDo", "CDo2", "CDo3"})
    EXPECT_EQ(Find<ColorSwatch>(square)->Color(), 0x102030u) << square;
}

TEST_F(PalettesTest, MoveShowsAndReleasePicksThePaletteColor)
{
  const struct
  {
    const char* Image;
    const char* Lower;
    QPoint At;
    ColorRef Expected;
    Qt::MouseButton Button;
  } cases[] = {
      {"ImageCS", "ShapeColorBox2", {75, 53}, MakeColorRef(128, 255, 0), Qt::LeftButton},
      {"ImageCS", "ShapeColorBox2", {319, 7}, MakeColorRef(255, 219, 219), Qt::RightButton},
      {"ImageWebsafe", "ShapeColorBox3", {45, 0}, MakeColorRef(0, 0, 255), Qt::LeftButton},
      {"ImageWebsafe", "ShapeColorBox3", {0, 9}, MakeColorRef(51, 0, 0), Qt::MiddleButton},
      // Read in the stored picture's own pixels, not the stretched display.
      {"ImgColorPalette",
       "ShapeColorBox",
       {323, 27},
       *SpectrumColorAt(SpectrumPicture(), 323, 27),
       Qt::LeftButton},
  };
  for (const auto& pick : cases) {
    SCOPED_TRACE(pick.Image);
    Context->Session().SetMainColor(0x123456);
    auto* image = OnTop<PaletteImage>(pick.Image);
    QTest::mouseMove(image, pick.At);
    EXPECT_EQ(Find<ColorSwatch>(pick.Lower)->Color(), pick.Expected);
    EXPECT_EQ(PointerStatus(), ColorStatusText(pick.Expected));
    EXPECT_EQ(Main(), 0x123456u);
    QTest::mouseClick(image, pick.Button, {}, pick.At);
    EXPECT_EQ(Main(), pick.Expected);
    EXPECT_EQ(Find<QLabel>("StatusMainColor")->text(), ColorStatusText(pick.Expected));
  }
}

TEST_F(PalettesTest, ReleaseOutsideThePaletteDoesNothing)
{
  for (const char* name : {"ImageCS", "ImageWebsafe", "ImgColorPalette"}) {
    auto* image = OnTop<PaletteImage>(name);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(image->width() + 20, 10));
    EXPECT_EQ(Main(), SessionModel::DefaultMainColor) << name;
  }
}

TEST_F(PalettesTest, MonochromeSwatchesFollowTheMainColor)
{
  const ColorViewValues& shown = Window->ShownValues();
  for (int step = 1; step <= 10; ++step) {
    EXPECT_EQ(Tabs->LighterSwatch(step)->Color(), shown.Lighter[size_t(step - 1)]) << step;
    EXPECT_EQ(Tabs->DarkerSwatch(step)->Color(), shown.Darker[size_t(step - 1)]) << step;
  }
  // White: the lighter row stays white, the darker row steps down by 13.
  Context->Session().SetMainColor(0xFFFFFF);
  EXPECT_EQ(Find<ColorSwatch>("L10")->Color(), 0xFFFFFFu);
  EXPECT_EQ(Find<ColorSwatch>("S1")->Color(), 0xFFFFFFu);
  EXPECT_EQ(Find<ColorSwatch>("S2")->Color(), MakeColorRef(242, 242, 242));
}

TEST_F(PalettesTest, MonochromeSwatchClickSelectsAndPointingDescribes)
{
  auto* swatch = OnTop<ColorSwatch>("S4");
  const ColorRef color = swatch->Color();
  ASSERT_NE(color, SessionModel::DefaultMainColor);
  QTest::mouseMove(swatch, QPoint(5, 5));
  EXPECT_EQ(PointerStatus(), ColorStatusText(color));
  EXPECT_EQ(swatch->toolTip(), ColorToolTipText(color) + u'\n' + ColorNameText(ColorRefToRgb(color)));
  QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Main(), color);
  // The swatches now show the rows of the new main color.
  EXPECT_EQ(Find<ColorSwatch>("L1")->Color(), color);
}

TEST_F(PalettesTest, MonochromeSwatchRightClickArmsAndDragCarries)
{
  auto* swatch = OnTop<ColorSwatch>("L6");
  const ColorRef color = swatch->Color();
  QTest::mouseClick(swatch, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), color);
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::ColorContextMenu);
  EXPECT_EQ(Main(), SessionModel::DefaultMainColor);
  TriggerEntry(Find<QMenu>("CPopupCopyMenu"), QStringLiteral("HTML Code (without #)"));
  Find<QMenu>("CPopupMenu")->close();
  EXPECT_EQ(ClipboardText(), HtmlCode(color).mid(1));

  std::vector<ColorRef> dragged;
  Window->SetColorDragStarter([&dragged](QWidget*, ColorRef carried) { dragged.push_back(carried); });
  const QPoint away(5 + QApplication::startDragDistance() + 2, 5);
  QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(swatch, away);
  QTest::mouseRelease(swatch, Qt::LeftButton, {}, away);
  EXPECT_EQ(dragged, std::vector<ColorRef>{color});
  EXPECT_EQ(Context->Session().DragColor(), color);
  EXPECT_EQ(Main(), SessionModel::DefaultMainColor);
}
} // namespace

namespace {

TEST_F(PalettesTest, ScaleStepsFollowTheMainColorAndBehaveAsSwatches)
{
  const ColorRef blue = MakeColorRef(0x3C, 0x7D, 0xD2);
  Context->Session().SetMainColor(blue);
  const ColorScale scale = MakeColorScale(blue);
  for (std::size_t step = 0; step < ScaleStepCount; ++step)
    EXPECT_EQ(Tabs->ScaleSwatches()[step]->Color(), scale.Steps[step]) << ScaleStepNames[step];

  // A click takes the step, and the scale follows the new main color.
  auto* light = OnTop<ColorSwatch>("Scale200");
  const ColorRef lightColor = light->Color();
  ASSERT_EQ(lightColor, scale.Steps[2]);
  QTest::mouseMove(light, QPoint(5, 5));
  EXPECT_EQ(PointerStatus(), ColorStatusText(lightColor));
  QTest::mouseClick(light, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Main(), lightColor);
  EXPECT_EQ(Tabs->Scale(), MakeColorScale(lightColor));
  EXPECT_EQ(Tabs->ScaleSwatches()[Tabs->Scale().OwnStep]->Color(), lightColor);

  // The context menu arms the step's color for copying; a drag carries it.
  auto* dark = OnTop<ColorSwatch>("Scale800");
  const ColorRef darkColor = dark->Color();
  QTest::mouseClick(dark, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), darkColor);
  TriggerEntry(Find<QMenu>("CPopupCopyMenu"), QStringLiteral("HTML Code (without #)"));
  Find<QMenu>("CPopupMenu")->close();
  EXPECT_EQ(ClipboardText(), HtmlCode(darkColor).mid(1));
  EXPECT_EQ(Main(), lightColor);

  std::vector<ColorRef> dragged;
  Window->SetColorDragStarter([&dragged](QWidget*, ColorRef carried) { dragged.push_back(carried); });
  const QPoint away(5 + QApplication::startDragDistance() + 2, 5);
  QTest::mousePress(dark, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(dark, away);
  QTest::mouseRelease(dark, Qt::LeftButton, {}, away);
  EXPECT_EQ(dragged, std::vector<ColorRef>{darkColor});
  EXPECT_EQ(Main(), lightColor);
}

} // namespace
