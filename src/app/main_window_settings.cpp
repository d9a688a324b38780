// Start-up of the main window (its creation steps and the guarded settings read) and the two ways out:
// the exit command and the end of the desktop session.
#include "app/main_window.h"
#include "settings/registry_store.h"
#include "history/history_storage.h"
#include "history/ui/history_box.h"

#include <QAction>
#include <QCoreApplication>

namespace {
const QString MainKey;
} // namespace

void TGetcol::RunCreationSteps()
{
  PendingCopySource = 0;
  Refreshing = true;
  WheelDragActive = false;
  ShapeDragActive = false;
  LoadCopyFormats();
  RebuildCopyMenu();
  BuildPaletteImages();
  HisColorBox->ClearEntries();
  ReadSettings();
  SessionEnding = false;
}

// Every read that fails (missing, or not of its kind) ends the block: what was read before stays in
// force and the main color falls back to its default.
void TGetcol::ReadSettings()
{
  const auto useDefaultColor = [this] {
    MainColor = ColorRefToRgb(DefaultMainColor);
    RefreshColorViews();
  };
  if (!Store.KeyExists(MainKey) || !Store.OpenKey(MainKey, false))
    return useDefaultColor();

  const std::optional<bool> stayOnTop = Store.ReadBoolean(QStringLiteral("StayOnTop"));
  if (!stayOnTop)
    return useDefaultColor();
  // Takes effect at the next activation of the window.
  bnStayonTop->setChecked(*stayOnTop);

  const std::optional<bool> showFavorites = Store.ReadBoolean(QStringLiteral("ShowFavorites"));
  if (!showFavorites)
    return useDefaultColor();
  mnFav->setChecked(*showFavorites);
  FavoritesPanelCommand();

  const std::optional<bool> showSelectColor = Store.ReadBoolean(QStringLiteral("ShowSelectColor"));
  if (!showSelectColor)
    return useDefaultColor();
  mnSelectColor->setChecked(*showSelectColor);
  SelectColorPanelCommand();

  // A project that cannot be read is no reason to give up the other settings.
  ProjectPath = Store.ReadText(QStringLiteral("Project")).value_or(QString());
  if (Hooks.OpenStartProject)
    Hooks.OpenStartProject(ProjectPath);

  const std::optional<std::int32_t> mainColor = Store.ReadInteger(QStringLiteral("MainColor"));
  if (!mainColor)
    return useDefaultColor();
  MainColor = ColorRefToRgb(ColorRef(*mainColor));

  const std::optional<QString> theme = Store.ReadText(QStringLiteral("Theme"));
  if (!theme)
    return useDefaultColor();
  if (*theme != QLatin1String("Default"))
    ApplyTheme(*theme);

  const bool historyRead = LoadHistory(Store, HisColorBox->EditableList());
  HisColorBox->ShowList();
  Store.CloseKey();
  if (!historyRead)
    return useDefaultColor();
  RefreshColorViews();
}

void TGetcol::SaveSettings()
{
  Store.OpenKey(MainKey, true);
  Store.WriteBoolean(QStringLiteral("StayOnTop"), bnStayonTop->isChecked());
  Store.WriteInteger(QStringLiteral("MainColor"), std::int32_t(MainColorRef()));
  Store.WriteText(QStringLiteral("Theme"), CurrentTheme);
  Store.WriteText(QStringLiteral("Project"), ProjectPath);
  Store.WriteBoolean(QStringLiteral("ShowFavorites"), mnFav->isChecked());
  Store.WriteBoolean(QStringLiteral("ShowSelectColor"), mnSelectColor->isChecked());
  Store.CloseKey();
  if (!Store.Sync())
    return;
  SaveHistory(Store, HisColorBox->List());
}

void TGetcol::ExitApplication()
{
  if (Hooks.SaveProjectOnExit)
    Hooks.SaveProjectOnExit();
  SaveSettings();
  EndProgram();
}

// The session may end at any moment after this answer, and nothing runs afterwards: everything an
// exit would save is saved now, and the window goes to the tray as a close would send it.
void TGetcol::SessionEndQuery()
{
  SessionEnding = true;
  HideToTray();
  if (Hooks.SaveProjectOnExit)
    Hooks.SaveProjectOnExit();
  SaveSettings();
}
