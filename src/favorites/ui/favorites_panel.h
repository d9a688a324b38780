#pragma once

#include "color/color_types.h"

#include <QMessageBox>
#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <optional>

class CopyFormatMenus;
class FavoriteColorsModel;
class FavoriteTemplatesModel;
class FavoritesTreeView;
class ProjectModel;
class QAction;
class QFileDialog;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class SessionModel;
class WindowShell;

/// The content of the Favorites panel: the tabs "Color" (the favorite colors tree `FavCTV`) and
/// "Template" (the favorite templates tree `FavTTV`) above one small toolbar whose commands act on the
/// tree of the active tab. Colors dragged from the main window become named entries; nodes are
/// arranged by dragging them inside their tree or run a command when dropped on a toolbar button. The
/// trees are the project's, and every command goes through the project model, which decides what marks
/// the project changed.
class FavoritesPanel : public QWidget
{
  Q_OBJECT

public:
  static constexpr int ColorTab = 0;
  static constexpr int TemplateTab = 1;

  /// Asks for the palette file to write (save) or read; "" when the user cancelled. suggestedPath is
  /// where the dialog starts.
  using PaletteFileAsker = std::function<QString(QWidget* parent, bool save, const QString& suggestedPath)>;

  /// shell shows the web template window when a favorite template is loaded, and this panel when a
  /// template is added to the favorites from elsewhere.
  FavoritesPanel(SessionModel& session, CopyFormatMenus& copyMenus, ProjectModel& project, WindowShell& shell,
                 QWidget* parent = nullptr);

  // The commands of the toolbar and the context menu, on the tree of the active tab.
  /// "Create a new set": a set "New Set" by the selection (into an open set, before a closed set or an
  /// entry, or at the end), opened for naming at once.
  void CreateSet();
  /// Opens the selected node's caption for in-place editing.
  void Rename();
  /// Deletes the selected node with everything it holds, after asking where that is asked.
  void Delete();
  /// Moves the selected entry and every entry below it to websafe colors.
  void MakeWebsafe();
  /// Double click or Return: the selected color entry becomes the main color (Color tab); the selected
  /// template is loaded into the web template window, which is shown (Template tab).
  void ActivateSelected();

  /// "Export Palette...": the selected set (with the sets inside it), or the whole colors tree when no
  /// set is selected, written as a GIMP palette, CSS custom properties or a hex list by the file's
  /// extension. Tells the user when there is nothing to write or the file could not be written.
  void ExportPalette();
  /// "Import Palette...": a palette file becomes a new set named after the file at the end of the colors
  /// tree, and the project counts as changed. A file that cannot be read changes nothing; the message
  /// names the line at fault.
  void ImportPalette();
  /// "Palette from Picture...": asks for a picture and opens it in the palette dialog.
  void PaletteFromPicture();
  /// The picture at path in the palette dialog, whose OK adds its colors as a new set; a file that is not
  /// a picture this program reads, or too large a one, gets a message instead.
  void OpenPicturePalette(const QString& path);
  QAction* PaletteFromPictureAction() const { return PaletteFromPictureCommand; }
  /// Tests replace the file dialog that asks for a picture.
  void SetPictureFileAsker(std::function<QString(QWidget* parent)> asker)
  {
    AskPictureFile = std::move(asker);
  }
  /// The two palette commands, for the main window's File menu too.
  QAction* ExportPaletteAction() const { return ExportPaletteCommand; }
  QAction* ImportPaletteAction() const { return ImportPaletteCommand; }
  /// Tests replace the file dialogs.
  void SetPaletteFileAsker(PaletteFileAsker asker) { AskPaletteFile = std::move(asker); }
  /// The dialog the default asker shows, with a filter per palette format. The caller owns it.
  static QFileDialog* CreatePaletteDialog(QWidget* parent, bool save, const QString& suggestedPath);

  int CurrentTab() const;
  void SetCurrentTab(int tab);

  FavoritesTreeView* ColorTree() const { return FavCTV; }
  FavoritesTreeView* TemplateTree() const { return FavTTV; }
  /// The context menu of the colors tree.
  QMenu* ContextMenu() const { return FavPopup; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildTrees();
  void BuildToolBar();
  void BuildContextMenu();
  FavoritesTreeView* ActiveTree() const;
  /// The selected color entry's or set's color; nothing without a selection.
  std::optional<ColorRef> SelectedColor() const;
  bool SelectedColorIsSet() const;
  bool AskDeletion(const QString& question);
  void ColorDropped(ColorRef color, const QModelIndex& target);
  void NodeDropped(FavoritesTreeView* tree, const QModelIndex& target);
  void ShowContextMenu(QPoint position);
  void LoadTemplate(const QModelIndex& index);
  /// A template added to the favorites (the web template window's "Add to Favorite"): shown on the
  /// Template tab with its name open for typing.
  void ShowAddedTemplate(const QModelIndex& added);
  /// The toolbar button a node dragged to toolBarPoint would run, or nullptr when the drop is refused.
  QToolButton* DropButtonAt(QPoint toolBarPoint, const QMimeData* mimeData) const;
  void RunDroppedOn(QToolButton* button);
  void ShowPaletteMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QString& details = QString());

  SessionModel& Session;
  CopyFormatMenus& CopyMenus;
  ProjectModel& Project;
  WindowShell& Shell;
  FavoriteColorsModel& Colors;
  FavoriteTemplatesModel& Templates;
  PaletteFileAsker AskPaletteFile;
  /// Where the last palette was read or written: the next dialog starts there.
  QString LastPalettePath;
  std::function<QString(QWidget* parent)> AskPictureFile;
  /// The folder of the last picture opened: the next dialog starts there.
  QString LastPictureFolder;

  QTabWidget* FavTab = nullptr;
  FavoritesTreeView* FavCTV = nullptr;
  FavoritesTreeView* FavTTV = nullptr;
  QToolBar* ToolBar = nullptr;
  QToolButton* CopyButton = nullptr;
  QToolButton* MakeWebsafeButton = nullptr;
  QToolButton* RenameButton = nullptr;
  QToolButton* CreateSetButton = nullptr;
  QToolButton* DeleteButton = nullptr;
  /// The Color tab's page: the colors tree above the palette commands.
  QWidget* ColorPage = nullptr;
  QMenu* CopyDropDown = nullptr;
  QMenu* FavPopup = nullptr;
  QMenu* CopySubmenu = nullptr;
  QAction* SetAsMainColorAction = nullptr;
  QAction* MakeWebsafeAction = nullptr;
  QAction* RenameAction = nullptr;
  QAction* CreateSetAction = nullptr;
  QAction* DeleteAction = nullptr;
  QAction* ExportPaletteCommand = nullptr;
  QAction* ImportPaletteCommand = nullptr;
  QAction* PaletteFromPictureCommand = nullptr;
};
