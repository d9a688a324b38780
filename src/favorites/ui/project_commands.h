#pragma once

#include <QObject>
#include <QString>
#include <functional>

class ProjectModel;
class QWidget;

/// The project commands of the File menu (New, Open and Save Project) and the favorites file that
/// every exit writes and the next start reads back. A project file and the favorites file share one
/// format: both favorites trees and the web template's twelve colors.
///
/// The project model holds the project's content and state (path, name, changed flag); this class
/// changes the state only once a file was really read or completely written, so a failure never passes
/// for success.
class ProjectCommands : public QObject
{
  Q_OBJECT

public:
  /// The main window's caption without a project.
  static QString ProgramCaption() { return QStringLiteral("Pigmentra v1.5 Pro"); }
  /// The file dialogs' filter: project files first, then every file.
  static QString FileDialogFilter() { return tr("Pigmentra Project (*.tvpj);;Any File (*)"); }

  /// Asks for a file; gets the folder to start in; returns the chosen path, "" when cancelled.
  using PathChooser = std::function<QString(const QString& startFolder)>;

  /// The two paths of the favorites file are where it is read at start and written at exit. Dialogs
  /// and message boxes open over dialogParent.
  ProjectCommands(ProjectModel& project, QString favoritesFilePathForReading,
                  QString favoritesFilePathForWriting, QWidget* dialogParent);

  /// Replaces the open dialog (a file dialog by default), so tests and other front ends choose paths.
  void SetOpenPathChooser(PathChooser chooser);
  /// Replaces the save dialog. A chosen name without an extension gets ".tvpj" either way.
  void SetSavePathChooser(PathChooser chooser);

  /// The main window's caption for a project name ("" for none).
  static QString WindowTitle(const QString& projectName);

  /// Start-up: opens the project recorded at the last exit, or the favorites file when none is
  /// recorded or the recorded one cannot be read whole (the favorites file holds the trees of the
  /// last exit); the template colors stored in the file are not applied. A missing file says nothing.
  /// A favorites file that holds something but could not be read whole is set aside under a side name
  /// before anything can write over it (SetDamagedFileAside). The user is told of that, and of a
  /// recorded project that is there but could not be read whole, once, in a box ("StartReadNotice")
  /// that opens when the event loop runs and holds nothing up.
  void OpenAtStart(const QString& projectPath);

  /// Exit: saves a changed named project without asking and writes the favorites file. When either
  /// cannot be written and interactive is true the user is told and may retry, exit anyway or cancel
  /// the exit (false). interactive=false (session end, a termination signal): saves what can be saved
  /// and never asks.
  bool SaveOnExit(bool interactive);

public slots:
  /// File > New Project: after the save prompt, empties both trees; no project is current.
  void NewProject();
  /// File > Open Project: after the save prompt, asks for a file and loads it; a file that cannot be
  /// read or is no project is reported and changes nothing.
  void OpenProject();
  /// File > Save Project: writes to the current project, asking for a file when there is none.
  void SaveProject();

private:
  enum class SaveOutcome
  {
    Saved,
    /// No project name and no question allowed, or the save dialog was cancelled.
    NotAsked,
    /// Writing failed and the user gave up (told when asking was allowed).
    Failed,
  };

  /// The "Project Alert" question before the trees are replaced. False when the command must stop.
  bool ConfirmDiscard();
  SaveOutcome SaveProjectFile(bool ask);
  /// Writes both trees to path; false with errorText when the file could not be written whole.
  bool WriteProjectFile(const QString& path, QString* errorText) const;
  QString ChooseSavePath();
  QString StartFolder() const;
  /// The box that tells what the start could not read.
  void ShowStartNotice(const QString& text, const QString& details);
  /// A warning with one OK button; details is the reason, shown under the text.
  void ShowWarning(const QString& objectName, const QString& title, const QString& text,
                   const QString& details);
  /// A failed save the user asked for: offers another file. True when the user chose one.
  bool OfferAnotherFile(const QString& path, const QString& reason);

  ProjectModel& Project;
  QString FavoritesPathForReading;
  QString FavoritesPathForWriting;
  QWidget* DialogParent;
  PathChooser OpenPathChooser;
  PathChooser SavePathChooser;
  /// The folder of the last file chosen in a dialog, where the next dialog starts.
  QString LastFolder;
  /// A command is waiting for the user; another one started meanwhile (a shortcut from another
  /// window) is ignored rather than run in the middle of the first.
  bool Busy = false;
  /// An exit saved everything; a command whose box was still open stops when the box returns.
  bool Ending = false;
  /// The favorites file could not be read whole at start nor be set aside: the exit leaves it alone.
  bool FavoritesFileUnkept = false;
};
