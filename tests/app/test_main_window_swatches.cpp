// The swatches, their context menu and drags, and the Adjust commands.
#include "color/adjustments.h"
#include "color/ui/color_swatch.h"
#include "main_window_fixture.h"
#include "support/color_drop.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

namespace {
class SwatchesTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
  }
  ColorSwatch* Swatch(const char* name) const { return Find<ColorSwatch>(name); }
  void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
  void CloseMenu()
  {
    Find<QMenu>("CPopupMenu")->close();
    QApplication::processEvents();
  }
};

TEST_F(SwatchesTest, AdjustCommandsFromTheDefaultColor)
{
  const struct
  {
    const char* Action;
    ColorRef Expected;
  } cases[] = {{"mnMakeWebsafe", MakeColorRef(51, 102, 204)}, {"mnMakeGrey", MakeColorRef(115, 115, 115)},
               {"mnLighten", MakeColorRef(81, 139, 215)},     {"mnDarken", MakeColorRef(46, 111, 198)},
               {"mnSaturate", MakeColorRef(54, 124, 216)},    {"mnDesaturate", MakeColorRef(66, 125, 204)}};
  for (const auto& adjustment : cases) {
    Context->Session().SetMainColor(0xD27D3C);
    Trigger(adjustment.Action);
    EXPECT_EQ(Main(), adjustment.Expected) << adjustment.Action;
  }
  Context->Session().SetMainColor(MakeColorRef(76, 127, 229));
  QTest::mouseClick(Find<QToolButton>("btMakeWebsafe"), Qt::LeftButton);
  EXPECT_EQ(Main(), MakeColorRef(102, 153, 255));
}

TEST_F(SwatchesTest, CornerSwatchesPreviewTheAdjustments)
{
  EXPECT_EQ(Swatch("cB")->Color(), MakeColorRef(81, 139, 215));
  EXPECT_EQ(Swatch("cD")->Color(), MakeColorRef(46, 111, 198));
  EXPECT_EQ(Swatch("cE")->Color(), MakeColorRef(54, 124, 216));
  EXPECT_EQ(Swatch("cF")->Color(), MakeColorRef(66, 125, 204));
  EXPECT_EQ(Swatch("icShow")->Color(), 0xD27D3Cu);
  QTest::mouseClick(Swatch("cD"), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(Main(), MakeColorRef(46, 111, 198));
}

TEST_F(SwatchesTest, RandomColorStaysBelowTheLimit)
{
  for (int draw = 0; draw < 20; ++draw) {
    QTest::mouseClick(Find<QToolButton>("bnRandomColor"), Qt::LeftButton);
    EXPECT_LT(Main(), RandomColorLimit);
    EXPECT_EQ(Swatch("icShow")->Color(), Main());
  }
}

TEST_F(SwatchesTest, LeftAndMiddleClicksSelectAQuickColor)
{
  QTest::mouseClick(Swatch("Shape1"), Qt::LeftButton, {}, QPoint(10, 7));
  EXPECT_EQ(Main(), 0x0000FFu);
  QTest::mouseClick(Swatch("Shape5"), Qt::MiddleButton, {}, QPoint(10, 7));
  EXPECT_EQ(Main(), 0xFFFF00u);
}

TEST_F(SwatchesTest, RightClickArmsTheContextMenu)
{
  QTest::mouseClick(Swatch("Shape4"), Qt::RightButton, {}, QPoint(10, 7));
  QMenu* menu = Find<QMenu>("CPopupMenu");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), 0xFF0000u);
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::ColorContextMenu);
  EXPECT_EQ(Main(), 0xD27D3Cu);
  auto* setMain = Find<QAction>("TBXItem40");
  EXPECT_TRUE(setMain->isVisible());
  EXPECT_EQ(menu->defaultAction(), setMain);
  EXPECT_TRUE(setMain->font().bold());
  QStringList entries;
  for (QAction* action : menu->actions())
    entries << action->text();
  EXPECT_EQ(entries, (QStringList{"Set as Main Color", "Copy to Clipboard"}));
  setMain->trigger();
  CloseMenu();
  EXPECT_EQ(Main(), 0xFF0000u);
}

TEST_F(SwatchesTest, MainColorBoxMenuOnlyCopies)
{
  QTest::mouseClick(Swatch("icShow"), Qt::RightButton, {}, QPoint(20, 20));
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  EXPECT_FALSE(Find<QAction>("TBXItem40")->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), 0xD27D3Cu);
  CloseMenu();
  EXPECT_TRUE(Find<QAction>("TBXItem40")->isVisible());
  // The middle button does nothing on the main color box.
  Context->Session().SetMainColor(0x123456);
  Swatch("icShow")->SetColor(0x654321);
  QTest::mouseClick(Swatch("icShow"), Qt::MiddleButton, {}, QPoint(20, 20));
  EXPECT_EQ(Main(), 0x123456u);
}

TEST_F(SwatchesTest, DraggingASwatchCarriesItsColorWithoutSelecting)
{
  std::vector<ColorRef> dragged;
  Window->SetColorDragStarter([&dragged](QWidget*, ColorRef color) { dragged.push_back(color); });
  ColorSwatch* lime = Swatch("Shape3");
  QTest::mousePress(lime, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseMove(lime, QPoint(3 + QApplication::startDragDistance() + 2, 3));
  QTest::mouseRelease(lime, Qt::LeftButton, {}, QPoint(3 + QApplication::startDragDistance() + 2, 3));
  ASSERT_EQ(dragged.size(), 1u);
  EXPECT_EQ(dragged[0], 0x00FF00u);
  EXPECT_EQ(Context->Session().DragColor(), 0x00FF00u);
  EXPECT_EQ(Main(), 0xD27D3Cu);

  // A small wobble below the drag distance is still a click.
  QTest::mousePress(lime, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseMove(lime, QPoint(4, 3));
  QTest::mouseRelease(lime, Qt::LeftButton, {}, QPoint(4, 3));
  EXPECT_EQ(dragged.size(), 1u);
  EXPECT_EQ(Main(), 0x00FF00u);
}

TEST_F(SwatchesTest, MainColorBoxTakesDroppedColors)
{
  ColorSwatch* box = Swatch("icShow");
  // A color from another program arrives as text.
  ASSERT_TRUE(TestDrops::DropText(box, QPoint(10, 10), QStringLiteral("#112233")));
  EXPECT_EQ(Main(), MakeColorRef(0x11, 0x22, 0x33));

  QMimeData other;
  other.setText(QStringLiteral("not a color"));
  EXPECT_FALSE(TestDrops::DragEnters(box, QPoint(10, 10), other));
  EXPECT_EQ(Main(), MakeColorRef(0x11, 0x22, 0x33));
}
} // namespace
