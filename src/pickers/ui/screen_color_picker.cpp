#include "pickers/ui/screen_color_picker.h"

#include "pickers/desktop_picture.h"
#include "pickers/magnifier.h"
#include "pickers/ui/picker_panel.h"
#include "pickers/ui/picker_surface.h"
#include "pickers/ui/portal_picker.h"
#include "pickers/ui/x11_window_system.h"
#include "support/ui/plain_message_box.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// How often the picker looks whether the hidden window has left the screen; a look costs one or two
/// round trips to the display server.
constexpr int WaitStepMs = 1;

/// Whether `window` shows on the screen now, as far as this process can know without asking the display
/// server: shown, not minimized, and exposed.
bool ShowsOnScreen(const QWidget* window)
{
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return window && window->isVisible() && !window->isMinimized() && handle && handle->isExposed();
}

QPoint ClampToPicture(QPoint pixel, const QImage& picture)
{
  if (picture.isNull())
    return pixel;
  return {std::clamp(pixel.x(), 0, picture.width() - 1), std::clamp(pixel.y(), 0, picture.height() - 1)};
}

} // namespace

TGColor::TGColor(std::unique_ptr<ScreenGrabber> grabber, QObject* parent)
    : QObject(parent), PortalByDefault(!grabber),
      Grabber(grabber ? std::move(grabber) : std::make_unique<X11ScreenGrabber>()),
      WaylandSession(IsWaylandSession()), PanelHome(std::make_unique<QWidget>())
{
  setObjectName(QStringLiteral("TGColor"));
  HColor = new PickerPanel(PanelHome.get());
  WaitTimer.setSingleShot(true);
  WaitTimer.setTimerType(Qt::PreciseTimer);
  connect(&WaitTimer, &QTimer::timeout, this, &TGColor::WaitForHiddenWindow);
}

TGColor::~TGColor()
{
  // The panel may live in a surface; give it back to its home so it is deleted exactly once.
  HColor->setParent(PanelHome.get());
}

std::vector<PickerSurface*> TGColor::Surfaces() const
{
  std::vector<PickerSurface*> surfaces;
  for (size_t index = 0; index < SurfacesInUse; ++index)
    surfaces.push_back(SurfaceWindows[index].get());
  return surfaces;
}

bool TGColor::MayStart()
{
  if (Running)
    return false;
  // A modal dialog (Options, a question) blocks the input of every other window, the picker's surfaces
  // included: they would show but take no click. Starting anyway would leave the user with a photograph
  // to look at and no way to pick, so the dialog comes forward and keeps waiting for its answer.
  if (QWidget* dialog = QApplication::activeModalWidget()) {
    dialog->raise();
    dialog->activateWindow();
    return false;
  }
  return true;
}

bool TGColor::Start(QWidget* windowToHide, ColorRef mainColor)
{
  if (!MayStart())
    return false;
  HColor->SetOldColor(mainColor & 0xFFFFFF);
  return Start(windowToHide);
}

bool TGColor::Start(QWidget* windowToHide)
{
  if (!MayStart())
    return false;
  Running = true;
  HiddenWindow = windowToHide;
  // A window in the tray or minimized is not on the screen: nothing to wait for. It is hidden all the
  // same, so the end of the pick brings it back the same way.
  const bool onScreen = ShowsOnScreen(windowToHide);
  if (windowToHide && windowToHide->isVisible())
    windowToHide->hide();
  if (!onScreen) {
    PhotographAndShow();
    return true;
  }
  Waited.start();
  WaitTimer.start(0);
  return true;
}

void TGColor::WaitForHiddenWindow()
{
  // The window must be off the screen before the photograph, or it would be in it; the event loop keeps
  // running meanwhile, so the desktop can redraw what was under it. On X11 the server is asked: the
  // window's frame must be gone, which the window manager sees to only after the window's own unmap. A
  // window that is no longer exposed is off the screen elsewhere (some platforms keep a hidden window as
  // the active one, so that is no sign).
  bool gone = !HiddenWindow;
  if (!gone) {
    const std::optional<bool> onScreen = X11WindowSystem::IsOnScreen(HiddenWindow->internalWinId());
    const QWindow* handle = HiddenWindow->windowHandle();
    gone = onScreen ? !*onScreen : !HiddenWindow->isVisible() && (!handle || !handle->isExposed());
  }
  if (!gone && Waited.elapsed() < HideTimeoutMs) {
    WaitTimer.start(WaitStepMs);
    return;
  }
  PhotographAndShow();
}

void TGColor::SetDesktopPicker(std::unique_ptr<DesktopPicker> picker)
{
  if (Desktop && AskingDesktop)
    Desktop->Abandon();
  AskingDesktop = false;
  PortalByDefault = false;
  Desktop = std::move(picker);
  if (Desktop)
    connect(Desktop.get(), &DesktopPicker::Answered, this, &TGColor::TakeDesktopAnswer);
}

void TGColor::PhotographAndShow()
{
  std::vector<ScreenPhotograph> photographs = Grabber->GrabScreens();
  // Some desktops refuse the copy, Wayland hands out black: either way only the desktop can help. A
  // black X11 screen is what the screen shows.
  const bool refused = (Desktop || PortalByDefault) && IsRefusedCopy(photographs, WaylandSession);
  // The session bus is only opened on a desktop that needs it.
  if (refused && PortalByDefault)
    SetDesktopPicker(std::make_unique<PortalPicker>());
  if (refused) {
    AskDesktop();
    return;
  }
  if (photographs.empty()) {
    // Some desktops refuse direct copies of the screen; say so rather than just blink the window.
    LeaveWithMessage(tr("The screen could not be copied, so no color can be picked "
                        "from it on this desktop."));
    return;
  }
  ShowPhotographs(std::move(photographs));
}

void TGColor::AskDesktop()
{
  AskingDesktop = true;
  Desktop->Begin();
}

void TGColor::TakeDesktopAnswer(const DesktopPickAnswer& answer)
{
  if (!Running || !AskingDesktop)
    return;
  AskingDesktop = false;
  switch (answer.What) {
  case DesktopPickAnswer::Kind::Picture: {
    std::vector<QRect> screens;
    QList<QScreen*> all = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
      all.removeAll(primary);
      all.prepend(primary);
    }
    for (const QScreen* screen : all)
      screens.push_back(screen->geometry());
    std::vector<ScreenPhotograph> photographs = SplitDesktopPicture(answer.Picture, screens);
    if (photographs.empty()) {
      LeaveWithMessage(tr("The desktop's screenshot was empty, so no color can be picked "
                          "from it."));
      return;
    }
    ShowPhotographs(std::move(photographs));
    return;
  }
  case DesktopPickAnswer::Kind::Color:
    emit ColorPicked(answer.Color & 0xFFFFFF);
    Leave();
    return;
  case DesktopPickAnswer::Kind::Cancelled:
    Leave();
    return;
  case DesktopPickAnswer::Kind::Unavailable:
  case DesktopPickAnswer::Kind::Failed:
  case DesktopPickAnswer::Kind::TimedOut:
    LeaveWithMessage(answer.Message);
    return;
  }
}

void TGColor::LeaveWithMessage(const QString& text)
{
  QPointer<QWidget> owner = HiddenWindow;
  Leave();
  // The desktop's own words and a file's name may be part of the text: shown as they are.
  auto* message =
      new PlainMessageBox(QMessageBox::Information, tr("Screen Color Picker"), text, QMessageBox::Ok, owner);
  message->setObjectName(QStringLiteral("ScreenUnavailable"));
  message->setAttribute(Qt::WA_DeleteOnClose);
  message->open();
}

void TGColor::ShowPhotographs(std::vector<ScreenPhotograph> photographs)
{
  while (SurfaceWindows.size() < photographs.size()) {
    auto surface = std::make_unique<PickerSurface>();
    PickerSurface* raw = surface.get();
    connect(raw, &PickerSurface::PointerMoved, this,
            [this, raw](QPointF position, bool exact) { ShowPointer(SurfaceIndex(raw), position, exact); });
    connect(raw, &PickerSurface::Clicked, this,
            [this, raw](QPointF position, bool exact) { PickAt(SurfaceIndex(raw), position, exact); });
    connect(raw, &PickerSurface::EscapePressed, this, &TGColor::Leave);
    // A surface closed or minimized by the window manager (where one handles it: Wayland, Windows) ends the
    // picker as Esc does; otherwise the hidden window would stay hidden and the picker would count as
    // running for good. Only a surface of this use counts: one left over from an earlier use may still
    // report.
    connect(raw, &PickerSurface::Hidden, this, [this, raw] {
      if (Running && SurfaceIndex(raw) >= 0)
        Leave();
    });
    connect(raw, &PickerSurface::PickRequested, this, &TGColor::PickShownPixel);
    connect(raw, &PickerSurface::NudgeRequested, this,
            [this, raw](QPoint step) { Nudge(SurfaceIndex(raw), step); });
    SurfaceWindows.push_back(std::move(surface));
  }
  SurfacesInUse = photographs.size();

  // The surface under the pointer gets the panel and the keyboard; without a pointer on any screen the
  // primary screen does.
  const QPoint cursor = QCursor::pos();
  int pointed = 0;
  for (size_t index = 0; index < photographs.size(); ++index)
    if (photographs[index].Geometry.contains(cursor))
      pointed = int(index);

  for (size_t index = 0; index < SurfacesInUse; ++index) {
    PickerSurface* surface = SurfaceWindows[index].get();
    const QRect geometry = photographs[index].Geometry;
    surface->SetPhotograph(std::move(photographs[index]));
    surface->setGeometry(geometry);
    surface->showFullScreen();
    surface->raise();
  }
  PickerSurface* active = SurfaceWindows[size_t(pointed)].get();
  ShownSurface = -1;
  ShowPointer(pointed, QPointF(cursor - active->Photograph().Geometry.topLeft()), false);
  active->activateWindow();
  active->setFocus(Qt::OtherFocusReason);
  active->grabKeyboard();
}

int TGColor::SurfaceIndex(const QObject* surface) const
{
  for (size_t index = 0; index < SurfacesInUse; ++index)
    if (SurfaceWindows[index].get() == surface)
      return int(index);
  return -1;
}

void TGColor::ShowPointer(int surface, QPointF position, bool exact)
{
  if (!Running || surface < 0)
    return;
  const ScreenPhotograph& photograph = SurfaceWindows[size_t(surface)]->Photograph();
  // A report rounded to logical pixels is coarser than the device pixels the arrow keys reach on a
  // scaled screen: a report of the logical pixel that holds the pixel shown must not undo them.
  if (!exact && surface == ShownSurface &&
      PositionCoversPixel(position, photograph.DevicePixelRatio, ShownPixel)) {
    PointerPosition = position;
    return;
  }
  ShowPixel(surface, position, DevicePixelAt(position, photograph.DevicePixelRatio));
}

void TGColor::ShowPixel(int surface, QPointF position, QPoint pixel)
{
  PickerSurface* target = SurfaceWindows[size_t(surface)].get();
  const ScreenPhotograph& photograph = target->Photograph();
  PointerPosition = position;
  ShownSurface = surface;
  ShownPixel = ClampToPicture(pixel, photograph.Picture);
  HColor->ShowPixel(photograph.Picture, ShownPixel);
  if (HColor->parentWidget() != target) {
    HColor->setParent(target);
    HColor->show();
  }
  const QPoint corner =
      PanelCorner(QPoint(int(std::floor(position.x())), int(std::floor(position.y()))), target->size());
  if (HColor->pos() != corner)
    HColor->move(corner);
}

void TGColor::PickAt(int surface, QPointF position, bool exact)
{
  // The click's own position decides, so the pixel taken is the one under the pointer even when no move
  // came before the click.
  ShowPointer(surface, position, exact);
  PickShownPixel();
}

void TGColor::PickShownPixel()
{
  if (!Running || SurfacesInUse == 0)
    return;
  const ScreenPhotograph& photograph = SurfaceWindows[size_t(ShownSurface)]->Photograph();
  const std::optional<ColorRef> color = PictureColorAt(photograph.Picture, ShownPixel);
  if (color)
    emit ColorPicked(*color);
  Leave();
}

void TGColor::Nudge(int surface, QPoint step)
{
  if (!Running || surface < 0)
    return;
  // One device pixel per key press, so on a scaled screen the pixels between two pointer positions can
  // be reached. The pointer follows: on X11 to that very device pixel, elsewhere to the logical pixel
  // that holds it.
  PickerSurface* target = SurfaceWindows[size_t(surface)].get();
  const ScreenPhotograph& photograph = target->Photograph();
  const double ratio = photograph.DevicePixelRatio > 0 ? photograph.DevicePixelRatio : 1.0;
  const QPoint pixel = ClampToPicture(ShownPixel + step, photograph.Picture);
  const QPointF position(pixel.x() / ratio, pixel.y() / ratio);
  ShowPixel(surface, position, pixel);
  if (X11WindowSystem::WarpPointer(target->internalWinId(), pixel))
    return;
  const QPoint logical(int(std::floor(position.x())), int(std::floor(position.y())));
  QCursor::setPos(target->screen(), target->mapToGlobal(logical));
}

void TGColor::Leave()
{
  // First of all, so the surfaces hidden below are not taken for a close from outside.
  const bool wasRunning = std::exchange(Running, false);
  WaitTimer.stop();
  if (AskingDesktop) {
    AskingDesktop = false;
    Desktop->Abandon();
  }
  for (size_t index = 0; index < SurfacesInUse; ++index) {
    PickerSurface* surface = SurfaceWindows[index].get();
    surface->releaseKeyboard();
    surface->hide();
    // A photograph of a large desktop is tens of megabytes; it is not kept between uses.
    surface->SetPhotograph(ScreenPhotograph{});
  }
  SurfacesInUse = 0;
  if (HiddenWindow) {
    HiddenWindow->show();
    HiddenWindow->raise();
    HiddenWindow->activateWindow();
  }
  HiddenWindow = nullptr;
  if (wasRunning)
    emit Finished();
}
