#include "webtemplate/template_model.h"

#include "webtemplate/template_color_store.h"

TemplateModel::TemplateModel(QObject* parent) : QObject(parent)
{
}

bool TemplateModel::SetColors(const TemplateColors& colors)
{
  if (colors == RoleColors)
    return false;
  RoleColors = colors;
  emit ColorsChanged();
  return true;
}

bool TemplateModel::SetRoleColor(TemplateRole role, ColorRef color)
{
  if (RoleColors[role] == color)
    return false;
  RoleColors[role] = color;
  emit ColorsChanged();
  return true;
}

bool TemplateModel::SetLayout(int layout)
{
  if (Chosen && layout == PageLayout)
    return false;
  PageLayout = layout;
  Chosen = true;
  emit LayoutChanged();
  return true;
}

void TemplateModel::Load(RegistryStore& store)
{
  Stored = LoadTemplateColors(store);
  SetColors(Stored);
}

bool TemplateModel::Save(RegistryStore& store)
{
  if (!SaveTemplateColors(store, RoleColors))
    return false;
  Stored = RoleColors;
  return true;
}
