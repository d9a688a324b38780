#pragma once

#include "favorites/favorite_tree_model.h"

#include <QCoreApplication>
#include <QIcon>

/// The favorite templates tree as the Favorites panel's Template tab shows it: names, a page image for
/// a template, a folder for a template set (another one while the set is selected).
class FavoriteTemplatesModel : public FavoriteTreeModel<TWRec>
{
public:
  /// The name of every new template and of every new template set.
  static QString NewTemplateName() { return QCoreApplication::translate("FavoritesPanel", "new template"); }
  static QString NewSetName() { return QCoreApplication::translate("FavoritesPanel", "New Set"); }

  explicit FavoriteTemplatesModel(QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  /// The web template window's colors and layout (1..6) as a new template "new template" at the
  /// selected node: into a set as its last child, before a template, or at the end of the top level.
  QModelIndex AddTemplate(const TemplateColors& colors, int layout, const QModelIndex& selected);
  /// A new template set "New Set" (twelve colors 0) by the Create set rule at the selected node.
  QModelIndex CreateSet(const QModelIndex& selected);
  /// Converts all twelve colors of the template at index and of every template below it (layout
  /// above 0) to websafe colors; sets are left alone. Returns the number of templates converted.
  int MakeWebsafe(const QModelIndex& index);

  /// Replaces the three images (the defaults are drawn in the program).
  void SetImages(const QIcon& templateIcon, const QIcon& setIcon);

private:
  mutable QIcon TemplateIcon;
  /// Normal mode: a template set; Selected mode: the selected template set.
  mutable QIcon SetIcon;
};
