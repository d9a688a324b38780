#include "webtemplate/template_color_store.h"

#include "settings/registry_store.h"
#include "webtemplate/template_roles.h"

TemplateColors LoadTemplateColors(RegistryStore& store)
{
  const QString key = QString::fromLatin1(TemplateSettingsKey);
  if (!store.OpenKey(key, false))
    return DefaultTemplateColors;
  TemplateColors colors = DefaultTemplateColors;
  bool complete = true;
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    const std::optional<std::int32_t> value = store.ReadInteger(QString::fromLatin1(info.SettingName));
    if (!value) {
      complete = false;
      break;
    }
    // The stored integer is the ColorRef's bit pattern; a negative number is a value above 0x7FFFFFFF.
    colors[info.Role] = static_cast<ColorRef>(static_cast<std::uint32_t>(*value));
  }
  store.CloseKey();
  return complete ? colors : DefaultTemplateColors;
}

bool SaveTemplateColors(RegistryStore& store, const TemplateColors& colors)
{
  store.OpenKey(QString::fromLatin1(TemplateSettingsKey), true);
  for (const TemplateRoleInfo& info : TemplateRoleTable())
    store.WriteInteger(QString::fromLatin1(info.SettingName), static_cast<std::int32_t>(colors[info.Role]));
  return store.Close();
}

namespace {

constexpr const char* ContrastShownValue = "ShowContrast";

} // namespace

bool LoadContrastShown(RegistryStore& store)
{
  if (!store.OpenKey(QString::fromLatin1(TemplateSettingsKey), false))
    return false;
  const std::optional<std::int32_t> value = store.ReadInteger(QString::fromLatin1(ContrastShownValue));
  store.CloseKey();
  return value.value_or(0) != 0;
}

bool SaveContrastShown(RegistryStore& store, bool shown)
{
  store.OpenKey(QString::fromLatin1(TemplateSettingsKey), true);
  store.WriteInteger(QString::fromLatin1(ContrastShownValue), shown ? 1 : 0);
  return store.Close();
}
