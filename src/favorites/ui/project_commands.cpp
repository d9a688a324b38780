#include "favorites/ui/project_commands.h"

#include "favorites/favorites_file.h"
#include "project/project_model.h"
#include "support/ui/plain_message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace {

QString Shown(const QString& path)
{
  return QDir::toNativeSeparators(path);
}

// A file that was there and held something, but could not be read whole: what the exit would write
// over. A missing or empty file holds nothing to lose; a pipe or device is no file of the user's.
bool HoldsUnreadData(const QString& path)
{
  const QFileInfo info(path);
  return info.isFile() && info.size() > 0;
}

bool SameFile(const QString& one, const QString& other)
{
  return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

QString DefaultOpenPath(QWidget* parent, const QString& startFolder)
{
  return QFileDialog::getOpenFileName(parent, ProjectCommands::tr("Open Project"), startFolder,
                                      ProjectCommands::FileDialogFilter());
}

QString DefaultSavePath(QWidget* parent, const QString& startFolder)
{
  QFileDialog dialog(parent, ProjectCommands::tr("Save Project"), startFolder,
                     ProjectCommands::FileDialogFilter());
  dialog.setObjectName(QStringLiteral("ProjectSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ProjectFileExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}

} // namespace

ProjectCommands::ProjectCommands(ProjectModel& project, QString favoritesFilePathForReading,
                                 QString favoritesFilePathForWriting, QWidget* dialogParent)
    : QObject(dialogParent), Project(project),
      FavoritesPathForReading(std::move(favoritesFilePathForReading)),
      FavoritesPathForWriting(std::move(favoritesFilePathForWriting)), DialogParent(dialogParent)
{
  OpenPathChooser = [this](const QString& folder) { return DefaultOpenPath(DialogParent, folder); };
  SavePathChooser = [this](const QString& folder) { return DefaultSavePath(DialogParent, folder); };
}

void ProjectCommands::SetOpenPathChooser(PathChooser chooser)
{
  OpenPathChooser = std::move(chooser);
}

void ProjectCommands::SetSavePathChooser(PathChooser chooser)
{
  SavePathChooser = std::move(chooser);
}

QString ProjectCommands::WindowTitle(const QString& projectName)
{
  if (projectName.isEmpty())
    return ProgramCaption();
  return ProgramCaption() + QStringLiteral(" - ") + projectName;
}

void ProjectCommands::OpenAtStart(const QString& projectPath)
{
  QStringList notices;
  QStringList reasons;
  if (!projectPath.isEmpty()) {
    FavoriteColorTree colorTree;
    FavoriteTemplateTree templateTree;
    const FavoritesReadResult result = ReadFavoritesFile(projectPath, colorTree, templateTree);
    if (result.Ok) {
      // The web template keeps the colors of the last run at start; those of the file are not applied.
      Project.Colors().ReplaceTree(std::move(colorTree));
      Project.Templates().ReplaceTree(std::move(templateTree));
      Project.SetPath(projectPath);
      Project.SetChanged(false);
      return;
    }
    // A recorded project that is gone says nothing (it may lie on a drive that is not there now); one
    // that is there but could not be read whole is named. It is not made current, so no save writes
    // the part that was read over it.
    const QFileInfo recorded(projectPath);
    if (recorded.exists() || recorded.isSymLink()) {
      notices << tr("The project %1 could not be read completely, so it was not opened. The file is left "
                    "as it is; the favorites of the last exit are shown instead.")
                     .arg(Shown(projectPath));
      reasons << result.ErrorText;
    }
  }
  // The favorites file holds the trees as they were at the last exit.
  Project.SetPath(QString());
  FavoritesFileUnkept = false;
  if (!FavoritesPathForReading.isEmpty()) {
    const FavoritesReadResult result =
        LoadFavoritesFile(FavoritesPathForReading, Project.Colors(), Project.Templates());
    // The next exit writes what could be read: the whole file goes aside first, so nothing is lost.
    if (!result.Ok && HoldsUnreadData(FavoritesPathForReading)) {
      const QString kept = SetDamagedFileAside(FavoritesPathForReading);
      if (!kept.isEmpty()) {
        notices << tr("The favorites file %1 could not be read completely; what could be read is shown. The "
                      "file as it was is kept as %2, and %1 will hold the favorites shown now.")
                       .arg(Shown(FavoritesPathForReading), Shown(kept));
      } else {
        FavoritesFileUnkept = SameFile(FavoritesPathForReading, FavoritesPathForWriting);
        notices << tr("The favorites file %1 could not be read completely; what could be read is shown. It "
                      "could not be kept under another name, so it is left as it is and the favorites are "
                      "not saved into it at exit.")
                       .arg(Shown(FavoritesPathForReading));
      }
      reasons << result.ErrorText;
    }
  }
  Project.SetChanged(false);
  if (!notices.isEmpty())
    ShowStartNotice(notices.join(QStringLiteral("\n\n")), reasons.join(QStringLiteral("\n")));
}

void ProjectCommands::ShowStartNotice(const QString& text, const QString& details)
{
  auto* notice =
      new PlainMessageBox(QMessageBox::Warning, tr("Favorites"), text, QMessageBox::Ok, DialogParent);
  notice->setObjectName(QStringLiteral("StartReadNotice"));
  notice->SetPlainInformativeText(details);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  // The user learns it once the window is up, without a box that holds up the start.
  QTimer::singleShot(0, notice, [notice] { notice->open(); });
}

bool ProjectCommands::SaveOnExit(bool interactive)
{
  for (;;) {
    QStringList failures;
    if (Project.Changed() && !Project.Path().isEmpty()) {
      QString reason;
      if (WriteProjectFile(Project.Path(), &reason))
        Project.SetChanged(false);
      else
        failures << tr("The project %1: %2").arg(Shown(Project.Path()), reason);
    }
    QString reason;
    // A favorites file that could not be read whole nor be kept aside stays as it is.
    if (!FavoritesFileUnkept && !WriteProjectFile(FavoritesPathForWriting, &reason))
      failures << tr("The favorites file %1: %2").arg(Shown(FavoritesPathForWriting), reason);
    if (failures.isEmpty() || !interactive) {
      Ending = true;
      return true;
    }

    PlainMessageBox box(QMessageBox::Warning, tr("Exit"), tr("Some of your favorites could not be saved."),
                        QMessageBox::NoButton, DialogParent);
    box.setObjectName(QStringLiteral("ExitSaveFailed"));
    box.SetPlainInformativeText(failures.join(QStringLiteral("\n\n")) +
                                tr("\n\nExit anyway and lose what was not saved, try again, or "
                                   "cancel the exit and keep working?"));
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* exitAnyway = box.addButton(tr("Exit Anyway"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == exitAnyway) {
      Ending = true;
      return true;
    }
    if (box.clickedButton() != retry)
      return false;
  }
}

void ProjectCommands::NewProject()
{
  if (Busy || Ending)
    return;
  Busy = true;
  const auto release = qScopeGuard([this] { Busy = false; });
  if (!ConfirmDiscard())
    return;
  Project.Colors().Clear();
  Project.Templates().Clear();
  // The web template keeps its colors.
  Project.SetPath(QString());
  Project.SetChanged(false);
}

void ProjectCommands::OpenProject()
{
  if (Busy || Ending)
    return;
  Busy = true;
  const auto release = qScopeGuard([this] { Busy = false; });
  if (!ConfirmDiscard())
    return;
  const QString path = OpenPathChooser ? OpenPathChooser(StartFolder()) : QString();
  if (path.isEmpty() || Ending)
    return;
  LastFolder = QFileInfo(path).absolutePath();

  FavoriteColorTree colorTree;
  FavoriteTemplateTree templateTree;
  const FavoritesReadResult result = ReadFavoritesFile(path, colorTree, templateTree);
  if (result.Ok) {
    Project.Colors().ReplaceTree(std::move(colorTree));
    Project.Templates().ReplaceTree(std::move(templateTree));
    if (result.WindowColors)
      Project.Template().SetColors(*result.WindowColors);
    Project.SetPath(path);
    Project.SetChanged(false);
    return;
  }
  if (!result.ColorsRead) {
    // Nothing that could be trusted was read: the open project stays as it was.
    const QString text = result.ErrorOffset < 0
                             ? tr("The project %1 could not be opened.").arg(Shown(path))
                             : tr("%1 is not a Pigmentra project, or it is damaged. Nothing "
                                  "was loaded.")
                                   .arg(Shown(path));
    ShowWarning(QStringLiteral("ProjectOpenFailed"), tr("Open Project"), text, result.ErrorText);
    return;
  }
  // The colors are whole, the templates only in part. The user gets what could be read, as a new
  // unsaved project, so that no save writes this part over the file that holds the rest.
  Project.Colors().ReplaceTree(std::move(colorTree));
  if (result.TemplatesReached)
    Project.Templates().ReplaceTree(std::move(templateTree));
  Project.SetPath(QString());
  Project.SetChanged(true);
  ShowWarning(QStringLiteral("ProjectOpenFailed"), tr("Open Project"),
              tr("The project %1 is damaged. Its favorite colors were loaded, its templates "
                 "only in part.\n\nThe file was left as it is; save the project under a new "
                 "name to keep what was loaded.")
                  .arg(Shown(path)),
              result.ErrorText);
}

void ProjectCommands::SaveProject()
{
  if (Busy || Ending)
    return;
  Busy = true;
  const auto release = qScopeGuard([this] { Busy = false; });
  SaveProjectFile(true);
}

bool ProjectCommands::ConfirmDiscard()
{
  if (!Project.Changed())
    return true;
  QMessageBox box(QMessageBox::Warning, tr("Project Alert"),
                  tr("Current project has changed. Do you want to save data?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, DialogParent);
  box.setObjectName(QStringLiteral("ProjectAlert"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  if (Ending || answer == QMessageBox::Cancel)
    return false;
  if (answer == QMessageBox::No)
    return true;
  // A cancelled save dialog goes on as the user's own choice; a save that failed stops the command,
  // so the changes it was meant to keep are still there.
  return SaveProjectFile(true) != SaveOutcome::Failed && !Ending;
}

ProjectCommands::SaveOutcome ProjectCommands::SaveProjectFile(bool ask)
{
  QString path = Project.Path();
  if (path.isEmpty()) {
    if (!ask)
      return SaveOutcome::NotAsked;
    path = ChooseSavePath();
    if (path.isEmpty() || Ending)
      return SaveOutcome::NotAsked;
  }
  for (;;) {
    QString reason;
    if (WriteProjectFile(path, &reason)) {
      // Only a file written whole makes the project saved; a first save names it.
      if (path != Project.Path())
        Project.SetPath(path);
      Project.SetChanged(false);
      return SaveOutcome::Saved;
    }
    if (!ask || !OfferAnotherFile(path, reason) || Ending)
      return SaveOutcome::Failed;
    path = ChooseSavePath();
    if (path.isEmpty() || Ending)
      return SaveOutcome::Failed;
  }
}

bool ProjectCommands::WriteProjectFile(const QString& path, QString* errorText) const
{
  return WriteFavoritesFile(path, Project.Colors().Nodes(), Project.Templates().Nodes(),
                            Project.Template().Colors(), errorText);
}

QString ProjectCommands::ChooseSavePath()
{
  QString path = SavePathChooser ? SavePathChooser(StartFolder()) : QString();
  if (path.isEmpty())
    return {};
  if (QFileInfo(path).suffix().isEmpty()) {
    if (!path.endsWith(QLatin1Char('.')))
      path += QLatin1Char('.');
    path += ProjectFileExtension;
  }
  LastFolder = QFileInfo(path).absolutePath();
  return path;
}

QString ProjectCommands::StartFolder() const
{
  if (!Project.Path().isEmpty())
    return QFileInfo(Project.Path()).absolutePath();
  if (!LastFolder.isEmpty())
    return LastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QDir::homePath() : documents;
}

void ProjectCommands::ShowWarning(const QString& objectName, const QString& title, const QString& text,
                                  const QString& details)
{
  PlainMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, DialogParent);
  box.setObjectName(objectName);
  if (!details.isEmpty())
    box.SetPlainInformativeText(details);
  box.exec();
}

bool ProjectCommands::OfferAnotherFile(const QString& path, const QString& reason)
{
  PlainMessageBox box(QMessageBox::Warning, tr("Save Project"),
                      tr("The project could not be saved to %1.").arg(Shown(path)), QMessageBox::NoButton,
                      DialogParent);
  box.setObjectName(QStringLiteral("ProjectSaveFailed"));
  box.SetPlainInformativeText(reason + tr("\n\nYour changes are still open. Save them to another "
                                          "file?"));
  QPushButton* another = box.addButton(tr("Save As..."), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(another);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == another;
}
