#include "app/icons.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/termination_signals.h"
#include "app/themes.h"
#include "settings/registry_store.h"

#include <QApplication>

int main(int argc, char** argv)
{
  StartupProbe::Begin();
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Tovu"));
  QCoreApplication::setApplicationName(QStringLiteral("Tintwork"));
#ifdef Q_OS_WIN
  // The task-bar button's text. Elsewhere the display name would be appended to every window title
  // ("Pigmentra v1.5 Pro — Pigmentra Pro"), and the task bar already names the program by its
  // desktop entry, so it is left unset there.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Pigmentra Pro"));
#endif
  QGuiApplication::setDesktopFileName(QStringLiteral("pigmentra"));

  // A second launch hands over to the running instance before anything reads or writes a setting.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (SingleInstance::NotifyRunningInstance(arguments))
    return 0;
  SingleInstance instance;
  if (!instance.TryBecomePrimary()) {
    // Another launch won the race between the look above and the listen.
    SingleInstance::NotifyRunningInstance(arguments);
    return 0;
  }

  QApplication::setWindowIcon(ProgramIcon(QStringLiteral("pigmentra")));
  ApplyTheme(app, QStringLiteral("Default"));
  // The close box hides the window in the tray; only the exit commands end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  RegistryStore store;
  TGetcol mainWindow(store);
  mainWindow.ListenForLaunches(instance);
  // Ended from outside: save what an exit saves, then quit.
  TerminationSignals termination;
  QObject::connect(&termination, &TerminationSignals::Requested, &mainWindow, &TGetcol::ExitApplication);
  mainWindow.show();
  mainWindow.activateWindow();
  return QApplication::exec();
}
