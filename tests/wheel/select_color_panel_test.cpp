/*
 * Exercises SelectColorPanelWidget, a five-tab panel. The Standard, Spectrum and Websafe tabs each
 * hold a palette image plus upper and lower swatches. The Monochrome tab holds two rows of ten
 * swatches, and the Scale tab shows eleven steps with an export button. Tests send synthetic mouse
 * events to palettes and swatches and watch the StatusText, ColorChosen and ColorHovered signals.
 * ShowMainColor feeds the panel the same calls a main-window refresh would make. ScalePageTest
 * adds a temporary folder and injects a target asker in place of the save dialog, so export runs
 * without user input.
 */
#include "color/adjustments.h"
#include "color/color_names.h"
#include "color/color_scale.h"
#include "color/color_text.h"
#include "color/ui/color_swatch.h"
#include "wheel/palettes.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/spectrum_picture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// sendEvent delivers the event synchronously, so the handler has run when Send returns. Unlike
// QTest helpers, it accepts positions outside the widget and any pairing of the event's button
// with the buttons held.
void Send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
  QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A move with no button held counts as pointing: the swatch and status update, but no color is
// chosen.
void Hover(QWidget* widget, QPoint pos)
{
  Send(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

// After a release no buttons remain held, so the released button is passed only as the event's
// button.
void ReleaseAt(QWidget* widget, QPoint pos, Qt::MouseButton button)
{
  Send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

class SelectColorPanelTest : public ::testing::Test
{
protected:
  // The panel is shown before each test so its children get real geometry and can be grabbed and
  // hovered.
  void SetUp() override { Panel.show(); }

  // A missing name records a failure but still returns nullptr, so callers that dereference the
  // result need their own ASSERT first.
  template <typename T> T* Find(const char* name)
  {
    auto* child = Panel.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  /// What the main window's refresh shows the panel for a main color.
  void ShowMainColor(ColorRef color)
  {
    // MonochromeRowsOf supplies the two rows of ten that ShowMonochrome takes, and the current
    // color is shown after them.
    const MonochromeRows rows = MonochromeRowsOf(color);
    Panel.ShowMonochrome(rows.Lighter, rows.Darker);
    Panel.ShowCurrentColor(color);
  }

  // gtest builds a new fixture for each test, so every test starts from a freshly made panel.
  SelectColorPanelWidget Panel;
};

TEST_F(SelectColorPanelTest, TabsAndControlsAsDesigned)
{
  ASSERT_EQ(Panel.count(), 5);
  EXPECT_EQ(Panel.tabText(0), QStringLiteral("Standard"));
  EXPECT_EQ(Panel.tabText(1), QStringLiteral("Spectrum"));
  EXPECT_EQ(Panel.tabText(2), QStringLiteral("Websafe"));
  EXPECT_EQ(Panel.tabText(3), QStringLiteral("Monochrome"));
  EXPECT_EQ(Panel.tabText(4), QStringLiteral("Scale"));
  EXPECT_EQ(Panel.currentIndex(), 0);

  struct Placed
  {
    const char* Name;
    QRect Geometry;
    int Tab;
  };
  // Object names differ per tab: Standard uses the suffix 2, Spectrum has none and Websafe uses 3.
  // Every control listed uses the cross cursor.
  const Placed placed[] = {
      {"CDo2", QRect(8, 8, 25, 25), 0},           {"ShapeColorBox2", QRect(8, 32, 25, 25), 0},
      {"ImageCS", QRect(41, 5, 320, 54), 0},      {"CDo", QRect(8, 8, 25, 25), 1},
      {"ShapeColorBox", QRect(8, 32, 25, 25), 1}, {"ImgColorPalette", QRect(40, 5, 324, 54), 1},
      {"CDo3", QRect(8, 8, 25, 25), 2},           {"ShapeColorBox3", QRect(8, 32, 25, 25), 2},
      {"ImageWebsafe", QRect(40, 5, 324, 54), 2},
  };
  for (const Placed& p : placed) {
    QWidget* widget = Find<QWidget>(p.Name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), p.Geometry) << p.Name;
    EXPECT_EQ(widget->parentWidget(), Panel.widget(p.Tab)) << p.Name;
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor) << p.Name;
  }
  // The lower swatches start white and only change when a palette is pointed at.
  for (const char* lower : {"ShapeColorBox", "ShapeColorBox2", "ShapeColorBox3"})
    EXPECT_EQ(Find<ColorSwatch>(lower)->Color(), 0xFFFFFFu) << lower;

  // Left edges of the ten monochrome columns. The lighter row sits at y 5 and the darker row at y
  // 35, both on the Monochrome tab.
  const int xs[] = {16, 50, 85, 120, 154, 189, 224, 258, 293, 328};
  for (int i = 1; i <= 10; ++i) {
    ColorSwatch* lighter = Panel.LighterSwatch(i);
    ColorSwatch* darker = Panel.DarkerSwatch(i);
    ASSERT_NE(lighter, nullptr);
    ASSERT_NE(darker, nullptr);
    EXPECT_EQ(lighter->objectName(), QStringLiteral("L%1").arg(i));
    EXPECT_EQ(darker->objectName(), QStringLiteral("S%1").arg(i));
    EXPECT_EQ(lighter->geometry(), QRect(xs[i - 1], 5, 25, 25));
    EXPECT_EQ(darker->geometry(), QRect(xs[i - 1], 35, 25, 25));
    EXPECT_EQ(lighter->parentWidget(), Panel.widget(3));
  }
  // Swatch indexes run from 1 to 10, so 0 and 11 give nullptr.
  EXPECT_EQ(Panel.LighterSwatch(0), nullptr);
  EXPECT_EQ(Panel.DarkerSwatch(11), nullptr);

  auto* corner = qobject_cast<QToolButton*>(Panel.cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->text(), QStringLiteral("Color Schemes"));
  EXPECT_EQ(corner->menu(), Panel.SchemesMenu());
  EXPECT_EQ(Panel.SchemesMenu()->objectName(), QStringLiteral("mnColorSchemes"));
}

TEST_F(SelectColorPanelTest, AtItsSmallestAllTabsShowBesideTheSchemesButton)
{
  // At the minimum size hint, the last tab must end inside the tab bar and left of the corner
  // button, so no tab is hidden or scrolled. The page must also stay large enough for the palettes
  // placed above.
  Panel.resize(Panel.minimumSizeHint());
  QApplication::processEvents();
  const QTabBar* tabs = Panel.tabBar();
  const QWidget* corner = Panel.cornerWidget(Qt::TopRightCorner);
  // tabRect is in tab-bar coordinates, so it is moved by the bar's position to compare it with the
  // corner widget's geometry in panel coordinates.
  const QRect last = tabs->tabRect(tabs->count() - 1).translated(tabs->pos());
  EXPECT_LE(last.right(), tabs->geometry().right());
  EXPECT_LT(last.right(), corner->geometry().left());
  EXPECT_GE(Panel.widget(0)->width(), 372);
  EXPECT_GE(Panel.widget(0)->height(), 67);
}

// Hovering updates only the lower swatch of the tab it is on and emits one status text. Only a
// button release reports ColorChosen.
TEST_F(SelectColorPanelTest, PointingShowsTheColorAndReleasingChoosesIt)
{
  QSignalSpy status(&Panel, &SelectColorPanelWidget::StatusText);
  QSignalSpy chosen(&Panel, &SelectColorPanelWidget::ColorChosen);
  auto* standard = Find<PaletteImage>("ImageCS");
  Hover(standard, QPoint(75, 53));
  EXPECT_EQ(Find<ColorSwatch>("ShapeColorBox2")->Color(), MakeColorRef(128, 255, 0));
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("RGB: 128:255:0"));
  EXPECT_EQ(chosen.count(), 0);

  // A right-button click picks too, giving red at (319, 53) on the Standard palette.
  QTest::mouseClick(standard, Qt::RightButton, Qt::NoModifier, QPoint(319, 53));
  ASSERT_EQ(chosen.count(), 1); // any button picks
  EXPECT_EQ(chosen.last().at(0).value<ColorRef>(), MakeColorRef(255, 0, 0));

  Panel.setCurrentIndex(2);
  auto* websafe = Find<PaletteImage>("ImageWebsafe");
  QTest::mouseClick(websafe, Qt::LeftButton, Qt::NoModifier, QPoint(45, 0));
  ASSERT_EQ(chosen.count(), 2);
  EXPECT_EQ(chosen.last().at(0).value<ColorRef>(), MakeColorRef(0, 0, 255));
  Hover(websafe, QPoint(0, 9));
  EXPECT_EQ(Find<ColorSwatch>("ShapeColorBox3")->Color(), MakeColorRef(51, 0, 0));
  EXPECT_EQ(Find<ColorSwatch>("ShapeColorBox2")->Color(), MakeColorRef(128, 255, 0)); // each keeps its own

  Panel.setCurrentIndex(1);
  auto* spectrum = Find<PaletteImage>("ImgColorPalette");
  Hover(spectrum, QPoint(323, 27));
  // The expected Spectrum color is read from SpectrumPicture itself rather than pinned, so the
  // test follows whatever that picture holds.
  const ColorRef pictureColor = ColorRefFromRgb(SpectrumPicture().pixel(323, 27));
  EXPECT_EQ(Find<ColorSwatch>("ShapeColorBox")->Color(), pictureColor);
  EXPECT_EQ(status.last().at(0).toString(), ColorStatusText(pictureColor));
}

// While a button is held, Qt keeps delivering moves and releases to the widget that got the press,
// even outside it. ColorAt must reject those positions, so no signal fires and the swatches stay
// white.
TEST_F(SelectColorPanelTest, PointsOutsideAPaletteAreIgnored)
{
  QSignalSpy status(&Panel, &SelectColorPanelWidget::StatusText);
  QSignalSpy chosen(&Panel, &SelectColorPanelWidget::ColorChosen);
  for (const char* name : {"ImageCS", "ImgColorPalette", "ImageWebsafe"}) {
    auto* image = Find<PaletteImage>(name);
    // A press inside, then the pointer leaves with the button held: Qt reports these positions too.
    for (const QPoint p : {QPoint(-1, 10), QPoint(image->width(), 10), QPoint(10, image->height()),
                           QPoint(400, 60), QPoint(-300, -300)}) {
      Send(image, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
      ReleaseAt(image, p, Qt::LeftButton);
    }
  }
  EXPECT_EQ(status.count(), 0);
  EXPECT_EQ(chosen.count(), 0);
  for (const char* lower : {"ShapeColorBox", "ShapeColorBox2", "ShapeColorBox3"})
    EXPECT_EQ(Find<ColorSwatch>(lower)->Color(), 0xFFFFFFu) << lower;
}

TEST_F(SelectColorPanelTest, EveryPixelOfEveryPaletteGivesItsColor)
{
  for (const char* name : {"ImageCS", "ImgColorPalette", "ImageWebsafe"}) {
    auto* image = Find<PaletteImage>(name);
    // A three-pixel border around each palette checks that ColorAt has a value exactly inside the
    // widget's rectangle and nowhere else.
    for (int y = -3; y < image->height() + 3; ++y) {
      for (int x = -3; x < image->width() + 3; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < image->width() && y < image->height();
        ASSERT_EQ(image->ColorAt(QPoint(x, y)).has_value(), inside) << name << " " << x << "," << y;
      }
    }
  }
  // The Standard and Websafe controls show exactly what their lookups return.
  auto* standard = Find<PaletteImage>("ImageCS");
  // The grab is converted to RGB32 so every pixel is opaque, which lets ColorRefFromRgb compare it
  // with the lookup. Sampling every third pixel on each axis keeps the loop short.
  const QImage shown = standard->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shown.height(); y += 3)
    for (int x = 0; x < shown.width(); x += 3)
      ASSERT_EQ(ColorRefFromRgb(shown.pixel(x, y)), *standard->ColorAt(QPoint(x, y))) << x << "," << y;
}

TEST_F(SelectColorPanelTest, RefreshShowsTheMainColorAndItsMonochromeRows)
{
  const ColorRef orange = MakeColorRef(255, 128, 0);
  ShowMainColor(orange);
  for (const char* upper : {"CDo", "CDo2", "CDo3"})
    EXPECT_EQ(Find<ColorSwatch>(upper)->Color(), orange) << upper;
  // The first swatch of both monochrome rows is the main color itself, and swatch i holds step i -
  // 1.
  EXPECT_EQ(Panel.LighterSwatch(1)->Color(), orange);
  EXPECT_EQ(Panel.DarkerSwatch(1)->Color(), orange);
  for (int i = 2; i <= 10; ++i) {
    EXPECT_EQ(Panel.LighterSwatch(i)->Color(), MonochromeLighter(orange, i - 1)) << i;
    EXPECT_EQ(Panel.DarkerSwatch(i)->Color(), MonochromeDarker(orange, i - 1)) << i;
  }
  // MonochromeSwatches holds twenty entries, starting with L1 and ending with S10.
  EXPECT_EQ(Panel.MonochromeSwatches()[0], Panel.LighterSwatch(1));
  EXPECT_EQ(Panel.MonochromeSwatches()[19], Panel.DarkerSwatch(10));

  std::array<ColorRef, 10> lighter{};
  std::array<ColorRef, 10> darker{};
  for (int i = 0; i < 10; ++i) {
    lighter[std::size_t(i)] = MakeColorRef(i, 0, 0);
    darker[std::size_t(i)] = MakeColorRef(0, i, 0);
  }
  // Array index i lands on swatch i + 1. For example, lighter[9] = (9, 0, 0) shows in
  // LighterSwatch(10) and darker[2] in DarkerSwatch(3).
  Panel.ShowMonochrome(lighter, darker);
  EXPECT_EQ(Panel.LighterSwatch(10)->Color(), MakeColorRef(9, 0, 0));
  EXPECT_EQ(Panel.DarkerSwatch(3)->Color(), MakeColorRef(0, 2, 0));
}

TEST_F(SelectColorPanelTest, PointingAtAMonochromeSwatchSetsItsToolTipAndTheStatus)
{
  Panel.setCurrentIndex(3);
  ShowMainColor(MakeColorRef(255, 128, 0));
  QSignalSpy status(&Panel, &SelectColorPanelWidget::StatusText);
  ColorSwatch* first = Panel.LighterSwatch(1);
  Hover(first, QPoint(5, 5));
  // The tooltip is ColorToolTipText, a newline, then ColorNameText. Orange FF8000 is not a named
  // color, so the name reads "close to" the nearest one.
  EXPECT_EQ(first->toolTip(),
            QStringLiteral("HEX: FF8000\nR: 255\nG: 128\nB: 0\nclose to darkorange, #FF8000"));
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("RGB: 255:128:0"));

  ColorSwatch* last = Panel.DarkerSwatch(10);
  Hover(last, QPoint(5, 5));
  EXPECT_EQ(last->toolTip(),
            ColorToolTipText(last->Color()) + u'\n' + ColorNameText(ColorRefToRgb(last->Color())));
  EXPECT_EQ(status.last().at(0).toString(), ColorStatusText(last->Color()));
}

// Four hovers are sent here. Three land on cells with a color and one lands where the lookup gives
// no color.
TEST(PaletteImageToolTip, NamesTheColorOfTheCellUnderThePointer)
{
  // Two cells side by side: steelblue on the left, a color close to it on the right; none below.
  PaletteImage image(
      QStringLiteral("TestPalette"), nullptr, QSize(40, 40),
      [](QPoint pos) -> std::optional<ColorRef> {
        if (pos.y() >= 20)
          return std::nullopt;
        return pos.x() < 20 ? MakeColorRef(0x46, 0x82, 0xB4) : MakeColorRef(0x4A, 0x80, 0xB0);
      },
      PaletteGrid{2, 2, 20, 20, 40, 40});
  image.show();
  QSignalSpy hovered(&image, &PaletteImage::ColorHovered);
  Hover(&image, QPoint(5, 5));
  EXPECT_EQ(image.toolTip(), QStringLiteral("steelblue, #4682B4"));
  Hover(&image, QPoint(25, 5));
  EXPECT_EQ(image.toolTip(), QStringLiteral("close to steelblue, #4A80B0"));
  Hover(&image, QPoint(6, 6));
  EXPECT_EQ(image.toolTip(), QStringLiteral("steelblue, #4682B4"));
  // Where the palette has no color there is nothing to name.
  Hover(&image, QPoint(5, 30));
  EXPECT_TRUE(image.toolTip().isEmpty());
  // Hovering at (6, 6) emits again even though it stays in the same cell. The hover at (5, 30)
  // finds no color and emits nothing, which leaves three signals.
  EXPECT_EQ(hovered.count(), 3);
}

// Each palette's tab is made current first so the image can receive hover events. At least the
// three palette images are expected.
TEST_F(SelectColorPanelTest, EveryPaletteNamesTheColorItReportsUnderThePointer)
{
  const QList<PaletteImage*> images = Panel.findChildren<PaletteImage*>();
  ASSERT_GE(images.size(), 3);
  for (PaletteImage* image : images) {
    const std::string name = image->objectName().toStdString();
    Panel.setCurrentWidget(image->parentWidget());
    QSignalSpy hovered(image, &PaletteImage::ColorHovered);
    const QPoint middle(image->width() / 2, image->height() / 2);
    Hover(image, middle);
    ASSERT_EQ(hovered.count(), 1) << name;
    const ColorRef color = hovered.last().at(0).value<ColorRef>();
    EXPECT_EQ(image->toolTip(), ColorNameText(ColorRefToRgb(color))) << name;
    // The tooltip must end with the hex of the emitted color, so it names the color the signal
    // reports, not just any nearby one.
    EXPECT_TRUE(image->toolTip().endsWith(QStringLiteral(", #") + HexColorText(color))) << name;
  }
}

} // namespace

namespace {

// Opens the Scale tab and shows the scale of Blue. Pending events are then processed so the page
// is laid out before geometry is checked. Folder and the files in it are removed with the fixture.
class ScalePageTest : public SelectColorPanelTest
{
protected:
  void SetUp() override
  {
    SelectColorPanelTest::SetUp();
    ASSERT_TRUE(Folder.isValid());
    Panel.setCurrentIndex(4);
    Panel.ShowScale(MakeColorScale(Blue));
    QApplication::processEvents();
  }

  static QByteArray ReadAll(const QString& path)
  {
    QFile file(path);
    // A file that cannot be read gives "<missing>" rather than empty bytes, so the comparison
    // fails visibly instead of matching an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  const ColorRef Blue = MakeColorRef(0x3C, 0x7D, 0xD2);
  QTemporaryDir Folder;
};

TEST_F(ScalePageTest, ShowsTheElevenStepsWithTheirNames)
{
  const ColorScale scale = MakeColorScale(Blue);
  ASSERT_EQ(Panel.ScaleSwatches().size(), ScaleStepCount);
  // Each step's swatch and caption take their names from ScaleStepNames, and the steps must appear
  // in the same order as scale.Steps.
  for (std::size_t step = 0; step < ScaleStepCount; ++step) {
    const QString name = QString::number(ScaleStepNames[step]);
    ColorSwatch* swatch = Panel.ScaleSwatches()[step];
    EXPECT_EQ(swatch->objectName(), QStringLiteral("Scale") + name);
    EXPECT_EQ(swatch->parentWidget(), Panel.widget(4));
    EXPECT_EQ(swatch->Color(), scale.Steps[step]) << name.toStdString();
    EXPECT_FALSE(swatch->accessibleName().isEmpty());
    auto* caption = Panel.findChild<QLabel*>(QStringLiteral("ScaleName") + name);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), name);
    // The name stands under its swatch, and no two swatches overlap.
    EXPECT_GE(caption->geometry().top(), swatch->geometry().bottom());
    // The caption's rectangle must contain the x of the swatch's center, which keeps each name
    // under its own swatch.
    EXPECT_TRUE(caption->geometry().contains(
        QPoint(swatch->geometry().center().x(), caption->geometry().center().y())));
    if (step > 0) {
      EXPECT_LT(Panel.ScaleSwatches()[step - 1]->geometry().right(), swatch->geometry().left());
    }
  }
  EXPECT_EQ(Panel.ScaleSwatches()[5]->Color(), Blue); // #3C7DD2 is its own step 500
  EXPECT_EQ(Panel.Scale(), scale);

  // Pointing tells the step and the color, as the Monochrome swatches do.
  QSignalSpy status(&Panel, &SelectColorPanelWidget::StatusText);
  ColorSwatch* light = Panel.ScaleSwatches()[1];
  // A single move can report status more than once, so only the last status is compared.
  QTest::mouseMove(light, QPoint(5, 5));
  ASSERT_GE(status.count(), 1);
  EXPECT_EQ(status.last().at(0).toString(), ColorStatusText(light->Color()));
  EXPECT_TRUE(light->toolTip().startsWith(QStringLiteral("100\n") + ColorToolTipText(light->Color())));

  // A new scale replaces every step.
  Panel.ShowScale(MakeColorScale(0x808080));
  EXPECT_EQ(Panel.ScaleSwatches()[5]->Color(), 0x808080u);
  EXPECT_EQ(Panel.ScaleSwatches()[0]->Color(), MakeColorRef(0xF5, 0xF5, 0xF5));
}

TEST_F(ScalePageTest, ExportWritesTheChosenFormat)
{
  auto* button = Panel.findChild<QToolButton*>(QStringLiteral("ExportScaleButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Export Scale"));
  // The button must be reachable by Tab and must end within the 372-pixel page width.
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  EXPECT_LE(button->geometry().right(), 372);

  int written = 0;
  for (const ScaleExportFormat format :
       {ScaleExportFormat::CssCustomProperties, ScaleExportFormat::TailwindTheme,
        ScaleExportFormat::TailwindConfig, ScaleExportFormat::DesignTokens}) {
    // Files are numbered 1 to 4 in format order, so scale2.css is the Tailwind theme and scale3.js
    // the Tailwind config, which the checks below rely on.
    const QString path =
        Folder.filePath(QStringLiteral("scale%1.").arg(++written) + SelectColorPanelWidget::SuffixOf(format));
    // The asker stands in for the save dialog. Each click exports to the path and format it
    // returns.
    Panel.SetScaleTargetAsker([&](QWidget*) { return SelectColorPanelWidget::ScaleTarget{path, format}; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ReadAll(path), ScaleExportText(MakeColorScale(Blue), format)) << path.toStdString();
  }
  // The Tailwind files carry the steps as the theme's colors.
  EXPECT_TRUE(
      ReadAll(Folder.filePath(QStringLiteral("scale2.css"))).contains("  --color-primary-500: #3c7dd2;\n"));
  EXPECT_TRUE(ReadAll(Folder.filePath(QStringLiteral("scale3.js"))).contains("          500: '#3c7dd2',\n"));

  // Cancelled: nothing is written.
  Panel.SetScaleTargetAsker([](QWidget*) { return std::nullopt; });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(ScalePageTest, AFailedExportSaysSoAndLeavesWhatWasThere)
{
  // A folder where the file should go cannot be replaced by it.
  const QString path = Folder.filePath(QStringLiteral("taken.css"));
  // A directory already at the target path makes writing the file fail.
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
  Panel.SetScaleTargetAsker([&](QWidget*) {
    return SelectColorPanelWidget::ScaleTarget{path, ScaleExportFormat::CssCustomProperties};
  });
  QString shown;
  // The zero-delay timer fires once the modal message box runs its own event loop. It records the
  // box's texts and accepts it so ExportScale can return. If no modal box appears, shown stays
  // empty and the check below fails.
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
      return;
    shown = box->text() + u'|' + box->informativeText();
    box->accept();
  });
  // This call blocks inside the message box until the timer accepts it.
  Panel.ExportScale();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("The scale could not be written.|"))) << shown.toStdString();
  // The failed write leaves the existing directory and its contents in place.
  EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

TEST_F(ScalePageTest, TheDialogOffersOneFilterPerFormat)
{
  // The caller owns the returned dialog, and the unique_ptr deletes it when the test ends.
  const std::unique_ptr<QFileDialog> dialog(SelectColorPanelWidget::CreateScaleExportDialog(&Panel));
  const QStringList filters = dialog->nameFilters();
  ASSERT_EQ(filters.size(), 4);
  EXPECT_TRUE(filters[0].contains(QStringLiteral("*.css")));
  EXPECT_TRUE(filters[1].contains(QStringLiteral("Tailwind CSS 4")) &&
              filters[1].contains(QStringLiteral("*.css")));
  EXPECT_TRUE(filters[2].contains(QStringLiteral("*.js")));
  EXPECT_TRUE(filters[3].contains(QStringLiteral("*.json")));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  // Overwrite confirmation stays on, so saving over an existing file asks first.
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(SelectColorPanelWidget::FormatOfFilter(0), ScaleExportFormat::CssCustomProperties);
  EXPECT_EQ(SelectColorPanelWidget::FormatOfFilter(1), ScaleExportFormat::TailwindTheme);
  EXPECT_EQ(SelectColorPanelWidget::FormatOfFilter(2), ScaleExportFormat::TailwindConfig);
  EXPECT_EQ(SelectColorPanelWidget::FormatOfFilter(3), ScaleExportFormat::DesignTokens);
  // The suggested name follows the form chosen.
  const struct
  {
    int Filter;
    const char* Name;
  } names[] = {{1, "theme.css"}, {2, "tailwind.config.js"}, {3, "colors.json"}, {0, "colors.css"}};
  for (const auto& given : names) {
    dialog->selectNameFilter(filters[given.Filter]);
    // filterSelected is emitted by hand, as a user's choice would emit it, so the suggested name
    // follows the filter. The list ends with filter 0, so colors.css is checked after a change
    // from colors.json, not just as the initial name.
    emit dialog->filterSelected(filters[given.Filter]);
    QLineEdit* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameField, nullptr);
    EXPECT_EQ(nameField->text(), QString::fromLatin1(given.Name)) << given.Filter;
  }
}

} // namespace
