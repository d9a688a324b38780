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
//   screen_picker_x11 black   on an X server whose screen is all black (Xvfb -br) with nothing else
//                             shown: the black screen is a picture, the script clicks and black is
//                             picked (a copy taken for a refusal would end the picker without a color)
//   screen_picker_x11 wmclose with a window manager running: the program asks it to close the picker,
//                             as a task bar's Close does; the picker must end without a color and give
//                             the hidden window back, then start again, and the script clicks as in
//                             "click"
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

/// Asks the window manager to close `window` as a task bar or pager does: a _NET_CLOSE_WINDOW message to
/// the root window, from a connection of its own. The manager answers by asking the window to close.
bool AskWindowManagerToClose(WId window)
{
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool sent = false;
  if (xcb_connection_has_error(connection) == 0) {
    const char name[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom != nullptr && screen != nullptr) {
      xcb_client_message_event_t message{};
      message.response_type = XCB_CLIENT_MESSAGE;
      message.format = 32;
      message.window = xcb_window_t(window);
      message.type = atom->atom;
      message.data.data32[0] = XCB_CURRENT_TIME;
      message.data.data32[1] = 2; // the request comes from a pager or task bar
      xcb_send_event(connection, 0, screen->root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&message));
      sent = xcb_flush(connection) > 0;
    }
    std::free(atom);
  }
  xcb_disconnect(connection);
  return sent;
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
  const bool windowManagerClose = mode == "wmclose";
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
  const bool movedRight = mode == "keys" || oddColumn;
  const QRgb expected = black ? qRgb(0, 0, 0) : movedRight ? OddStripe : EvenStripe;
  const QRgb neighbours = movedRight ? EvenStripe : OddStripe;

  QTimer ready;
  QTimer closeRequests;
  int finishes = 0;
  QObject::connect(&closeRequests, &QTimer::timeout, [&] {
    const auto shown = picker.Surfaces();
    if (finishes > 0 || shown.empty()) {
      closeRequests.stop();
      return;
    }
    Check(AskWindowManagerToClose(shown.front()->winId()), "the window manager can be asked");
  });
  QObject::connect(&picker, &TGColor::Finished, [&] {
    Check(mainWindow.isVisible(), "the hidden window is back");
    if (windowManagerClose && ++finishes == 1) {
      // Closed by the window manager: as Esc. The picker must start again.
      Check(!picked.has_value(), "a close picks nothing");
      std::printf("CLOSED\n");
      std::fflush(stdout);
      QTimer::singleShot(200, &picker, [&] {
        Check(picker.Start(&mainWindow, ToColorRef(Solid)), "the picker starts again after the close");
        ready.start(50);
      });
      return;
    }
    if (black) {
      Check(picked == ToColorRef(expected), "black was picked from the black screen");
    } else if (mode == "click" || oddColumn || mode == "keys" || windowManagerClose) {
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
      Check(!picked.has_value(), "Esc picks nothing");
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
    if (windowManagerClose && finishes == 0) {
      // The manager is asked until it has closed the surface: it may still be starting, or not have
      // taken the surface in yet, and then the request goes unheard.
      closeRequests.start(300);
      return;
    }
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
