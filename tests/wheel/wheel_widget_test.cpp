/*
 * Tests WheelWidget by sending synthetic Qt mouse events to a widget drawn for red. QSignalSpy
 * catches the emitted signals, and DragRequested payloads are collected in a vector. WheelHitTest
 * from the geometry header decides which scheme index a pixel should yield, so the expected color
 * is the SchemeColor of that index. Further tests cover the lock box and scheme choice, which
 * decide whether a new DrawWheel or ChooseScheme changes the picture and the colors.
 */
#include "wheel/palettes.h"
#include "wheel/scheme_colors.h"
#include "wheel/ui/wheel_widget.h"
#include "wheel/wheel_geometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pure primaries; after drawing for red, segment 1 reads Red and segment 9 reads Lime.
const ColorRef Red = MakeColorRef(255, 0, 0);
const ColorRef Lime = MakeColorRef(0, 255, 0);
const ColorRef Blue = MakeColorRef(0, 0, 255);

// sendEvent delivers the event synchronously, so the widget has handled it before the next
// statement runs. The global position comes from mapToGlobal, which the context menu test compares
// against.
void Send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
  QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Press(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
  // For a press, the triggering button is also the only button held.
  Send(widget, QEvent::MouseButtonPress, pos, button, button);
}

void MoveHeld(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
  // A move has no triggering button, only the held set, which is how a drag in progress is
  // expressed.
  Send(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void Release(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
  // After a release no button remains held.
  Send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

class WheelWidgetTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Each DragRequested payload is appended to Dragged in order. An empty optional is kept as
    // such, so tests can compare entries directly with std::nullopt or a color.
    QObject::connect(&Wheel, &WheelWidget::DragRequested,
                     [this](std::optional<ColorRef> color) { Dragged.push_back(color); });
    // Every test starts from the same red wheel and scheme colors; tests that need another base
    // call DrawWheel or ChooseScheme again.
    Wheel.DrawWheel(Red);
    Wheel.show();
  }

  /// A press at `from` and a move far enough for a drag, then the release.
  void DragFrom(QPoint from)
  {
    Press(&Wheel, from);
    // The move goes startDragDistance()+2 pixels along x, for example 12 when the distance is 10.
    // That exceeds the threshold, so the widget treats the gesture as a drag rather than a click.
    MoveHeld(&Wheel, from + QPoint(QApplication::startDragDistance() + 2, 0));
    Release(&Wheel, from + QPoint(QApplication::startDragDistance() + 2, 0));
  }

  WheelWidget Wheel;
  std::vector<std::optional<ColorRef>> Dragged;
};

TEST_F(WheelWidgetTest, LooksAsDesigned)
{
  EXPECT_EQ(Wheel.objectName(), QStringLiteral("PaintBox"));
  EXPECT_EQ(Wheel.size(), QSize(242, 239));
  auto* lock = Wheel.findChild<QCheckBox*>(QStringLiteral("cbLock"));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
  EXPECT_TRUE(lock->font().bold());
  EXPECT_FALSE(lock->isChecked());
  // The lock box sits in a 56x20 parent panel at the widget's top-left corner.
  EXPECT_EQ(lock->parentWidget()->geometry(), QRect(0, 0, 56, 20));
  EXPECT_EQ(Wheel.SchemeKind(), 0);
  EXPECT_EQ(Wheel.Picture().size(), QSize(242, 239));
  // What is shown is the picture, pixel for pixel.
  const QImage shown = Wheel.grab(QRect(100, 100, 100, 100)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, Wheel.Picture().copy(100, 100, 100, 100).convertToFormat(QImage::Format_RGB32));
}

TEST(WheelWidgetStart, SchemeColorsAreBlackBeforeTheFirstDrawing)
{
  WheelWidget wheel;
  // Before any DrawWheel, indices 1 to 16 and the out-of-range 0 and 17 all read 0, and the
  // picture is still null.
  for (int index = 1; index <= 16; ++index)
    EXPECT_EQ(wheel.SchemeColor(index), 0u);
  EXPECT_EQ(wheel.SchemeColor(0), 0u);
  EXPECT_EQ(wheel.SchemeColor(17), 0u);
  EXPECT_TRUE(wheel.Picture().isNull());
}

TEST_F(WheelWidgetTest, LeftClickOnAColorReportsIt)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  QTest::mouseClick(&Wheel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  QTest::mouseClick(&Wheel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 119));
  QTest::mouseClick(&Wheel, Qt::LeftButton, Qt::NoModifier, QPoint(125, 100));
  ASSERT_EQ(clicked.count(), 3);
  EXPECT_EQ(clicked.at(0).at(0).value<ColorRef>(), Red);  // segment 1
  EXPECT_EQ(clicked.at(1).at(0).value<ColorRef>(), Lime); // segment 9
  // (125,100) hits index 16, so the clicked color must equal whatever SchemeColor(16) currently
  // holds. WheelMousePos keeps the last click position.
  EXPECT_EQ(clicked.at(2).at(0).value<ColorRef>(), Wheel.SchemeColor(16));
  EXPECT_EQ(Wheel.WheelMousePos(), QPoint(125, 100));
  EXPECT_TRUE(Dragged.empty());
}

TEST_F(WheelWidgetTest, ClicksOnDivisionsTheDiscAndTheLockDoNothing)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  QSignalSpy menu(&Wheel, &WheelWidget::ContextMenuRequested);
  // Both buttons are clicked at each point. None of the points may emit a selection or a menu
  // request.
  for (const QPoint p : {QPoint(71, 71), QPoint(200, 121), QPoint(200, 123), QPoint(121, 100),
                         QPoint(121, 121), QPoint(2, 230), QPoint(241, 238)}) {
    QTest::mouseClick(&Wheel, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseClick(&Wheel, Qt::RightButton, Qt::NoModifier, p);
  }
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(menu.count(), 0);
}

TEST_F(WheelWidgetTest, RightClickOnAColorAsksForItsMenu)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  QSignalSpy menu(&Wheel, &WheelWidget::ContextMenuRequested);
  QTest::mouseClick(&Wheel, Qt::RightButton, Qt::NoModifier, QPoint(200, 119));
  ASSERT_EQ(menu.count(), 1);
  EXPECT_EQ(menu.at(0).at(0).value<ColorRef>(), Lime);
  // The menu point is reported in global coordinates, so a receiver can open a popup there without
  // mapping it again.
  EXPECT_EQ(menu.at(0).at(1).toPoint(), Wheel.mapToGlobal(QPoint(200, 119)));
  EXPECT_EQ(clicked.count(), 0); // a right click never selects
  // The middle button arms the color for the next copy and opens nothing.
  QSignalSpy armed(&Wheel, &WheelWidget::CopyArmRequested);
  QTest::mouseClick(&Wheel, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 119));
  EXPECT_EQ(menu.count(), 1);
  EXPECT_EQ(clicked.count(), 0);
  ASSERT_EQ(armed.count(), 1);
  EXPECT_EQ(armed.at(0).at(0).value<ColorRef>(), Lime);
  QTest::mouseClick(&Wheel, Qt::MiddleButton, Qt::NoModifier, QPoint(121, 121));
  EXPECT_EQ(armed.count(), 1); // the white disc arms nothing
}

TEST_F(WheelWidgetTest, ClickTakesTheSegmentUnderThePressNotTheRelease)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  // Segment 9 lies just above the horizontal through the centre, segment 8 just below it; the release
  // lands a pixel across the division, within the drag distance.
  ASSERT_TRUE(WheelHitTest(200, 119).IsIndex());
  ASSERT_TRUE(WheelHitTest(200, 124).IsIndex());
  ASSERT_NE(WheelHitTest(200, 119).Index, WheelHitTest(200, 124).Index);
  Press(&Wheel, QPoint(200, 119));
  Release(&Wheel, QPoint(200, 124));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).value<ColorRef>(), Lime);
}

TEST_F(WheelWidgetTest, DragCarriesTheColorUnderThePressAndNeverSelects)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  DragFrom(QPoint(200, 119));
  ASSERT_EQ(Dragged.size(), 1u);
  EXPECT_EQ(Dragged[0], Lime);
  EXPECT_EQ(clicked.count(), 0);

  // A small wobble below the drag distance is still a click.
  Press(&Wheel, QPoint(50, 50));
  MoveHeld(&Wheel, QPoint(51, 50));
  Release(&Wheel, QPoint(51, 50));
  EXPECT_EQ(Dragged.size(), 1u);
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(WheelWidgetTest, DragFromOutsideTheRingsAsksForNoParticularColor)
{
  // Which color such a drag carries (the program's last drag) is the window's to decide.
  DragFrom(QPoint(71, 71));
  DragFrom(QPoint(50, 50));
  ASSERT_EQ(Dragged.size(), 2u);
  // The press at (71,71) hits no index, so the request carries an empty optional, while (50,50)
  // carries segment 1's Red.
  EXPECT_EQ(Dragged[0], std::nullopt);
  EXPECT_EQ(Dragged[1], Red);
}

TEST_F(WheelWidgetTest, PressInADeadZoneStartsNoDragAndSelectsNothing)
{
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  DragFrom(QPoint(200, 121));
  EXPECT_TRUE(Dragged.empty());
  EXPECT_EQ(clicked.count(), 0);
  // Even a release that lands back on a color selects nothing: the press is spent.
  Press(&Wheel, QPoint(200, 121));
  MoveHeld(&Wheel, QPoint(200, 140));
  Release(&Wheel, QPoint(200, 119));
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(WheelWidgetTest, LockKeepsPictureAndColorsUntilCleared)
{
  const SchemeColorArray redColors = Wheel.SchemeColors();
  const QImage redPicture = Wheel.Picture().copy();
  QCheckBox* lock = Wheel.LockBox();
  // Clicking the box itself, rather than calling setChecked, exercises the same path a user takes.
  QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, QPoint(8, lock->height() / 2));
  ASSERT_TRUE(lock->isChecked());
  ASSERT_TRUE(Wheel.IsLocked());

  Wheel.DrawWheel(Blue);
  Wheel.ChooseScheme(SchemeTriadic, Blue);
  // While locked, DrawWheel and ChooseScheme leave the colors and the picture alone, though the
  // scheme kind is still stored.
  EXPECT_EQ(Wheel.SchemeColors(), redColors);
  EXPECT_EQ(Wheel.Picture(), redPicture);
  EXPECT_EQ(Wheel.SchemeKind(), SchemeTriadic); // the choice is kept for the next drawing

  // Clicks pick from the frozen wheel.
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  QTest::mouseClick(&Wheel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).value<ColorRef>(), Red);

  // Unchecking is done programmatically here, and the picture stays frozen until the next
  // DrawWheel.
  lock->setChecked(false);
  EXPECT_EQ(Wheel.Picture(), redPicture); // clearing the box does not redraw by itself
  Wheel.DrawWheel(Blue);
  EXPECT_EQ(Wheel.SchemeColor(1), Blue);
  // After unlocking, DrawWheel recomputes every scheme color from Blue, so the result equals
  // ComputeSchemeColors(Blue).
  EXPECT_EQ(Wheel.SchemeColors(), ComputeSchemeColors(Blue));
  EXPECT_NE(Wheel.Picture(), redPicture);
}

TEST_F(WheelWidgetTest, ChoosingASchemeRedrawsWithIt)
{
  const QImage plain = Wheel.Picture().copy();
  Wheel.ChooseScheme(SchemeComplementary, Red);
  EXPECT_EQ(Wheel.SchemeKind(), SchemeComplementary);
  EXPECT_NE(Wheel.Picture(), plain);
  // With the complementary scheme drawn for red, the pixel at (170,170) is expected to be black.
  EXPECT_EQ(Wheel.Picture().pixel(170, 170), qRgb(0, 0, 0));
  // Unknown kind 123 falls back to SchemeNone, and the picture then equals the plain one exactly.
  Wheel.ChooseScheme(123, Red);
  EXPECT_EQ(Wheel.SchemeKind(), SchemeNone);
  EXPECT_EQ(Wheel.Picture(), plain);
}

TEST_F(WheelWidgetTest, ClicksAtEveryPixelNeverMisbehave)
{
  // Every pixel of the widget and a margin around it: a left click yields exactly the hit test's color,
  // a right click its menu, anything else nothing.
  QSignalSpy clicked(&Wheel, &WheelWidget::ColorClicked);
  QSignalSpy menu(&Wheel, &WheelWidget::ContextMenuRequested);
  int expectedClicks = 0;
  // The ranges cover the 242x239 widget plus a three-pixel margin on every side: x from -3 to 244,
  // y from -3 to 241.
  for (int y = -3; y < 242; y += 1) {
    for (int x = -3; x < 245; x += 1) {
      const QPoint p(x, y);
      Press(&Wheel, p);
      Release(&Wheel, p);
      // A right press and release follows each left click at the same pixel, so both counts
      // advance together on index pixels.
      Press(&Wheel, p, Qt::RightButton);
      Release(&Wheel, p, Qt::RightButton);
      const WheelHit hit = WheelHitTest(x, y);
      if (hit.IsIndex()) {
        ++expectedClicks;
        ASSERT_EQ(clicked.count(), expectedClicks) << x << "," << y;
        ASSERT_EQ(clicked.last().at(0).value<ColorRef>(), Wheel.SchemeColor(hit.Index)) << x << "," << y;
        // Only index pixels get a color check. The count checks below also confirm that every
        // other pixel emits neither signal.
        ASSERT_EQ(menu.last().at(0).value<ColorRef>(), Wheel.SchemeColor(hit.Index)) << x << "," << y;
      }
      ASSERT_EQ(clicked.count(), expectedClicks) << x << "," << y;
      ASSERT_EQ(menu.count(), expectedClicks) << x << "," << y;
    }
  }
  // Press and release at the same point never move the pointer, so no drag may start anywhere.
  EXPECT_TRUE(Dragged.empty());
}

} // namespace
