#pragma once

#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "webtemplate/template_model.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QString>
#include <vector>

/// The open project and its one owner: both favorites trees, the web template, and the project's file,
/// name and changed state. Windows change the project through these commands, which decide in one place
/// what counts as a change the user may want to save:
///  - every change of either tree (a node added, moved, renamed, converted or deleted);
///  - a few tree commands even when they change nothing: a drop of a node (onto itself or into its own
///    sets too), Rename as soon as the name is asked for, Make Websafe without a selection;
///  - a color dropped on the web template, except on the content title, and Reset Colors;
/// but not Make Websafe of the web template, a layout chosen, nor a favorite template loaded into it.
/// Opening, saving and a new project set the state through SetPath and SetChanged.
class ProjectModel : public QObject
{
  Q_OBJECT

public:
  explicit ProjectModel(QObject* parent = nullptr);

  FavoriteColorsModel& Colors() { return FavoriteColors; }
  const FavoriteColorsModel& Colors() const { return FavoriteColors; }
  FavoriteTemplatesModel& Templates() { return FavoriteTemplates; }
  const FavoriteTemplatesModel& Templates() const { return FavoriteTemplates; }
  TemplateModel& Template() { return WebTemplate; }
  const TemplateModel& Template() const { return WebTemplate; }
  /// Which favorite template is selected: the Favorites panel's Template tab shows it, and the web
  /// template window's "Add to Favorite" puts the new template there.
  QItemSelectionModel& TemplateSelection() { return SelectedTemplate; }

  // The project's state.
  bool Changed() const { return ChangedSinceSave; }
  /// Empty when no project file is open (the favorites file is used then).
  const QString& Path() const { return FilePath; }
  /// The file name without folder and extension, shown in the window title; empty without a project.
  const QString& Name() const { return FileName; }
  void SetChanged(bool changed);
  void MarkChanged() { SetChanged(true); }
  void SetPath(const QString& path);

  // The favorites' commands.
  QModelIndex AddColor(ColorRef color, const QModelIndex& target);
  QModelIndex CreateColorSet(const QModelIndex& selected);
  QModelIndex CreateTemplateSet(const QModelIndex& selected);
  /// Asking for a new name counts as an edit of the project, whatever the edit ends with.
  void BeginRename();
  void MakeColorsWebsafe(const QModelIndex& index);
  void MakeTemplatesWebsafe(const QModelIndex& index);
  bool MoveColorNode(const QModelIndex& moved, const QModelIndex& target);
  bool MoveTemplateNode(const QModelIndex& moved, const QModelIndex& target);
  /// Deletes the node with everything it holds.
  void RemoveColorNode(const QModelIndex& index);
  void RemoveTemplateNode(const QModelIndex& index);
  /// A palette read from a file, as a new set at the end of the colors tree.
  QModelIndex ImportPalette(const QString& setName, const std::vector<PaletteEntry>& entries);
  /// The web template's colors and layout as a new favorite template "new template" at the selected
  /// template node (into a set, before a template, or at the end); announced by TemplateFavoriteAdded.
  QModelIndex AddTemplateFavorite();
  /// The favorite template at index (not a set) becomes the web template; false for anything else.
  bool LoadTemplateFavorite(const QModelIndex& index);

  // The web template's commands.
  void DropTemplateColor(TemplateRole role, ColorRef color);
  void ResetTemplateColors();
  void MakeTemplateWebsafe();
  void ChooseTemplateLayout(int layout);

signals:
  /// The changed state, the path or the name changed.
  void StateChanged();
  /// AddTemplateFavorite added added: the Favorites panel shows it with its name open for typing.
  void TemplateFavoriteAdded(const QModelIndex& added);

private:
  FavoriteColorsModel FavoriteColors;
  FavoriteTemplatesModel FavoriteTemplates;
  TemplateModel WebTemplate;
  QItemSelectionModel SelectedTemplate{&FavoriteTemplates};
  bool ChangedSinceSave = false;
  QString FilePath;
  QString FileName;
};
