#pragma once

#include "color/color_types.h"
#include "pickers/desktop_picker.h"
#include "pickers/screen_grabber.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class PickerPanel;
class PickerSurface;

/// The screen color picker: hides the program's window, photographs every screen, shows the photographs
/// full screen with a cross cursor and a floating panel (magnifier, color under the pointer, the main
/// color of the start, the red, green and blue numbers) and lets the user click a pixel. A click emits
/// ColorPicked; Esc leaves without a color. Either way the hidden window comes back and Finished is
/// emitted. Pixels are device pixels: on a screen scaled by 2 every screen pixel can be picked (the arrow
/// keys step one device pixel; Return or Space picks). Where the desktop refuses to be copied, or hands
/// out only black on Wayland, the desktop is asked through a DesktopPicker (the desktop portal): its
/// picture of the screen is shown instead, or its own picker's color is taken; when it cannot help the
/// window comes back with a message saying why.
class TGColor : public QObject
{
  Q_OBJECT

public:
  /// The most the picker waits for the hidden window to leave the screen before it photographs anyway.
  static constexpr int HideTimeoutMs = 1000;

  /// Takes the screens' photographs through `grabber`; without one, the real screens, with the desktop
  /// portal to ask where they cannot be copied.
  explicit TGColor(std::unique_ptr<ScreenGrabber> grabber = nullptr, QObject* parent = nullptr);
  ~TGColor() override;

  /// Hides `windowToHide` (may be null), waits until it is gone, photographs the screens and shows them.
  /// A window that is not on the screen (hidden, minimized) is not waited for: the photograph is taken
  /// at once.
  /// The panel's old-color box keeps the color given last. False, with nothing done, while the picker
  /// runs already or while a modal dialog is open: the dialog would take every click on the photograph,
  /// so it is brought to the front instead, still waiting for its answer.
  bool Start(QWidget* windowToHide);
  /// The same, with the main color of this moment for the panel's old-color box.
  bool Start(QWidget* windowToHide, ColorRef mainColor);

  /// Where the screens cannot be copied, `picker` is asked instead (null: nobody, the user gets a
  /// message).
  void SetDesktopPicker(std::unique_ptr<DesktopPicker> picker);
  /// Whether the desktop is a Wayland one, where a copy of nothing but black means the copy was refused;
  /// read from the environment at creation.
  void SetWaylandSession(bool wayland) { WaylandSession = wayland; }

  bool IsRunning() const { return Running; }
  /// True while the desktop is being asked for the screen (nothing of the picker is shown yet).
  bool IsAskingDesktop() const { return AskingDesktop; }
  /// The surfaces shown for the current use, one per screen, the primary screen first.
  std::vector<PickerSurface*> Surfaces() const;
  PickerPanel* Panel() const { return HColor; }
  /// The device pixel (of the photograph of surface LastSurfaceIndex()) shown by the panel.
  QPoint LastPixel() const { return ShownPixel; }
  int LastSurfaceIndex() const { return ShownSurface; }

signals:
  void ColorPicked(ColorRef color);
  void Finished();

private:
  void WaitForHiddenWindow();
  void PhotographAndShow();
  void ShowPhotographs(std::vector<ScreenPhotograph> photographs);
  void AskDesktop();
  void TakeDesktopAnswer(const DesktopPickAnswer& answer);
  void LeaveWithMessage(const QString& text);
  void ShowPointer(int surface, QPointF position, bool exact);
  void ShowPixel(int surface, QPointF position, QPoint pixel);
  void PickAt(int surface, QPointF position, bool exact);
  void PickShownPixel();
  void Nudge(int surface, QPoint step);
  void Leave();
  /// False while running or while a modal dialog is open (which it then brings forward).
  bool MayStart();
  int SurfaceIndex(const QObject* surface) const;

  // Before Grabber, so it is set from the grabber given, not from the one Grabber took over.
  bool PortalByDefault = false;
  std::unique_ptr<ScreenGrabber> Grabber;
  std::unique_ptr<DesktopPicker> Desktop;
  bool AskingDesktop = false;
  bool WaylandSession = false;
  std::vector<std::unique_ptr<PickerSurface>> SurfaceWindows;
  size_t SurfacesInUse = 0;
  PickerPanel* HColor = nullptr;
  std::unique_ptr<QWidget> PanelHome;
  QPointer<QWidget> HiddenWindow;
  QTimer WaitTimer;
  QElapsedTimer Waited;
  QPointF PointerPosition;
  QPoint ShownPixel;
  int ShownSurface = 0;
  bool Running = false;
};
