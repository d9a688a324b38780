// The main window's place on the desktop: its tray icon, hiding to and showing from the tray, a later
// launch of the program, stay on top, the theme and the help commands.
#include "app/help.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/themes.h"
#include "app/tray_icon.h"
#include "color/ui/channel_editor_tab.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QThread>
#include <algorithm>

// Creation step 1 for the shell: the tray icon exists (and is shown) before the settings are read, and
// the window starts in the plain theme, so a theme read from the settings is applied over a known state.
void TGetcol::BuildShell()
{
  SystemTray = new TrayIcon(ProgramIcon(QStringLiteral("pigmentra")), this);
  connect(SystemTray, &TrayIcon::OpenRequested, this, &TGetcol::ShowMainWindow);
  // The same command as the toolbar button, so the screen picker is wired in one place.
  connect(SystemTray, &TrayIcon::ScreenPickerRequested, bnScreenColorPicker, &QAction::trigger);
  connect(SystemTray, &TrayIcon::HomePageRequested, this, [] { OpenHomePage(); });
  connect(SystemTray, &TrayIcon::StayOnTopToggled, this, &TGetcol::ApplyStayOnTop);
  connect(SystemTray, &TrayIcon::CloseProgramRequested, this, &TGetcol::ExitApplication);
  SystemTray->Show();
  FitHexField();
  ApplyTheme(QStringLiteral("Default"));
}

// The status bar's hex field is 50 pixels wide: the frame of the style and the line edit's own side
// margins leave too little of it for six digits of the window's font, and the field would scroll its
// first digit out of sight. It gets a one-pixel border and no inner margin (the glyphs' own side
// bearings keep the digits off the border); should six of the widest digit still not fit, the digits
// move closer together and then the font shrinks, until they do.
void TGetcol::FitHexField()
{
  Hex->setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid #9A9A9A; padding: 0px; background: #F0EFEC; }"));
  constexpr int BorderWidth = 1;
  constexpr int LineEditSideMargin = 2; // QLineEdit's fixed margin inside its contents
  Hex->setTextMargins(-LineEditSideMargin, 0, -LineEditSideMargin, 0);
  const qreal room = Hex->width() - 2 * BorderWidth;

  const QString digits = QStringLiteral("0123456789ABCDEF");
  const auto widestSix = [&digits](const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QChar digit : digits)
      widest = std::max(widest, metrics.horizontalAdvance(QString(6, digit)));
    return widest;
  };
  QFont font = Hex->font();
  for (int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : 11; pixelSize >= 8; --pixelSize) {
    font.setPixelSize(pixelSize);
    for (const qreal spacing : {0.0, -0.5, -1.0}) {
      font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
      if (widestSix(font) <= room) {
        Hex->setFont(font);
        return;
      }
    }
  }
  Hex->setFont(font);
}

// After the settings were read: the tray's hint is the caption as the settings left it (a project name
// included), and a restored "Stay on top" is in force before the window is first shown, so that the
// first activation does not have to re-create the native window.
void TGetcol::FinishShell()
{
  SystemTray->SetToolTip(windowTitle());
  ApplyStayOnTop(bnStayonTop->isChecked());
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
  bnStayonTop->setChecked(on);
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
  ApplyChannelTabBackground(ChannelTabs, ChannelTabBackground(applied, QApplication::palette()));
  CheckThemeEntry(ThemeGroup, applied);
}

void TGetcol::OpenHelp()
{
  // A missing help file is no error worth a message: the command just does nothing.
  ::OpenHelp(DataFolderPath);
}

void TGetcol::OpenWebsite()
{
  OpenHomePage();
}
