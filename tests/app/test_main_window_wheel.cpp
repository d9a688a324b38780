// The wheel inside the main window: clicks, right clicks, drags, the Lock box and the scheme menu.
#include "color/ui/color_swatch.h"
#include "main_window_fixture.h"
#include "support/color_drop.h"
#include "wheel/scheme_colors.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/wheel_widget.h"
#include "wheel/wheel_renderer.h"

#include <QCheckBox>
#include <QMimeData>
#include <QToolButton>
#include <memory>
#include <vector>

namespace {
// Points of the wheel picture and what lies under them.
constexpr QPoint Segment9{200, 119};   // direction 1.45 degrees, ring
constexpr QPoint Segment1{50, 50};     // direction 135 degrees, ring
constexpr QPoint Quadrant16{125, 100}; // direction 79 degrees, inner disc
constexpr QPoint WhiteDisc{71, 71};    // between the quadrants and the ring
constexpr QPoint OnDivision{200, 121}; // direction 0: the dead zone between segments 9 and 8

class WheelTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
    Wheel = Find<WheelWidget>("PaintBox");
    ASSERT_NE(Wheel, nullptr);
  }

  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Wheel, button, {}, at); }

  /// Press, move past the drag distance, release: what the user does to drag from the wheel.
  void Drag(QPoint from)
  {
    const QPoint to = from + QPoint(QApplication::startDragDistance() + 3, 0);
    QTest::mousePress(Wheel, Qt::LeftButton, {}, from);
    QTest::mouseMove(Wheel, to);
    QTest::mouseRelease(Wheel, Qt::LeftButton, {}, to);
  }

  std::vector<ColorRef>& RecordDrags()
  {
    Window->SetColorDragStarter([this](QWidget* source, ColorRef color) {
      Dragged.push_back(color);
      SourceOfDrag = source;
    });
    return Dragged;
  }

  static QImage Expected(ColorRef color, int scheme)
  {
    QImage picture;
    RenderWheel(picture, ComputeSchemeColors(color), scheme);
    return picture;
  }

  WheelWidget* Wheel = nullptr;
  std::vector<ColorRef> Dragged;
  QWidget* SourceOfDrag = nullptr;
};

TEST_F(WheelTest, SitsInItsSlotAndShowsTheStartColor)
{
  EXPECT_EQ(Wheel->parentWidget(), Find<QWidget>("WheelSlot"));
  EXPECT_EQ(Wheel->geometry(), QRect(0, 0, 242, 239));
  EXPECT_EQ(Find<QWidget>("PaintBox"), Wheel);
  EXPECT_EQ(Wheel->SchemeColors(), ComputeSchemeColors(SessionModel::DefaultMainColor));
  EXPECT_EQ(Wheel->Picture(), Expected(SessionModel::DefaultMainColor, SchemeNone));
  auto* lock = Find<QCheckBox>("cbLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
  EXPECT_FALSE(lock->isChecked());
}

TEST_F(WheelTest, ClickSelectsTheColorUnderThePointerAndRedraws)
{
  const SchemeColorArray start = ComputeSchemeColors(SessionModel::DefaultMainColor);
  // Nothing happens in the white disc or on a division.
  for (const QPoint inert : {WhiteDisc, OnDivision}) {
    Click(inert);
    EXPECT_EQ(Main(), SessionModel::DefaultMainColor) << inert.x() << "," << inert.y();
  }
  Click(Segment9);
  ASSERT_NE(start[8], SessionModel::DefaultMainColor);
  EXPECT_EQ(Main(), start[8]);
  EXPECT_EQ(Find<ColorSwatch>("icShow")->Color(), start[8]);
  // The wheel now turns around the chosen color: it is segment 1.
  EXPECT_EQ(Wheel->SchemeColor(1), start[8]);
  EXPECT_EQ(Wheel->Picture(), Expected(start[8], SchemeNone));
  // So the same point now gives the next step round the wheel.
  Click(Segment9);
  EXPECT_EQ(Main(), ComputeSchemeColors(start[8])[8]);
}

TEST_F(WheelTest, RightClickArmsTheSegmentWhileItsMenuIsOpen)
{
  const ColorRef segment = ComputeSchemeColors(SessionModel::DefaultMainColor)[8];
  Click(Segment9, Qt::RightButton);
  QMenu* menu = Find<QMenu>("CPopupMenu");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(Find<QAction>("TBXItem40")->isVisible());
  EXPECT_EQ(Context->Session().PendingCopyColor(), segment);
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::ColorContextMenu);
  EXPECT_EQ(Main(), SessionModel::DefaultMainColor);
  menu->close();
  QApplication::processEvents();

  // Closed without a choice: the Edit menu's copy copies the main color, not the segment.
  QMenu* edit = Find<QMenu>("mnCopyToClipboard");
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::None);
  TriggerEntry(edit, QStringLiteral("HTML Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));

  // A format chosen in the menu's Copy to Clipboard copies the segment, once.
  Click(Segment9, Qt::RightButton);
  ASSERT_TRUE(menu->isVisible());
  QMenu* copy = Find<QMenu>("CPopupCopyMenu");
  menu->setActiveAction(copy->menuAction());
  ASSERT_TRUE(QTest::qWaitFor([copy] { return copy->isVisible(); }));
  QTest::mouseClick(copy, Qt::LeftButton, {},
                    copy->actionGeometry(Entry(copy, QStringLiteral("HTML Code"))).center());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(ClipboardText(), HtmlCode(segment));
  QApplication::processEvents();
  TriggerEntry(edit, QStringLiteral("HTML Code"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("#3C7DD2"));
}

TEST_F(WheelTest, RightClickSetAsMainColorTakesTheQuadrant)
{
  const ColorRef quadrant = ComputeSchemeColors(SessionModel::DefaultMainColor)[15];
  Click(Quadrant16, Qt::RightButton);
  ASSERT_TRUE(Find<QMenu>("CPopupMenu")->isVisible());
  Find<QAction>("TBXItem40")->trigger();
  Find<QMenu>("CPopupMenu")->close();
  EXPECT_EQ(Main(), quadrant);
}

TEST_F(WheelTest, RightClickOutsideTheColorsOpensNothing)
{
  Context->Session().ArmCopy(0, CopySource::None);
  for (const QPoint inert : {WhiteDisc, OnDivision, QPoint(5, 230)}) {
    Click(inert, Qt::RightButton);
    EXPECT_FALSE(Find<QMenu>("CPopupMenu")->isVisible()) << inert.x() << "," << inert.y();
    EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::None);
  }
}

TEST_F(WheelTest, LockedWheelLetsSuccessiveClicksPickFromTheFrozenPicture)
{
  const SchemeColorArray frozen = ComputeSchemeColors(SessionModel::DefaultMainColor);
  auto* lock = Find<QCheckBox>("cbLock");
  QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(8, lock->height() / 2));
  ASSERT_TRUE(lock->isChecked());
  const QImage picture = Wheel->Picture();

  Click(Segment9);
  EXPECT_EQ(Main(), frozen[8]);
  Click(Segment9);
  EXPECT_EQ(Main(), frozen[8]);
  Click(Segment1);
  EXPECT_EQ(Main(), frozen[0]);
  Click(Quadrant16);
  EXPECT_EQ(Main(), frozen[15]);
  EXPECT_EQ(Wheel->Picture(), picture);
  EXPECT_EQ(Wheel->SchemeColors(), frozen);

  // Clearing the box does not redraw by itself; the next color change does.
  QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(8, lock->height() / 2));
  ASSERT_FALSE(lock->isChecked());
  EXPECT_EQ(Wheel->Picture(), picture);
  Context->Session().SetMainColor(0x123456);
  EXPECT_EQ(Wheel->Picture(), Expected(0x123456, SchemeNone));
}

TEST_F(WheelTest, DragCarriesTheSegmentWithoutSelecting)
{
  RecordDrags();
  const ColorRef segment = ComputeSchemeColors(SessionModel::DefaultMainColor)[8];
  Drag(Segment9);
  ASSERT_EQ(Dragged, std::vector<ColorRef>{segment});
  EXPECT_EQ(SourceOfDrag, Wheel);
  EXPECT_EQ(Context->Session().DragColor(), segment);
  EXPECT_EQ(Main(), SessionModel::DefaultMainColor);

  // A drag begun on a division starts nothing.
  Drag(OnDivision);
  EXPECT_EQ(Dragged.size(), 1u);

  // What the drag carries, dropped on the main color box, becomes the main color.
  ColorSwatch* box = Find<ColorSwatch>("icShow");
  ASSERT_TRUE(TestDrops::DropColor(box, QPoint(10, 10), Dragged.back()));
  EXPECT_EQ(Main(), segment);
}

TEST_F(WheelTest, DragFromTheWhiteDiscCarriesTheWindowsLastDragColor)
{
  RecordDrags();
  // A swatch drag sets DragColor...
  ColorSwatch* lime = Find<ColorSwatch>("Shape3");
  QTest::mousePress(lime, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseMove(lime, QPoint(3 + QApplication::startDragDistance() + 2, 3));
  QTest::mouseRelease(lime, Qt::LeftButton, {}, QPoint(3 + QApplication::startDragDistance() + 2, 3));
  Drag(WhiteDisc);
  EXPECT_EQ(Dragged, (std::vector<ColorRef>{0x00FF00, 0x00FF00}));

  // ...and so does a drag from any other source of the program, through the session.
  Context->Session().SetDragColor(0x445566);
  Drag(WhiteDisc);
  ASSERT_EQ(Dragged.size(), 3u);
  EXPECT_EQ(Dragged.back(), 0x445566u);
  EXPECT_EQ(Main(), SessionModel::DefaultMainColor);
}

TEST_F(WheelTest, SchemeMenuRedrawsUnlessLocked)
{
  auto* schemes = Find<ColorSchemesMenu>("mnColorSchemes");
  ASSERT_NE(schemes, nullptr);
  EXPECT_EQ(Find<QToolButton>("ColorSchemesButton")->menu(), schemes);
  EXPECT_EQ(schemes->title(), QStringLiteral("Color Schemes"));

  Context->Session().SetMainColor(MakeColorRef(200, 100, 50));
  schemes->SchemeAction(SchemeComplementary)->trigger();
  EXPECT_EQ(Wheel->SchemeKind(), SchemeComplementary);
  EXPECT_EQ(Wheel->Picture(), Expected(MakeColorRef(200, 100, 50), SchemeComplementary));
  EXPECT_NE(Wheel->Picture(), Expected(MakeColorRef(200, 100, 50), SchemeNone));

  // Locked: the choice is kept and shows at the first redraw after the box is cleared.
  auto* lock = Find<QCheckBox>("cbLock");
  lock->setChecked(true);
  const QImage frozen = Wheel->Picture();
  schemes->SchemeAction(SchemeTriadic)->trigger();
  EXPECT_TRUE(schemes->SchemeAction(SchemeTriadic)->isChecked());
  EXPECT_EQ(Wheel->Picture(), frozen);
  lock->setChecked(false);
  Context->Session().SetMainColor(Main());
  EXPECT_EQ(Wheel->Picture(), Expected(MakeColorRef(200, 100, 50), SchemeTriadic));
}
} // namespace
