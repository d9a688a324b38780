// The main window's place on the desktop: its tray icon, hiding to and showing from the tray, a later
// launch of the program, stay on top, the theme and the help commands.
#include "app/after_first_paint.h"
#include "app/app_context.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/themes.h"
#include "app/tray_icon.h"
#include "color/ui/main_color_panel.h"
#include "support/ui/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QThread>
#include <algorithm>

namespace {
// A window that is not painted by then (a start straight into the screen picker) gets its tray icon
// anyway.
constexpr int FirstPaintWaitMs = 1000;
} // namespace

// Creation step 1 for the shell: the tray icon exists (and is shown) before the settings are read, and
// the window starts in the plain theme, so a theme read from the settings is applied over a known state.
void TGetcol::BuildShell()
{
  // The tray shows the application's icon; sharing it keeps one set of its pictures in memory.
  const QIcon programIcon =
      QApplication::windowIcon().isNull() ? ProgramWindowIcon() : QApplication::windowIcon();
  SystemTray = new TrayIcon(programIcon, this);
  connect(SystemTray, &TrayIcon::OpenRequested, this, &TGetcol::ShowMainWindow);
  // The same command as the toolbar button, so the screen picker is wired in one place.
  connect(SystemTray, &TrayIcon::ScreenPickerRequested, Actions.bnScreenColorPicker, &QAction::trigger);
  connect(SystemTray, &TrayIcon::HomePageRequested, this, [] { OpenHomePage(); });
  connect(SystemTray, &TrayIcon::StayOnTopToggled, this, &TGetcol::ApplyStayOnTop);
  connect(SystemTray, &TrayIcon::CloseProgramRequested, this, &TGetcol::ExitApplication);
  // Looking for a notification area may have to reach the session bus first; the window does not wait
  // for it. What the start-up built and dropped goes back to the system once the window is up.
  RunAfterFirstPaint(this, FirstPaintWaitMs, [this] {
    if (!SystemTray->Icon()->isVisible())
      SystemTray->Show();
    ReleaseFreedMemory();
  });
  Actions.ThemeGroup =
      BuildThemeMenu(Actions.mnTheme, CurrentTheme, [this](const QString& name) { ApplyTheme(name); });
  connect(Actions.mnHelp, &QAction::triggered, this, [this] { OpenHelp(Context.Locations().HelpFolder()); });
  connect(Actions.mnWebsite, &QAction::triggered, this, [] { OpenHomePage(); });
  ApplyTheme(QStringLiteral("Default"));
}

// After the settings were read: the tray's hint is the caption as the settings left it (a project name
// included), and a restored "Stay on top" is in force before the window is first shown, so that the
// first activation does not have to re-create the native window.
void TGetcol::FinishShell()
{
  SystemTray->SetToolTip(windowTitle());
  ApplyStayOnTop(Actions.bnStayonTop->isChecked());
}

// Stops the event loop without asking the windows first: QCoreApplication::quit() would ask every
// window to close, and this one answers a close by hiding in the tray, which cancels the quit. Outside a
// running loop (tests driving the window) there is nothing to stop, and a stop request would linger and
// end the next loop at once.
void TGetcol::EndProgram()
{
  if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(0);
}

void TGetcol::ListenForLaunches(SingleInstance& instance)
{
  connect(&instance, &SingleInstance::ShowRequested, this, &TGetcol::ShowMainWindow);
}

void TGetcol::ShowMainWindow()
{
  showNormal();
  raise();
  activateWindow();
}

void TGetcol::HideToTray()
{
  // A notification area may only have come up after the program started.
  if (!SystemTray->Icon()->isVisible())
    SystemTray->Show();
  // Hidden without a tray icon, the window could never be brought back: minimise it instead.
  if (SystemTray->Icon()->isVisible())
    hide();
  else
    showMinimized();
}

void TGetcol::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  if (!ShownBefore) {
    ShownBefore = true;
    StartupProbe::WindowShown();
  }
}

void TGetcol::ApplyStayOnTop(bool on)
{
  // Both check items first: showing the window again below activates it, and the activation applies
  // the toolbar button's state, which must already be the new one.
  Actions.bnStayonTop->setChecked(on);
  SystemTray->SetStayOnTop(on);
  // Activation applies the state every time; only a real change touches the native window.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
    return;
  // Changing the flag re-creates the native window and hides it; keep it where it is and show it again.
  const QPoint position = pos();
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  move(position);
  if (visible)
    show();
}

void TGetcol::ApplyTheme(const QString& name)
{
  QString applied = CanonicalThemeName(name);
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    applied = ::ApplyTheme(*application, applied);
  CurrentTheme = applied;
  // The pages' own background is set after the application palette, which it is derived from.
  ApplyChannelTabBackground(ColorPanel->Tabs(), ChannelTabBackground(applied, QApplication::palette()));
  CheckThemeEntry(Actions.ThemeGroup, applied);
}
