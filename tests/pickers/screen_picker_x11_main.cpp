// The screen picker on a real X server with the real screen grabber. The program shows a window of known
// colors and a stand-in for the main window, starts the picker, prints "READY x y" with the X screen
// position (device pixels) that the driving script should point at, and checks what comes back:
//   screen_picker_x11 click   the script clicks at x y: the picked color must be that pixel's, the
//                             magnifier must show its neighbours one device pixel apart
//   screen_picker_x11 oddclick as click, on the odd device column next to it: on a scaled screen Qt
//                             reports the pointer in whole logical pixels, so the picker must find the
//                             device pixel itself
//   screen_picker_x11 keys    the script presses Right and Return there: the pixel one device pixel to
//                             the right is picked (on a scaled screen the pointer only reports logical
//                             pixels; the arrow keys reach the device pixels between them)
//   screen_picker_x11 escape  the script presses Esc: no color
//   screen_picker_x11 altf4   the script presses Alt+F4 (a window manager's close): no color
//   screen_picker_x11 black   on an X server whose screen is all black (Xvfb -br) with nothing else
//                             shown: the black screen is a picture, the script clicks and black is
//                             picked (a copy taken for a refusal would end the picker without a color)
//   screen_picker_x11 wm      with a window manager running: the picker's surface must be drawn by the
//                             server directly (not put into a frame of the manager's, which would delay
//                             it), and the script presses Right and Return as in "keys": the keyboard
//                             reaches the picker all the same
// In every mode the hidden window must be back. The point lies on stripes one device pixel wide, so a
// pick that is off by one device pixel shows. Exit 0 when everything held, 1 when a check failed and 2
// when nothing happened in time.
#include "color/color_types.h"
#include "pickers/desktop_picture.h"
#include "pickers/magnifier.h"
#include "pickers/ui/picker_panel.h"
#include "pickers/ui/picker_surface.h"
#include "pickers/ui/screen_color_picker.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Stripes one device pixel wide, so a pick that is off by one device pixel shows.
constexpr QRgb EvenStripe = 0xFFC01020;
constexpr QRgb OddStripe = 0xFF20C040;
constexpr QRgb Solid = 0xFF3C7DD2;
constexpr QRgb HiddenWindowColor = 0xFFFF00FF;

class StripesWindow : public QWidget
{
public:
  StripesWindow()
  {
    setWindowTitle(QStringLiteral("Picker target"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(40, 40, 200, 120);
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    const double ratio = devicePixelRatioF();
    QImage picture(int(width() * ratio), int(height() * ratio), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, x < picture.width() / 2 ? Solid : (x % 2 == 0 ? EvenStripe : OddStripe));
    picture.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
  }
};

class PlainWindow : public QWidget
{
public:
  PlainWindow()
  {
    setWindowTitle(QStringLiteral("Main window"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(300, 300, 150, 80);
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter(this).fillRect(rect(), QColor::fromRgb(HiddenWindowColor));
  }
};

ColorRef ToColorRef(QRgb color)
{
  return MakeColorRef(qRed(color), qGreen(color), qBlue(color));
}

/// Whether `window` is drawn by the X server without a window manager: a direct child of the root
/// that the manager leaves alone (override-redirect), so no frame of the manager's has to appear first.
bool DrawnWithoutManager(WId window)
{
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool direct = false;
  if (xcb_connection_has_error(connection) == 0) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(window)), nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window)), nullptr);
    direct = tree != nullptr && attributes != nullptr && tree->parent == tree->root &&
             attributes->override_redirect != 0 && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(tree);
    std::free(attributes);
  }
  xcb_disconnect(connection);
  return direct;
}

int failures = 0;

void Check(bool condition, const char* what)
{
  if (!condition) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

} // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("escape");

  const bool black = mode == "black";
  const bool underManager = mode == "wm" || mode == "altf4";
  StripesWindow target;
  PlainWindow mainWindow;
  if (!black)
    target.show();
  mainWindow.show();
  if ((!black && !QTest::qWaitForWindowExposed(&target)) || !QTest::qWaitForWindowExposed(&mainWindow)) {
    std::fprintf(stderr, "the windows never appeared\n");
    return 2;
  }
  QTest::qWait(300);

  TGColor picker;
  std::optional<ColorRef> picked;
  QObject::connect(&picker, &TGColor::ColorPicked, [&](ColorRef color) { picked = color; });

  // An even device column in the stripes, at the start of a logical pixel: the pixel and its two
  // neighbours differ.
  const double ratio = target.devicePixelRatioF();
  const QPoint targetDevice = (QPointF(target.mapToGlobal(QPoint(0, 0))) * ratio).toPoint();
  const int column = int(target.width() * 3 / 4 * ratio);
  const bool oddColumn = mode == "oddclick";
  const QPoint point =
      black ? QPoint(100, 100) : targetDevice + QPoint(column + (oddColumn ? 1 : 0), int(30 * ratio));
  const bool movedRight = mode == "keys" || mode == "wm" || oddColumn;
  const QRgb expected = black ? qRgb(0, 0, 0) : movedRight ? OddStripe : EvenStripe;
  const QRgb neighbours = movedRight ? EvenStripe : OddStripe;

  QTimer ready;
  QObject::connect(&picker, &TGColor::Finished, [&] {
    Check(mainWindow.isVisible(), "the hidden window is back");
    if (black) {
      Check(picked == ToColorRef(expected), "black was picked from the black screen");
    } else if (mode == "click" || oddColumn || mode == "keys" || mode == "wm") {
      Check(picked.has_value(), "a color was picked");
      Check(picked == ToColorRef(expected), "the picked color is the pixel under the pointer");
      const QImage& magnified = picker.Panel()->Magnified();
      Check(magnified.pixel(MagnifierCellRect(2, 2).topLeft()) == expected, "the magnifier's centre");
      Check(magnified.pixel(MagnifierCellRect(2, 1).topLeft()) == neighbours, "the device pixel to the left");
      Check(magnified.pixel(MagnifierCellRect(2, 3).topLeft()) == neighbours,
            "the device pixel to the right");
      Check(picker.Panel()->LabelText() == PixelLabelText(ToColorRef(expected)), "the panel's numbers");
      Check(picker.Panel()->OldColor() == ToColorRef(Solid), "the old color is the main color of the start");
    } else {
      Check(!picked.has_value(), "Esc (or Alt+F4) picks nothing");
    }
    if (picked)
      std::printf("PICKED %02X%02X%02X\n", RedOf(*picked), GreenOf(*picked), BlueOf(*picked));
    std::fflush(stdout);
    app.exit(failures == 0 ? 0 : 1);
  });

  picker.Start(&mainWindow, ToColorRef(Solid));
  Check(!mainWindow.isVisible(), "the main window hides");
  QObject::connect(&ready, &QTimer::timeout, [&] {
    const auto surfaces = picker.Surfaces();
    if (surfaces.empty() || !surfaces.front()->isVisible())
      return;
    ready.stop();
    if (underManager)
      Check(DrawnWithoutManager(surfaces.front()->winId()),
            "the picker is drawn without the manager's frame");
    // The photograph was taken after the window had gone.
    const ScreenPhotograph& photograph = surfaces.front()->Photograph();
    const QPoint hiddenCentre =
        (QPointF(mainWindow.geometry().center()) * photograph.DevicePixelRatio).toPoint();
    Check(photograph.Picture.pixel(hiddenCentre) != HiddenWindowColor,
          "the hidden window is not photographed");
    if (black)
      Check(IsBlankCopy({photograph}), "the screen is all black");
    else
      Check(photograph.Picture.pixel(point) == (oddColumn ? OddStripe : EvenStripe),
            "the photograph holds the target's pixels");
    std::printf("READY %d %d\n", point.x(), point.y());
    std::fflush(stdout);
  });
  ready.start(50);
  QTimer::singleShot(20000, &app, [&] {
    std::fprintf(stderr, "nothing happened in time\n");
    app.exit(2);
  });
  return app.exec();
}
