#include "favorites/favorite_templates_model.h"

#include "color/adjustments.h"
#include "favorites/favorite_images.h"

#include <QPixmap>

FavoriteTemplatesModel::FavoriteTemplatesModel(QObject* parent) : FavoriteTreeModel<TWRec>(parent)
{
}

QVariant FavoriteTemplatesModel::data(const QModelIndex& index, int role) const
{
  const Node* node = NodeAt(index);
  if (node == nullptr)
    return {};
  const TWRec& record = node->Data;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return record.Name.ToString();
  case Qt::DecorationRole:
    if (TemplateIcon.isNull()) {
      TemplateIcon = FavoriteIcon([](double ratio) { return DrawTemplateImage(ratio); });
      // The set has a second picture for the current node, so it carries both at 1x and 2x.
      for (const double ratio : {1.0, 2.0}) {
        SetIcon.addPixmap(QPixmap::fromImage(DrawTemplateSetImage(false, ratio)), QIcon::Normal);
        SetIcon.addPixmap(QPixmap::fromImage(DrawTemplateSetImage(true, ratio)), QIcon::Selected);
      }
    }
    return record.IsSet() ? SetIcon : TemplateIcon;
  case IsSetRole:
    return record.IsSet();
  case RecordRole:
    return QVariant::fromValue(record);
  default:
    return {};
  }
}

QModelIndex FavoriteTemplatesModel::AddTemplate(const TemplateColors& colors, int layout,
                                                const QModelIndex& selected)
{
  TWRec record;
  record.Colors = colors;
  record.Name = NewTemplateName();
  record.Layout = layout;
  return InsertRecord(std::move(record), selected, Placement::DropRule);
}

QModelIndex FavoriteTemplatesModel::CreateSet(const QModelIndex& selected)
{
  TWRec record;
  record.Name = NewSetName();
  record.Layout = TWRec::SetLayout;
  return InsertRecord(std::move(record), selected, Placement::CreateSetRule);
}

int FavoriteTemplatesModel::MakeWebsafe(const QModelIndex& index)
{
  return ChangeSubtree(index, [](TWRec& record) {
    if (record.Layout <= 0)
      return false;
    for (ColorRef& color : record.Colors)
      color = WebsafeColor(color);
    return true;
  });
}

void FavoriteTemplatesModel::SetImages(const QIcon& templateIcon, const QIcon& setIcon)
{
  TemplateIcon = templateIcon;
  SetIcon = setIcon;
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}
