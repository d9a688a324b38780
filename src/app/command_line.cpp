#include "app/command_line.h"

#include "pigmentra_version.h"

#include <QCoreApplication>
#include <array>

namespace {

struct QtOption
{
  QLatin1StringView Name;
  bool TakesValue;
};

// What QGuiApplication and QApplication read from the command line themselves; a launcher or a session
// manager may pass them, so they must not be mistaken for typing errors.
constexpr std::array QtOptions{
    QtOption{QLatin1StringView("platform"), true},
    QtOption{QLatin1StringView("platformpluginpath"), true},
    QtOption{QLatin1StringView("platformtheme"), true},
    QtOption{QLatin1StringView("plugin"), true},
    QtOption{QLatin1StringView("qwindowgeometry"), true},
    QtOption{QLatin1StringView("geometry"), true},
    QtOption{QLatin1StringView("qwindowtitle"), true},
    QtOption{QLatin1StringView("title"), true},
    QtOption{QLatin1StringView("qwindowicon"), true},
    QtOption{QLatin1StringView("icon"), true},
    QtOption{QLatin1StringView("session"), true},
    QtOption{QLatin1StringView("display"), true},
    QtOption{QLatin1StringView("name"), true},
    QtOption{QLatin1StringView("style"), true},
    QtOption{QLatin1StringView("stylesheet"), true},
    QtOption{QLatin1StringView("reverse"), false},
    QtOption{QLatin1StringView("widgetcount"), false},
    QtOption{QLatin1StringView("nograb"), false},
    QtOption{QLatin1StringView("dograb"), false},
    QtOption{QLatin1StringView("sync"), false},
    QtOption{QLatin1StringView("testability"), false},
};

/// The Qt option that `argument` names ("-style", "--style" or "-style=Fusion"), or null.
const QtOption* FindQtOption(const QString& argument, bool* valueAttached)
{
  if (!argument.startsWith(QLatin1Char('-')))
    return nullptr;
  QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  *valueAttached = equals >= 0;
  if (equals >= 0)
    name = name.left(equals);
  // The debugger option carries its value after '=' only.
  if (name == QLatin1String("qmljsdebugger") && *valueAttached) {
    static constexpr QtOption debugger{QLatin1StringView("qmljsdebugger"), true};
    return &debugger;
  }
  for (const QtOption& option : QtOptions)
    if (name == option.Name && (option.TakesValue || !*valueAttached))
      return &option;
  return nullptr;
}

CommandLine Failure(const QString& text)
{
  CommandLine result;
  result.Todo = CommandLine::Action::Error;
  result.ErrorText = text;
  return result;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
  CommandLine result;
  QString firstError;
  bool help = false;
  bool version = false;
  for (qsizetype index = 0; index < arguments.size(); ++index) {
    const QString& argument = arguments[index];
    if (argument == PickWord) {
      result.Pick = true;
    } else if (argument == CopyWord) {
      result.Copy = true;
    } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      help = true;
    } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
      version = true;
    } else if (bool attached = false; const QtOption* option = FindQtOption(argument, &attached)) {
      if (option->TakesValue && !attached) {
        if (index + 1 >= arguments.size()) {
          if (firstError.isEmpty())
            firstError =
                QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(argument);
        } else {
          ++index;
        }
      }
    } else if (firstError.isEmpty()) {
      firstError = argument.startsWith(QLatin1Char('-')) && argument.size() > 1
                       ? QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument)
                       : QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(argument);
    }
  }
  if (help) {
    result.Todo = CommandLine::Action::Help;
    return result;
  }
  if (version) {
    result.Todo = CommandLine::Action::Version;
    return result;
  }
  if (!firstError.isEmpty())
    return Failure(firstError);
  if (result.Copy && !result.Pick)
    return Failure(QCoreApplication::translate("CommandLine",
                                               "'--copy' copies a picked color, so it needs '--pick' too"));
  return result;
}

QString CommandLineUsage(const QString& programName)
{
  return QCoreApplication::translate(
             "CommandLine",
             "Usage: %1 [--pick [--copy]]\n"
             "Choose, adjust, copy and collect colors for web and software design.\n"
             "Only one Pigmentra Pro runs at a time: a later launch hands its request to the "
             "running one.\n"
             "\n"
             "Options:\n"
             "  --pick         pick a color from the screen; it becomes the main color\n"
             "  --copy         with --pick: copy the picked color to the clipboard in the first\n"
             "                 copy format\n"
             "  -h, --help     show this help and exit\n"
             "  -v, --version  show the version and exit\n")
      .arg(programName);
}

QString CommandLineVersion()
{
  // The release this build belongs to, the same number the package carries.
  return QStringLiteral("Pigmentra Pro " PIGMENTRA_VERSION "\n");
}
