#pragma once

#include "app/secondary_windows.h"
#include "copyformat/ui/copy_menu.h"
#include "project/project_model.h"
#include "session/session_model.h"
#include "settings/data_locations.h"

class RegistryStore;

/// What the program's windows share, made in main() before any window and outliving them all: the
/// settings store, where the data files live, the session, the open project, the copy-format menus and
/// the factory of the secondary windows. A window receives what it uses from here; none builds a store
/// or decides a data location of its own.
class AppContext
{
public:
  /// The web template's colors are read from store at once: they belong to the project whether or not
  /// its window is ever opened.
  AppContext(RegistryStore& store, DataLocations locations);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  RegistryStore& Store() { return Settings; }
  const DataLocations& Locations() const { return Places; }
  SessionModel& Session() { return SharedState; }
  ProjectModel& Project() { return ProjectContent; }
  CopyFormatMenus& CopyMenus() { return Menus; }
  const SecondaryWindows& Windows() const { return Factory; }

  // The data files, as the locations give them.
  /// The favorites file read at start and written at exit.
  QString FavoritesPathForReading() const;
  QString FavoritesPathForWriting() const;
  /// The folder the copy-format files are read from: where they were last written (they are always
  /// written together, so one file decides for both).
  QString CopyFormatsReadFolder() const;
  /// The folder they are written to; never "" (a failed save says so rather than writing into the
  /// working directory).
  QString CopyFormatsWriteFolder() const;

private:
  RegistryStore& Settings;
  DataLocations Places;
  SessionModel SharedState;
  ProjectModel ProjectContent;
  CopyFormatMenus Menus{SharedState};
  SecondaryWindows Factory{*this};
};
