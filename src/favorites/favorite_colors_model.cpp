#include "favorites/favorite_colors_model.h"

#include "color/adjustments.h"
#include "favorites/favorite_images.h"
#include "favorites/hex_color_name.h"

#include <QPixmap>

FavoriteColorsModel::FavoriteColorsModel(QObject* parent) : FavoriteTreeModel<TDRec>(parent)
{
}

QVariant FavoriteColorsModel::data(const QModelIndex& index, int role) const
{
  const Node* node = NodeAt(index);
  if (node == nullptr)
    return {};
  const TDRec& record = node->Data;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return record.Name.ToString();
  case Qt::DecorationRole:
    if (!record.IsSet())
      return SwatchIcon(record);
    if (ClosedSetIcon.isNull()) {
      ClosedSetIcon = FavoriteIcon([](double ratio) { return DrawClosedSetImage(ratio); });
      OpenSetIcon = FavoriteIcon([](double ratio) { return DrawOpenSetImage(ratio); });
    }
    return node->Expanded ? OpenSetIcon : ClosedSetIcon;
  case ColorRole:
    return QVariant::fromValue(static_cast<uint>(record.Color));
  case IsSetRole:
    return record.IsSet();
  case RecordRole:
    return QVariant::fromValue(record);
  default:
    return {};
  }
}

QIcon FavoriteColorsModel::SwatchIcon(const TDRec& record) const
{
  const quint64 key = (record.Color & 0xFFFFFFu) | (quint64(record.WebsafeSwatch) << 32);
  if (const QIcon* cached = Swatches.object(key))
    return *cached;
  // Drawn for the size and density the tree shows it at.
  auto* icon = new QIcon(FavoriteIcon([color = record.Color, websafe = record.WebsafeSwatch](double ratio) {
    return DrawFavoriteSwatch(color, websafe, ratio);
  }));
  const QIcon copy = *icon;
  Swatches.insert(key, icon);
  return copy;
}

QModelIndex FavoriteColorsModel::AddColor(ColorRef color, const QModelIndex& target)
{
  TDRec record;
  record.Color = color;
  record.Name = HexColorName(color);
  record.Kind = TDRec::ColorEntryKind;
  return InsertRecord(std::move(record), target, Placement::DropRule);
}

QModelIndex FavoriteColorsModel::CreateSet(const QModelIndex& selected)
{
  TDRec record;
  record.Name = NewSetName();
  record.Kind = TDRec::SetKind;
  return InsertRecord(std::move(record), selected, Placement::CreateSetRule);
}

int FavoriteColorsModel::MakeWebsafe(const QModelIndex& index)
{
  return ChangeSubtree(index, [](TDRec& record) {
    if (record.IsSet())
      return false;
    const QString oldName = HexColorName(record.Color);
    record.Color = WebsafeColor(record.Color);
    // Only a name the program gave follows the color; a name the user chose stays.
    if (record.Name == oldName)
      record.Name = HexColorName(record.Color);
    record.WebsafeSwatch = true;
    return true;
  });
}

QModelIndex FavoriteColorsModel::AppendSet(const QString& name, const std::vector<PaletteEntry>& entries)
{
  TDRec set;
  set.Name = name;
  set.Kind = TDRec::SetKind;
  const int row = rowCount();
  // The set arrives with its entries already inside: views hear of one new row, not of thousands.
  beginInsertRows(QModelIndex(), row, row);
  Node* added = Content.Append(nullptr, std::move(set));
  // Entries of a group go into a set of the group's name inside the new set, one set for each run of
  // neighbours in the same group.
  Node* group = nullptr;
  // The last entry's group: the entries of one group share its text, so most compare at once.
  QString lastGroup;
  for (const PaletteEntry& entry : entries) {
    const bool sameGroup = group != nullptr && entry.Group.size() == lastGroup.size() &&
                           (entry.Group.constData() == lastGroup.constData() || entry.Group == lastGroup);
    lastGroup = entry.Group;
    if (entry.Group.isEmpty()) {
      group = nullptr;
    } else if (!sameGroup) {
      TDRec groupSet;
      groupSet.Name = entry.Group;
      groupSet.Kind = TDRec::SetKind;
      group = Content.Append(added, std::move(groupSet));
    }
    TDRec record;
    record.Color = entry.Color & 0xFFFFFFu;
    record.Name = entry.Name.isEmpty() ? HexColorName(record.Color) : entry.Name;
    Content.Append(group != nullptr ? group : added, std::move(record));
  }
  endInsertRows();
  emit Changed();
  return IndexOf(added);
}

void FavoriteColorsModel::SetSetImages(const QIcon& closed, const QIcon& open)
{
  ClosedSetIcon = closed;
  OpenSetIcon = open;
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}
