// Start-up of the main window (its creation steps and the settings read) and the two ways out: the
// exit command and the end of the desktop session.
#include "app/app_context.h"
#include "app/main_window.h"
#include "copyformat/copy_format_list.h"
#include "favorites/ui/project_commands.h"
#include "history/history_storage.h"
#include "project/project_model.h"
#include "settings/main_settings.h"
#include "settings/registry_store.h"
#include "support/ui/plain_message_box.h"
#include "webtemplate/ui/template_window.h"

#include <QAction>
#include <QMessageBox>
#include <QTimer>

void TGetcol::RunCreationSteps()
{
  Refreshing = true;
  const CopyFormatLoadResult formats = LoadCopyFormatsWithMessage(Context.CopyFormatsReadFolder());
  SharedState.SetFormats(formats.Formats);
  if (formats.Message) {
    // A refused file stays as it is; the user learns why the defaults show, without a box that
    // holds up the start.
    auto* notice = new PlainMessageBox(QMessageBox::Warning, tr("Copy formats"), *formats.Message,
                                       QMessageBox::Ok, this);
    notice->setObjectName(QStringLiteral("CopyFormatsNotice"));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, notice, [notice] { notice->open(); });
  }
  BuildSelectColorPanel();
  ReadSettings();
  SessionEnding = false;
}

// Each value that cannot be read falls back on its own; the history is read whatever happened to the
// values before it. A first start (no key at all) reads nothing and starts from the defaults.
void TGetcol::ReadSettings()
{
  const MainSettingsRead read = ReadMainSettings(Store);
  const MainSettings& values = read.Values;
  if (read.KeyFound) {
    // Stay on top takes effect at the next activation of the window.
    Actions.bnStayonTop->setChecked(values.StayOnTop);
    Actions.mnFav->setChecked(values.ShowFavorites);
    FavoritesPanelCommand();
    Actions.mnSelectColor->setChecked(values.ShowSelectColor);
    SelectColorPanelCommand();
    if (values.Theme != QLatin1String("Default"))
      ApplyTheme(values.Theme);
    HistoryList history;
    if (!LoadHistory(Store, history))
      history.SelectPosition(-1);
    SharedState.ReplaceHistory(history);
  }
  // The favorites are read at every start, a first one included: without them the next exit would
  // write empty trees over a favorites file that was only waiting to be read.
  ProjectFiles->OpenAtStart(values.Project);
  SharedState.SetMainColor(values.MainColor);
}

void TGetcol::SaveSettings()
{
  // The template window keeps its colors when it closes; an exit while it is open keeps them too, and so
  // does one after a project set them while the window was never opened.
  if (Template)
    Template->SaveColors();
  else if (ProjectContent.Template().Unsaved())
    ProjectContent.Template().Save(Store);
  MainSettings values;
  values.StayOnTop = Actions.bnStayonTop->isChecked();
  values.MainColor = SharedState.MainColorRef();
  values.Theme = CurrentTheme;
  values.Project = ProjectContent.Path();
  values.ShowFavorites = Actions.mnFav->isChecked();
  values.ShowSelectColor = Actions.mnSelectColor->isChecked();
  if (!WriteMainSettings(Store, values))
    return;
  SaveHistory(Store, SharedState.History());
}

void TGetcol::ExitApplication()
{
  // A project or favorites file that cannot be written is reported; the user may cancel the exit.
  if (!ProjectFiles->SaveOnExit(true))
    return;
  SaveSettings();
  EndProgram();
}

void TGetcol::EndFromOutside()
{
  ProjectFiles->SaveOnExit(false);
  SaveSettings();
  EndProgram();
}

// The session may end at any moment after this answer, and nothing runs afterwards: everything an
// exit would save is saved now, and the window goes to the tray as a close would send it.
void TGetcol::SessionEndQuery()
{
  SessionEnding = true;
  HideToTray();
  ProjectFiles->SaveOnExit(false);
  SaveSettings();
}
