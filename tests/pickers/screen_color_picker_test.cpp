#include "color/conversions.h"
#include "picker_test_support.h"
#include "pickers/magnifier.h"
#include "pickers/ui/picker_panel.h"
#include "pickers/ui/picker_surface.h"
#include "pickers/ui/screen_color_picker.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const ColorRef MainColor = MakeColorRef(60, 125, 210);

/// A photograph in which every device pixel has its own color: red and green from x, blue from y, so
/// each pixel can be traced back.
QRgb PixelColor(int x, int y)
{
  return qRgb(x & 0xFF, (x >> 8) * 16 + 1, y & 0xFF);
}

ColorRef PixelColorRef(int x, int y)
{
  const QRgb color = PixelColor(x, y);
  return MakeColorRef(qRed(color), qGreen(color), qBlue(color));
}

ScreenPhotograph MakePhotograph(QRect geometry, double ratio)
{
  ScreenPhotograph photograph;
  photograph.Geometry = geometry;
  photograph.DevicePixelRatio = ratio;
  photograph.Picture =
      QImage(int(geometry.width() * ratio), int(geometry.height() * ratio), QImage::Format_RGB32);
  for (int y = 0; y < photograph.Picture.height(); ++y)
    for (int x = 0; x < photograph.Picture.width(); ++x)
      photograph.Picture.setPixel(x, y, PixelColor(x, y));
  photograph.Picture.setDevicePixelRatio(ratio);
  return photograph;
}

QRect ScreenRect()
{
  return QGuiApplication::primaryScreen()->geometry();
}

/// A desktop that is asked and never answers: it only counts the questions.
class SilentDesktop : public DesktopPicker
{
public:
  void Begin() override { ++Asked; }
  void Abandon() override { ++Abandoned; }
  int Asked = 0;
  int Abandoned = 0;
};

class ScreenColorPickerTest : public ::testing::Test
{
protected:
  void Create(std::vector<ScreenPhotograph> photographs)
  {
    auto grabber = std::make_unique<FixedScreenGrabber>(std::move(photographs));
    Grabber = grabber.get();
    Picker = std::make_unique<TGColor>(std::move(grabber));
    Picked = std::make_unique<QSignalSpy>(Picker.get(), &TGColor::ColorPicked);
    Ended = std::make_unique<QSignalSpy>(Picker.get(), &TGColor::Finished);
    MainWindow.setWindowTitle(QStringLiteral("Main window"));
    MainWindow.resize(200, 100);
    MainWindow.show();
  }

  /// Starts the picker and waits until its surfaces cover the screens.
  void StartAndWait()
  {
    Picker->Start(&MainWindow, MainColor);
    EXPECT_FALSE(MainWindow.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] {
      const auto surfaces = Picker->Surfaces();
      return !surfaces.empty() && surfaces.front()->isVisible();
    }));
  }

  PickerSurface* Surface(size_t index = 0) { return Picker->Surfaces().at(index); }

  QWidget MainWindow;
  FixedScreenGrabber* Grabber = nullptr;
  std::unique_ptr<TGColor> Picker;
  std::unique_ptr<QSignalSpy> Picked;
  std::unique_ptr<QSignalSpy> Ended;
};

TEST_F(ScreenColorPickerTest, PointerMovesUpdateThePanel)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  EXPECT_EQ(Grabber->Calls(), 1);
  PickerSurface* surface = Surface();
  EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);
  PickerPanel* panel = Picker->Panel();
  EXPECT_EQ(panel->parentWidget(), surface);
  EXPECT_EQ(panel->size(), QSize(112, 76));

  MoveTo(surface, QPointF(30, 40));
  EXPECT_EQ(panel->CurrentColor(), PixelColorRef(30, 40));
  EXPECT_EQ(panel->LabelText(), PixelLabelText(PixelColorRef(30, 40)));
  EXPECT_EQ(panel->OldColor(), MainColor);
  const QImage& magnified = panel->Magnified();
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(magnified.pixel(MagnifierCellRect(row, column).topLeft()), PixelColor(28 + column, 38 + row));
  EXPECT_EQ(magnified.pixel(37, 24), MagnifierCrossColor);
  EXPECT_EQ(magnified.pixel(37, 27), PixelColor(30, 40));

  // The old color stays the main color of the start, whatever the pointer does.
  MoveTo(surface, QPointF(300, 200));
  EXPECT_EQ(panel->OldColor(), MainColor);
  EXPECT_EQ(Picked->count(), 0);
}

TEST_F(ScreenColorPickerTest, PanelTakesTheCornerAwayFromThePointer)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  const int width = ScreenRect().width();
  struct Case
  {
    QPointF Pointer;
    QPoint Corner;
  };
  const Case cases[] = {{{width - 151.0, 0}, {width - 112, 0}},
                        {{width - 149.0, 119}, {0, 0}},
                        {{width - 149.0, 120}, {width - 112, 0}}};
  for (const Case& test : cases) {
    MoveTo(Surface(), test.Pointer);
    EXPECT_EQ(Picker->Panel()->pos(), test.Corner) << test.Pointer.x() << "," << test.Pointer.y();
  }
}

TEST_F(ScreenColorPickerTest, ClickPicksThePixelAndBringsTheWindowBack)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  MoveTo(Surface(), QPointF(5, 5));
  ClickAt(Surface(), QPointF(123, 45));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(123, 45));
  EXPECT_EQ(Ended->count(), 1);
  EXPECT_TRUE(MainWindow.isVisible());
  EXPECT_FALSE(Picker->IsRunning());
  EXPECT_TRUE(Picker->Surfaces().empty());
}

TEST_F(ScreenColorPickerTest, EscapeLeavesWithoutAColor)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  MoveTo(Surface(), QPointF(50, 60));
  QTest::keyClick(Surface(), Qt::Key_A); // other keys are ignored
  EXPECT_TRUE(Picker->IsRunning());
  QTest::keyClick(Surface(), Qt::Key_Escape);
  EXPECT_EQ(Picked->count(), 0);
  EXPECT_EQ(Ended->count(), 1);
  EXPECT_TRUE(MainWindow.isVisible());

  // The next start takes a new photograph and works again.
  StartAndWait();
  EXPECT_EQ(Grabber->Calls(), 2);
  ClickAt(Surface(), QPointF(7, 8));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(7, 8));
}

TEST_F(ScreenColorPickerTest, StartedWhileTheWindowIsHiddenStillShowsItAfterwards)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  MainWindow.hide();
  Picker->Start(&MainWindow, MainColor);
  ASSERT_TRUE(Picker->IsRunning());
  ASSERT_FALSE(Picker->Surfaces().empty());
  QTest::keyClick(Surface(), Qt::Key_Escape);
  EXPECT_TRUE(MainWindow.isVisible());
}

// A minimized window is not on the screen: there is nothing to wait for, the photograph is taken at
// once, and the end of the pick still brings the window back.
TEST_F(ScreenColorPickerTest, AMinimizedWindowIsNotWaitedFor)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  MainWindow.showMinimized();
  ASSERT_TRUE(MainWindow.isMinimized());
  ASSERT_TRUE(Picker->Start(&MainWindow, MainColor));
  EXPECT_EQ(Grabber->Calls(), 1);
  ASSERT_FALSE(Picker->Surfaces().empty());
  EXPECT_TRUE(Surface()->isVisible());
  EXPECT_FALSE(MainWindow.isVisible());
  QTest::keyClick(Surface(), Qt::Key_Escape);
  EXPECT_TRUE(MainWindow.isVisible());
}

TEST_F(ScreenColorPickerTest, KeyboardMovesByOnePixelAndPicks)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  MoveTo(Surface(), QPointF(20, 30));
  QTest::keyClick(Surface(), Qt::Key_Right);
  QTest::keyClick(Surface(), Qt::Key_Down);
  EXPECT_EQ(Picker->Panel()->CurrentColor(), PixelColorRef(21, 31));
  QTest::keyClick(Surface(), Qt::Key_Return);
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(21, 31));
}

TEST_F(ScreenColorPickerTest, ScaledScreenPicksDevicePixels)
{
  // A screen at twice the density: the photograph has two device pixels per logical pixel each way.
  Create({MakePhotograph(ScreenRect(), 2.0)});
  StartAndWait();
  MoveTo(Surface(), QPointF(10.5, 20.0));
  EXPECT_EQ(Picker->LastPixel(), QPoint(21, 40));
  EXPECT_EQ(Picker->Panel()->CurrentColor(), PixelColorRef(21, 40));
  // The magnifier's neighbours are device pixels too, one apart.
  EXPECT_EQ(Picker->Panel()->Magnified().pixel(MagnifierCellRect(2, 1).topLeft()), PixelColor(20, 40));
  EXPECT_EQ(Picker->Panel()->Magnified().pixel(MagnifierCellRect(2, 3).topLeft()), PixelColor(22, 40));
  ClickAt(Surface(), QPointF(100.0, 50.5));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(200, 101));
}

TEST_F(ScreenColorPickerTest, ArrowKeysReachTheDevicePixelsBetweenPointerPositions)
{
  Create({MakePhotograph(ScreenRect(), 2.0)});
  StartAndWait();
  MoveTo(Surface(), QPointF(10, 20));
  EXPECT_EQ(Picker->LastPixel(), QPoint(20, 40));
  QTest::keyClick(Surface(), Qt::Key_Right);
  QTest::keyClick(Surface(), Qt::Key_Down);
  EXPECT_EQ(Picker->LastPixel(), QPoint(21, 41));
  EXPECT_EQ(Picker->Panel()->CurrentColor(), PixelColorRef(21, 41));
  // The pointer's own report of the logical pixel that holds it keeps the finer pixel, and so does a
  // click there.
  MoveTo(Surface(), QPointF(10, 20));
  EXPECT_EQ(Picker->LastPixel(), QPoint(21, 41));
  QTest::keyClick(Surface(), Qt::Key_Right);
  EXPECT_EQ(Picker->LastPixel(), QPoint(22, 41));
  MoveTo(Surface(), QPointF(11, 20));
  EXPECT_EQ(Picker->LastPixel(), QPoint(22, 41));
  ClickAt(Surface(), QPointF(11, 20));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(22, 41));
}

TEST_F(ScreenColorPickerTest, OnePhotographPerScreen)
{
  const QRect first = ScreenRect();
  const QRect second(first.right() + 1, 0, 640, 480);
  ScreenPhotograph right = MakePhotograph(second, 1.0);
  right.Picture.fill(qRgb(9, 99, 199));
  Create({MakePhotograph(first, 1.0), right});
  StartAndWait();
  ASSERT_EQ(Picker->Surfaces().size(), 2u);
  EXPECT_EQ(Surface(1)->Photograph().Geometry, second);

  // The panel follows the pointer to the screen it is on and takes that screen's corner.
  MoveTo(Surface(1), QPointF(600, 10));
  EXPECT_EQ(Picker->Panel()->parentWidget(), Surface(1));
  EXPECT_EQ(Picker->Panel()->pos(), QPoint(0, 0));
  EXPECT_EQ(Picker->Panel()->CurrentColor(), MakeColorRef(9, 99, 199));
  MoveTo(Surface(0), QPointF(10, 10));
  EXPECT_EQ(Picker->Panel()->parentWidget(), Surface(0));
  ClickAt(Surface(1), QPointF(3, 3));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), MakeColorRef(9, 99, 199));
}

TEST_F(ScreenColorPickerTest, NoPhotographMeansNoPickerAndTheWindowReturns)
{
  Create({});
  Picker->Start(&MainWindow, MainColor);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 1; }));
  EXPECT_EQ(Picked->count(), 0);
  EXPECT_TRUE(MainWindow.isVisible());
  EXPECT_FALSE(Picker->IsRunning());
  // The user is told why nothing happened.
  auto* message = MainWindow.findChild<QMessageBox*>(QStringLiteral("ScreenUnavailable"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->windowTitle(), QStringLiteral("Screen Color Picker"));
  // The desktop's own words may be part of it: shown as they are.
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  message->close();
}

TEST_F(ScreenColorPickerTest, ASecondStartWhileRunningIsIgnored)
{
  Create({MakePhotograph(ScreenRect(), 1.0)});
  StartAndWait();
  Picker->Start(&MainWindow, MakeColorRef(1, 1, 1));
  EXPECT_EQ(Grabber->Calls(), 1);
  EXPECT_EQ(Picker->Panel()->OldColor(), MainColor);
  QTest::keyClick(Surface(), Qt::Key_Escape);
  EXPECT_EQ(Ended->count(), 1);
}

TEST_F(ScreenColorPickerTest, ABlackScreenIsAPictureOnX11AndARefusalOnWayland)
{
  ScreenPhotograph black = MakePhotograph(ScreenRect(), 1.0);
  black.Picture.fill(Qt::black);
  for (const bool wayland : {false, true}) {
    SCOPED_TRACE(wayland ? "Wayland" : "X11");
    Create({black});
    auto desktop = std::make_unique<SilentDesktop>();
    SilentDesktop* asked = desktop.get();
    Picker->SetDesktopPicker(std::move(desktop));
    Picker->SetWaylandSession(wayland);
    Picker->Start(&MainWindow, MainColor);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grabber->Calls() == 1; }));
    if (wayland) {
      // Only the desktop can help: it is asked, and nothing of the picker shows meanwhile.
      EXPECT_EQ(asked->Asked, 1);
      EXPECT_TRUE(Picker->IsAskingDesktop());
      EXPECT_TRUE(Picker->Surfaces().empty());
      EXPECT_FALSE(MainWindow.isVisible());
      Picker.reset();
      continue;
    }
    // The black screen is shown and picked from like any other.
    EXPECT_EQ(asked->Asked, 0);
    ASSERT_EQ(Picker->Surfaces().size(), 1u);
    EXPECT_TRUE(Surface()->isVisible());
    ClickAt(Surface(), QPointF(40, 30));
    ASSERT_EQ(Picked->count(), 1);
    EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), ColorRef(0));
    EXPECT_TRUE(MainWindow.isVisible());
    EXPECT_EQ(MainWindow.findChild<QMessageBox*>(QStringLiteral("ScreenUnavailable")), nullptr);
    Picker.reset();
  }
}

TEST_F(ScreenColorPickerTest, ASurfaceClosedFromOutsideEndsThePickerAsEscDoes)
{
  // Alt+F4 or a close from the task bar closes the surface; a minimize hides it. Each ends the picker
  // without a color, brings the window back, and the picker starts again afterwards.
  const struct
  {
    const char* How;
    void (*Close)(QWidget*);
  } closes[] = {
      {"closed", [](QWidget* surface) { surface->close(); }},
      {"hidden", [](QWidget* surface) { surface->hide(); }},
      {"minimized", [](QWidget* surface) { surface->setWindowState(Qt::WindowMinimized); }},
  };
  Create({MakePhotograph(ScreenRect(), 1.0)});
  int starts = 0;
  for (const auto& close : closes) {
    SCOPED_TRACE(close.How);
    StartAndWait();
    ++starts;
    close.Close(Surface());
    EXPECT_EQ(Ended->count(), starts);
    EXPECT_EQ(Picked->count(), 0);
    EXPECT_FALSE(Picker->IsRunning());
    EXPECT_TRUE(Picker->Surfaces().empty());
    EXPECT_TRUE(MainWindow.isVisible());
  }
  StartAndWait();
  EXPECT_EQ(Grabber->Calls(), starts + 1);
  EXPECT_FALSE(Surface()->isMinimized());
  ClickAt(Surface(), QPointF(9, 10));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), PixelColorRef(9, 10));
  EXPECT_TRUE(MainWindow.isVisible());
}

TEST_F(ScreenColorPickerTest, AnOpenModalDialogKeepsThePickerFromStarting)
{
  // A modal dialog would take every click on the photograph: the picker does not start over it, and the
  // dialog stays, brought to the front.
  Create({MakePhotograph(ScreenRect(), 1.0)});
  for (const bool windowModal : {false, true}) {
    SCOPED_TRACE(windowModal ? "window modal" : "application modal");
    QMessageBox dialog(QMessageBox::Question, QStringLiteral("Options"), QStringLiteral("Keep?"),
                       QMessageBox::Yes | QMessageBox::No, windowModal ? &MainWindow : nullptr);
    dialog.setWindowModality(windowModal ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_FALSE(Picker->Start(&MainWindow, MainColor));
    QApplication::processEvents();
    EXPECT_FALSE(Picker->IsRunning());
    EXPECT_EQ(Grabber->Calls(), 0);
    EXPECT_TRUE(Picker->Surfaces().empty());
    EXPECT_TRUE(MainWindow.isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Ended->count(), 0);
  }
  // Once the dialog is answered the picker starts as ever.
  StartAndWait();
  EXPECT_EQ(Grabber->Calls(), 1);
  QTest::keyClick(Surface(), Qt::Key_Escape);
  EXPECT_EQ(Ended->count(), 1);
  EXPECT_TRUE(MainWindow.isVisible());
}

} // namespace
