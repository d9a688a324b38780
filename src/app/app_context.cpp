#include "app/app_context.h"

#include "copyformat/copy_format_list.h"
#include "favorites/favorites_file.h"

#include <QFileInfo>

AppContext::AppContext(RegistryStore& store, DataLocations locations)
    : Settings(store), Places(std::move(locations))
{
  ProjectContent.Template().Load(Settings);
}

AppContext::~AppContext() = default;

QString AppContext::FavoritesPathForReading() const
{
  return Places.PathForReading(QString(FavoritesFileName));
}

QString AppContext::FavoritesPathForWriting() const
{
  return Places.PathForWriting(QString(FavoritesFileName));
}

QString AppContext::CopyFormatsReadFolder() const
{
  return QFileInfo(Places.PathForReading(QString::fromLatin1(CopyFormatNamesFileName))).absolutePath();
}

QString AppContext::CopyFormatsWriteFolder() const
{
  // With no writable folder at all, saving fails and says so: a portable program tries its own folder,
  // an installed one the per-user folder it could not make (never the system folder it runs from).
  const QString writable = Places.WritableFolder();
  if (!writable.isEmpty())
    return writable;
  return Places.IsInstalled() ? DataLocations::UserFolder() : Places.ProgramFolder();
}
