#include "settings/main_settings.h"

#include "settings/registry_store.h"

namespace {
// The program's own key is the store's root.
const QString MainKey;
} // namespace

MainSettingsRead ReadMainSettings(RegistryStore& store)
{
  MainSettingsRead read;
  if (!store.KeyExists(MainKey) || !store.OpenKey(MainKey, false))
    return read;
  read.KeyFound = true;
  MainSettings& values = read.Values;
  values.StayOnTop = store.ReadBoolean(QStringLiteral("StayOnTop")).value_or(values.StayOnTop);
  values.ShowFavorites = store.ReadBoolean(QStringLiteral("ShowFavorites")).value_or(values.ShowFavorites);
  values.ShowSelectColor =
      store.ReadBoolean(QStringLiteral("ShowSelectColor")).value_or(values.ShowSelectColor);
  values.Project = store.ReadText(QStringLiteral("Project")).value_or(QString());
  if (const auto color = store.ReadInteger(QStringLiteral("MainColor")))
    values.MainColor = ColorRef(*color) & 0xFFFFFF;
  values.Theme = store.ReadText(QStringLiteral("Theme")).value_or(values.Theme);
  store.CloseKey();
  return read;
}

bool WriteMainSettings(RegistryStore& store, const MainSettings& settings)
{
  store.OpenKey(MainKey, true);
  store.WriteBoolean(QStringLiteral("StayOnTop"), settings.StayOnTop);
  store.WriteInteger(QStringLiteral("MainColor"), std::int32_t(settings.MainColor));
  store.WriteText(QStringLiteral("Theme"), settings.Theme);
  store.WriteText(QStringLiteral("Project"), settings.Project);
  store.WriteBoolean(QStringLiteral("ShowFavorites"), settings.ShowFavorites);
  store.WriteBoolean(QStringLiteral("ShowSelectColor"), settings.ShowSelectColor);
  store.CloseKey();
  return store.Sync();
}
