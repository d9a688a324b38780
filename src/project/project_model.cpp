#include "project/project_model.h"

#include "webtemplate/template_roles.h"

#include <QFileInfo>

ProjectModel::ProjectModel(QObject* parent) : QObject(parent)
{
  // Every edit of a tree is a change of the project; replacing the trees from a file is followed by the
  // state the file gives (SetChanged(false) after a load).
  connect(&FavoriteColors, &FavoritesModelBase::Changed, this, &ProjectModel::MarkChanged);
  connect(&FavoriteTemplates, &FavoritesModelBase::Changed, this, &ProjectModel::MarkChanged);
}

void ProjectModel::SetChanged(bool changed)
{
  if (ChangedSinceSave == changed)
    return;
  ChangedSinceSave = changed;
  emit StateChanged();
}

void ProjectModel::SetPath(const QString& path)
{
  FilePath = path;
  FileName = path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
  emit StateChanged();
}

QModelIndex ProjectModel::AddColor(ColorRef color, const QModelIndex& target)
{
  return FavoriteColors.AddColor(color, target);
}

QModelIndex ProjectModel::CreateColorSet(const QModelIndex& selected)
{
  return FavoriteColors.CreateSet(selected);
}

QModelIndex ProjectModel::CreateTemplateSet(const QModelIndex& selected)
{
  return FavoriteTemplates.CreateSet(selected);
}

void ProjectModel::BeginRename()
{
  MarkChanged();
}

void ProjectModel::MakeColorsWebsafe(const QModelIndex& index)
{
  // The command counts as an edit even where it finds nothing to convert.
  MarkChanged();
  if (index.isValid())
    FavoriteColors.MakeWebsafe(index);
}

void ProjectModel::MakeTemplatesWebsafe(const QModelIndex& index)
{
  MarkChanged();
  if (index.isValid())
    FavoriteTemplates.MakeWebsafe(index);
}

bool ProjectModel::MoveColorNode(const QModelIndex& moved, const QModelIndex& target)
{
  // A drop counts as an edit even where it moves nothing (onto the node itself or into its own sets).
  MarkChanged();
  return moved.isValid() && FavoriteColors.MoveNode(moved, target);
}

bool ProjectModel::MoveTemplateNode(const QModelIndex& moved, const QModelIndex& target)
{
  MarkChanged();
  return moved.isValid() && FavoriteTemplates.MoveNode(moved, target);
}

void ProjectModel::RemoveColorNode(const QModelIndex& index)
{
  FavoriteColors.RemoveNode(index);
}

void ProjectModel::RemoveTemplateNode(const QModelIndex& index)
{
  FavoriteTemplates.RemoveNode(index);
}

QModelIndex ProjectModel::ImportPalette(const QString& setName, const std::vector<PaletteEntry>& entries)
{
  return FavoriteColors.AppendSet(setName, entries);
}

QModelIndex ProjectModel::AddTemplateFavorite()
{
  const QModelIndexList selected = SelectedTemplate.selectedRows();
  const QModelIndex added = FavoriteTemplates.AddTemplate(
      WebTemplate.Colors(), WebTemplate.Layout(), selected.isEmpty() ? QModelIndex() : selected.first());
  emit TemplateFavoriteAdded(added);
  return added;
}

bool ProjectModel::LoadTemplateFavorite(const QModelIndex& index)
{
  const TWRec* record = FavoriteTemplates.RecordAt(index);
  if (record == nullptr || record->Layout < 0)
    return false;
  const TemplateColors colors = record->Colors;
  WebTemplate.SetLayout(record->Layout);
  WebTemplate.SetColors(colors);
  return true;
}

void ProjectModel::DropTemplateColor(TemplateRole role, ColorRef color)
{
  WebTemplate.SetRoleColor(role, color);
  // The content title does not count as a change to the project; every other role does, the same color
  // dropped again too.
  if (role != ContentHeader)
    MarkChanged();
}

void ProjectModel::ResetTemplateColors()
{
  MarkChanged();
  WebTemplate.SetColors(DefaultTemplateColors);
}

void ProjectModel::MakeTemplateWebsafe()
{
  WebTemplate.SetColors(WebsafeTemplateColors(WebTemplate.Colors()));
}

void ProjectModel::ChooseTemplateLayout(int layout)
{
  WebTemplate.SetLayout(layout);
}
