#include "app/app_context.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/startup_probe.h"
#include "app/termination_signals.h"
#include "app/texts_dump.h"
#include "app/themes.h"
#include "app/translations.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"
#include "support/ui/icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdio>

namespace {

QStringList RawArguments(int argc, char** argv)
{
  QStringList arguments;
  for (int index = 1; index < argc; ++index)
    arguments.append(QString::fromLocal8Bit(argv[index]));
  return arguments;
}

/// Help, version and mistakes, answered in the user's language without a display: an application
/// object without windows carries the translation while the command line is read again. The exit code.
int AnswerCommandLine(int argc, char** argv)
{
  const QStringList arguments = RawArguments(argc, argv);
  const QString programName =
      argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("pigmentra");
  QCoreApplication texts(argc, argv);
  InstallTranslations(QLocale::system().uiLanguages());
  const CommandLine commandLine = ParseCommandLine(arguments);
  switch (commandLine.Todo) {
  case CommandLine::Action::Help:
    std::fputs(CommandLineUsage(programName).toLocal8Bit().constData(), stdout);
    return 0;
  case CommandLine::Action::Version:
    std::fputs(CommandLineVersion().toLocal8Bit().constData(), stdout);
    return 0;
  case CommandLine::Action::Run:
    return 0;
  case CommandLine::Action::Error:
    break;
  }
  const QString hint =
      QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.").arg(programName);
  std::fputs(
      QStringLiteral("%1: %2\n%3\n").arg(programName, commandLine.ErrorText, hint).toLocal8Bit().constData(),
      stderr);
  return CommandLineErrorExitCode;
}

} // namespace

int main(int argc, char** argv)
{
  // Help, version and mistakes are answered before anything needs a display.
  const CommandLine commandLine = ParseCommandLine(RawArguments(argc, argv));
  if (commandLine.Todo != CommandLine::Action::Run)
    return AnswerCommandLine(argc, argv);

  // A second launch knocks before anything else: a desktop shortcut to "--pick" should cost no more than
  // loading the libraries when the program runs already. No application object, display connection or
  // setting is needed for it, and the running instance only looks for its own words among the arguments,
  // so Qt's options may go along.
  if (SingleInstance::NotifyRunningInstance(RawArguments(argc, argv)))
    return 0;

  StartupProbe::Begin();
  // Screens at 125 % or 150 % get their own ratio rather than one rounded to 1 or 2; the program's
  // pictures are made at whatever ratio a screen has.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  StartupProbe::Mark("application");
  QCoreApplication::setOrganizationName(QStringLiteral("Tovu"));
  QCoreApplication::setApplicationName(QStringLiteral("Tintwork"));
#ifdef Q_OS_WIN
  // The task-bar button's text. Elsewhere the display name would be appended to every window title
  // ("Pigmentra v1.5 Pro — Pigmentra Pro"), and the task bar already names the program by its
  // desktop entry, so it is left unset there.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Pigmentra Pro"));
#endif
  QGuiApplication::setDesktopFileName(QStringLiteral("pigmentra"));

  SingleInstance instance;
  if (!instance.TryBecomePrimary()) {
    // Another launch won the race between the knock above and the listen; it still gets no setting read
    // or written by this one. Qt has taken its own options out of the list by now.
    SingleInstance::NotifyRunningInstance(QCoreApplication::arguments().mid(1));
    return 0;
  }

  StartupProbe::Mark("single-instance");
  // Before any window makes its texts. An English desktop loads nothing.
  InstallTranslations(QLocale::system().uiLanguages());
  QApplication::setWindowIcon(ProgramWindowIcon());
  ApplyTheme(app, QStringLiteral("Default"));
  // The close box hides the window in the tray; only the exit commands end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  StartupProbe::Mark("theme");
  RegistryStore store;
  AppContext context(store, DataLocations::ForThisProgram());
  TGetcol mainWindow(context);
  StartupProbe::Mark("main-window");
  mainWindow.ListenForLaunches(instance);
  QObject::connect(&instance, &SingleInstance::PickRequested, &mainWindow,
                   [&mainWindow](bool copy) { mainWindow.PickFromScreen(copy); });
  // Ended from outside: save what an exit saves, then quit.
  TerminationSignals termination;
  QObject::connect(&termination, &TerminationSignals::Requested, &mainWindow, &TGetcol::EndFromOutside);
  if (commandLine.Pick) {
    // Picking straight away: the window appears once the pick is over, with the picked color.
    QTimer::singleShot(0, &mainWindow,
                       [&mainWindow, copy = commandLine.Copy] { mainWindow.PickFromScreen(copy); });
  } else {
    mainWindow.show();
    mainWindow.activateWindow();
  }
  if (const QString textsFile = qEnvironmentVariable("PIGMENTRA_TEXTS_DUMP"); !textsFile.isEmpty())
    DumpShownTexts(mainWindow, textsFile);
  return QApplication::exec();
}
