#pragma once

#include "favorites/favorite_tree_model.h"
#include "favorites/palette_files.h"

#include <QCache>
#include <QCoreApplication>
#include <QIcon>

/// The favorite colors tree as the Favorites panel's Color tab shows it: names, swatches drawn from
/// each entry's color, closed and open set images by the expanded flag the view sets.
class FavoriteColorsModel : public FavoriteTreeModel<TDRec>
{
public:
  /// Item data role: the entry's (or set's) Color as a ColorRef.
  static constexpr int ColorRole = Qt::UserRole + 3;
  /// The name of every new set.
  static QString NewSetName() { return QCoreApplication::translate("FavoritesPanel", "New Set"); }

  explicit FavoriteColorsModel(QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  /// A color dropped from the main window at target (a set: its last child; an entry: just before it;
  /// none: last top-level node), named HexColorName(color). Returns the new node, which the panel
  /// selects.
  QModelIndex AddColor(ColorRef color, const QModelIndex& target);
  /// A new set "New Set" by the Create set rule at the selected node; returns it for editing.
  QModelIndex CreateSet(const QModelIndex& selected);
  /// Converts the entry at index and every entry below it to websafe colors; an entry that still
  /// carries the automatic name of its old color is renamed after the new one, and its swatch gets
  /// the websafe margin. Sets keep their color. Returns the number of entries converted.
  int MakeWebsafe(const QModelIndex& index);

  /// A palette read from a file: a new set name as the last top-level node, holding the entries in order
  /// (an entry without a name is named HexColorName(color)); neighbouring entries of one group go into a
  /// set of the group's name inside it. One insertion, however many entries. Returns the set.
  QModelIndex AppendSet(const QString& name, const std::vector<PaletteEntry>& entries);

  /// Replaces the two set images (the defaults are drawn in the program).
  void SetSetImages(const QIcon& closed, const QIcon& open);

private:
  QIcon SwatchIcon(const TDRec& record) const;

  mutable QIcon ClosedSetIcon;
  mutable QIcon OpenSetIcon;
  // Swatches are drawn when a row is shown and kept per color, within a fixed budget: a tree of many
  // colors costs no more than the rows on screen and those recently shown.
  mutable QCache<quint64, QIcon> Swatches{1024};
};
