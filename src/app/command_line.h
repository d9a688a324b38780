#pragma once

#include <QString>
#include <QStringList>

/// What a launch of the program was asked to do.
struct CommandLine
{
  enum class Action
  {
    Run,     ///< start (or hand over to the running instance)
    Help,    ///< print the usage and end with 0
    Version, ///< print the version and end with 0
    Error,   ///< print ErrorText and the usage hint to the error stream and end with 2
  };
  Action Todo = Action::Run;
  bool Pick = false; ///< start the screen color picker at once
  bool Copy = false; ///< copy the picked color with the first copy format (only with Pick)
  QString ErrorText; ///< one line, without the program name, when Todo is Error
};

/// The exit code of a launch whose command line could not be understood.
inline constexpr int CommandLineErrorExitCode = 2;

/// Reads the launch's arguments (without the program name). The program's own options are "--pick",
/// "--copy", "-h"/"--help" and "-v"/"--version"; the options that Qt itself reads at start ("-platform
/// wayland", "-style=Fusion", "-session id" from a session manager...) are let through untouched. Any
/// other word is an error. Help and version win over everything else, so "--help" always helps.
CommandLine ParseCommandLine(const QStringList& arguments);

/// The usage text printed by "--help", for the program called `programName`; ends with a line end.
QString CommandLineUsage(const QString& programName);

/// The text printed by "--version"; ends with a line end.
QString CommandLineVersion();

/// The words that the running instance acts on when a later launch hands them over; others are
/// ignored there.
inline const QString PickWord = QStringLiteral("--pick");
inline const QString CopyWord = QStringLiteral("--copy");
