#include "favorites/ui/favorites_panel.h"

#include "copyformat/copy_format_state.h"
#include "copyformat/ui/copy_menu.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/ui/favorites_tree_view.h"
#include "project/project_model.h"
#include "project/window_shell.h"
#include "session/session_model.h"
#include "support/ui/elided_text.h"
#include "support/ui/icons.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

/// The view shows a set open exactly when its node says so: after a load or a reset the view has
/// closed everything, while a node may still be marked open.
template <class Model> void ExpandMarkedSets(FavoritesTreeView& view, const Model& model)
{
  model.Nodes().VisitAll([&view, &model](const auto* node, int) {
    if (node->Expanded)
      view.expand(model.IndexOf(node));
  });
}

QString DefaultPaletteFile(QWidget* parent, bool save, const QString& suggestedPath)
{
  const std::unique_ptr<QFileDialog> dialog(FavoritesPanel::CreatePaletteDialog(parent, save, suggestedPath));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return QString();
  return dialog->selectedFiles().constFirst();
}

template <class Model> void FollowExpansion(FavoritesTreeView& view, Model& model)
{
  QObject::connect(&view, &QTreeView::expanded, &model,
                   [&model](const QModelIndex& index) { model.SetExpanded(index, true); });
  QObject::connect(&view, &QTreeView::collapsed, &model,
                   [&model](const QModelIndex& index) { model.SetExpanded(index, false); });
  QObject::connect(&model, &QAbstractItemModel::modelReset, &view,
                   [&view, &model] { ExpandMarkedSets(view, model); });
}

} // namespace

FavoritesPanel::FavoritesPanel(SessionModel& session, CopyFormatMenus& copyMenus, ProjectModel& project,
                               WindowShell& shell, QWidget* parent)
    : QWidget(parent), Session(session), CopyMenus(copyMenus), Project(project), Shell(shell),
      Colors(project.Colors()), Templates(project.Templates()), AskPaletteFile(DefaultPaletteFile)
{
  setObjectName(QStringLiteral("FavoritesPanel"));
  BuildTrees();
  BuildToolBar();
  BuildContextMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(2);
  layout->addWidget(FavTab, 1);
  layout->addWidget(ToolBar);

  connect(FavTab, &QTabWidget::currentChanged, this, [this](int tab) {
    CopyButton->setEnabled(tab == ColorTab);
    // Palettes hold colors; the templates tree has none to give or take.
    ExportPaletteCommand->setEnabled(tab == ColorTab);
    ImportPaletteCommand->setEnabled(tab == ColorTab);
    PaletteFromPictureCommand->setEnabled(tab == ColorTab);
  });
  SetCurrentTab(ColorTab);
  connect(&Project, &ProjectModel::TemplateFavoriteAdded, this, &FavoritesPanel::ShowAddedTemplate);
}

void FavoritesPanel::BuildTrees()
{
  FavTab = new QTabWidget(this);
  FavTab->setObjectName(QStringLiteral("FavTab"));
  FavTab->setDocumentMode(true);
  // The panel is a narrow column: where a wide font would not fit both captions they are shortened
  // rather than hidden behind scroll arrows.
  FavTab->setUsesScrollButtons(false);
  FavTab->setElideMode(Qt::ElideRight);

  FavCTV = new FavoritesTreeView(QStringLiteral("application/x-pigmentra-favorite-color-node"), true);
  FavCTV->setObjectName(QStringLiteral("FavCTV"));
  FavCTV->setAccessibleName(tr("Favorite colors"));
  FavCTV->setToolTip(tr("Drag & Drop your favorite color here."));
  FavCTV->setModel(&Colors);
  FavCTV->SetImagesUntintedWhenSelected();
  FavCTV->SetDragColorOf([this](const QModelIndex& index) -> std::optional<ColorRef> {
    if (const TDRec* record = Colors.RecordAt(index))
      return record->Color;
    return std::nullopt;
  });
  FavCTV->setContextMenuPolicy(Qt::CustomContextMenu);
  FollowExpansion(*FavCTV, Colors);
  ExpandMarkedSets(*FavCTV, Colors);
  connect(FavCTV, &FavoritesTreeView::DragStarted, this, [this](const QModelIndex& index) {
    if (const TDRec* record = Colors.RecordAt(index))
      Session.SetDragColor(record->Color);
  });
  connect(FavCTV, &FavoritesTreeView::ColorDropped, this, &FavoritesPanel::ColorDropped);
  connect(FavCTV, &FavoritesTreeView::PictureDropped, this, &FavoritesPanel::OpenPicturePalette);
  connect(FavCTV, &FavoritesTreeView::NodeDropped, this,
          [this](const QModelIndex& target) { NodeDropped(FavCTV, target); });
  connect(FavCTV, &FavoritesTreeView::NodeActivated, this, &FavoritesPanel::ActivateSelected);
  connect(FavCTV, &QAbstractItemView::doubleClicked, this, &FavoritesPanel::ActivateSelected);
  connect(FavCTV, &QWidget::customContextMenuRequested, this, &FavoritesPanel::ShowContextMenu);

  FavTTV = new FavoritesTreeView(QStringLiteral("application/x-pigmentra-favorite-template-node"), false);
  FavTTV->setObjectName(QStringLiteral("FavTTV"));
  FavTTV->setAccessibleName(tr("Favorite templates"));
  FavTTV->setModel(&Templates);
  // The selected template is where the web template window's "Add to Favorite" puts a new one.
  FavTTV->setSelectionModel(&Project.TemplateSelection());
  FollowExpansion(*FavTTV, Templates);
  ExpandMarkedSets(*FavTTV, Templates);
  connect(FavTTV, &FavoritesTreeView::NodeDropped, this,
          [this](const QModelIndex& target) { NodeDropped(FavTTV, target); });
  connect(FavTTV, &FavoritesTreeView::NodeActivated, this, &FavoritesPanel::ActivateSelected);
  connect(FavTTV, &QAbstractItemView::doubleClicked, this, &FavoritesPanel::ActivateSelected);

  ColorPage = new QWidget;
  ColorPage->setObjectName(QStringLiteral("FavColorPage"));
  auto* colorLayout = new QVBoxLayout(ColorPage);
  colorLayout->setContentsMargins(0, 0, 0, 0);
  colorLayout->setSpacing(0);
  colorLayout->addWidget(FavCTV, 1);
  FavTab->addTab(ColorPage, tr("Color"));
  FavTab->addTab(FavTTV, tr("Template"));
  // In a narrow column a longer language shortens the tab names; the tool tips give them whole.
  FavTab->setElideMode(Qt::ElideRight);
  FavTab->tabBar()->setUsesScrollButtons(false);
  for (int tab = 0; tab < FavTab->count(); ++tab)
    FavTab->setTabToolTip(tab, FavTab->tabText(tab));
}

void FavoritesPanel::BuildToolBar()
{
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("FavToolBar"));
  ToolBar->setIconSize(QSize(16, 16));
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar->setAcceptDrops(true);
  ToolBar->installEventFilter(this);

  const auto makeAction = [this](const char* name, const QString& caption, const char* icon,
                                 void (FavoritesPanel::*command)()) {
    auto* action = new QAction(ProgramIcon(QString::fromLatin1(icon)), caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(caption);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action); // its shortcut works anywhere in the panel
    return action;
  };
  MakeWebsafeAction =
      makeAction("FavMakeWebsafe", tr("Make Websafe"), "websafe", &FavoritesPanel::MakeWebsafe);
  RenameAction = makeAction("FavRename", tr("Rename"), "rename", &FavoritesPanel::Rename);
  RenameAction->setShortcut(QKeySequence(Qt::Key_F2));
  CreateSetAction =
      makeAction("FavCreateSet", tr("Create a new set"), "create-set", &FavoritesPanel::CreateSet);
  CreateSetAction->setShortcut(QKeySequence(Qt::Key_Insert));
  DeleteAction = makeAction("FavDelete", tr("Delete"), "delete", &FavoritesPanel::Delete);
  DeleteAction->setShortcut(QKeySequence::Delete);

  CopyDropDown = new QMenu(this);
  CopyDropDown->setObjectName(QStringLiteral("FavCopyDropDown"));
  // The drop-down copies the selected favorite, a set's stored color included; with nothing selected
  // it arms nothing and the main color is copied.
  CopyMenus.AddArmingMenu(CopyDropDown, CopySource::FavoritesToolbar, [this] { return SelectedColor(); });
  CopyButton = new QToolButton(ToolBar);
  CopyButton->setObjectName(QStringLiteral("fbtCopy"));
  CopyButton->setText(tr("Copy to Clipboard"));
  CopyButton->setToolTip(tr("Copy to Clipboard"));
  CopyButton->setIcon(ProgramIcon(QStringLiteral("copy")));
  CopyButton->setMenu(CopyDropDown);
  // The button has no action of its own, so the whole of it opens the list of formats.
  CopyButton->setPopupMode(QToolButton::InstantPopup);
  ToolBar->addWidget(CopyButton);

  ExportPaletteCommand =
      makeAction("FavExportPalette", tr("Export Palette..."), "save-project", &FavoritesPanel::ExportPalette);
  ExportPaletteCommand->setToolTip(tr("Export the selected set, or all favorite colors, as a palette"));
  ImportPaletteCommand =
      makeAction("FavImportPalette", tr("Import Palette..."), "open-project", &FavoritesPanel::ImportPalette);
  ImportPaletteCommand->setToolTip(tr("Import a palette file as a new set"));
  PaletteFromPictureCommand = makeAction("FavPaletteFromPicture", tr("Palette from Picture..."),
                                         "open-project", &FavoritesPanel::PaletteFromPicture);
  PaletteFromPictureCommand->setToolTip(tr("Find the main colors of a picture and add them as a new set"));
  // Other programs' palettes: a strip under the colors tree, on the Color tab where the colors are,
  // as the toolbar has no room left in the narrow column.
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(2, 1, 2, 1);
  strip->setSpacing(2);
  const auto stripButton = [this](QHBoxLayout* row, const char* name, const QString& caption,
                                  QAction* command) {
    auto* button = new QToolButton(ColorPage);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(command->toolTip());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // The two share the column's width and never make the column wider than it is.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ElideToWidth(button);
    connect(button, &QToolButton::clicked, command, &QAction::trigger);
    connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    row->addWidget(button);
  };
  stripButton(strip, "FavImportButton", tr("Import..."), ImportPaletteCommand);
  stripButton(strip, "FavExportButton", tr("Export..."), ExportPaletteCommand);
  static_cast<QVBoxLayout*>(ColorPage->layout())->addLayout(strip);
  // The palette from a picture has a row of its own: three captions side by side do not fit the column.
  auto* pictureRow = new QHBoxLayout;
  pictureRow->setContentsMargins(strip->contentsMargins());
  pictureRow->setSpacing(strip->spacing());
  stripButton(pictureRow, "FavPictureButton", tr("Picture..."), PaletteFromPictureCommand);
  static_cast<QVBoxLayout*>(ColorPage->layout())->addLayout(pictureRow);

  const std::pair<QAction*, QToolButton**> buttons[] = {{MakeWebsafeAction, &MakeWebsafeButton},
                                                        {RenameAction, &RenameButton},
                                                        {CreateSetAction, &CreateSetButton},
                                                        {DeleteAction, &DeleteButton}};
  const char* names[] = {"fbtMakeWebsafe", "fbtRename", "fbtCreateset", "fbtDelete"};
  int position = 0;
  for (const auto& [action, button] : buttons) {
    ToolBar->addAction(action);
    *button = qobject_cast<QToolButton*>(ToolBar->widgetForAction(action));
    (*button)->setObjectName(QString::fromLatin1(names[position++]));
  }
}

void FavoritesPanel::BuildContextMenu()
{
  FavPopup = new QMenu(this);
  FavPopup->setObjectName(QStringLiteral("FavPopup"));
  SetAsMainColorAction = FavPopup->addAction(tr("Set as Main Color"));
  SetAsMainColorAction->setObjectName(QStringLiteral("FavSetAsMainColor"));
  connect(SetAsMainColorAction, &QAction::triggered, this, &FavoritesPanel::ActivateSelected);
  FavPopup->setDefaultAction(SetAsMainColorAction);
  FavPopup->addSeparator();
  CopySubmenu = FavPopup->addMenu(ProgramIcon(QStringLiteral("copy")), tr("Copy to Clipboard"));
  CopySubmenu->setObjectName(QStringLiteral("favpopupCopy2Clip"));
  CopyMenus.AddArmingMenu(FavPopup, CopySubmenu, CopySource::FavoritesContextMenu,
                          [this] { return SelectedColor(); });
  FavPopup->addSeparator();
  FavPopup->addAction(MakeWebsafeAction);
  FavPopup->addAction(RenameAction);
  FavPopup->addAction(CreateSetAction);
  FavPopup->addAction(DeleteAction);
  FavPopup->addSeparator();
  FavPopup->addAction(PaletteFromPictureCommand);
  // A set has no color to copy; its stored value is armed all the same, but the entries are disabled.
  connect(FavPopup, &QMenu::aboutToShow, this,
          [this] { CopySubmenu->menuAction()->setEnabled(!SelectedColorIsSet()); });
}

int FavoritesPanel::CurrentTab() const
{
  return FavTab->currentIndex();
}

void FavoritesPanel::SetCurrentTab(int tab)
{
  FavTab->setCurrentIndex(tab);
  const bool colors = FavTab->currentIndex() == ColorTab;
  CopyButton->setEnabled(colors);
  ExportPaletteCommand->setEnabled(colors);
  ImportPaletteCommand->setEnabled(colors);
  PaletteFromPictureCommand->setEnabled(colors);
}

FavoritesTreeView* FavoritesPanel::ActiveTree() const
{
  return FavTab->currentIndex() == TemplateTab ? FavTTV : FavCTV;
}

std::optional<ColorRef> FavoritesPanel::SelectedColor() const
{
  if (const TDRec* record = Colors.RecordAt(FavCTV->SelectedIndex()))
    return record->Color;
  return std::nullopt;
}

bool FavoritesPanel::SelectedColorIsSet() const
{
  const TDRec* record = Colors.RecordAt(FavCTV->SelectedIndex());
  return record != nullptr && record->IsSet();
}

void FavoritesPanel::ShowAddedTemplate(const QModelIndex& added)
{
  // The new template is named in place: the panel must be there to type into.
  Shell.ShowFavorites();
  SetCurrentTab(TemplateTab);
  // The command comes from the template window; the name is typed here, so this window takes the keys.
  if (isVisible())
    this->window()->activateWindow();
  FavTTV->setFocus();
  FavTTV->EditCaption(added);
}

void FavoritesPanel::CreateSet()
{
  FavoritesTreeView* tree = ActiveTree();
  const QModelIndex selected = tree->SelectedIndex();
  const QModelIndex added =
      tree == FavTTV ? Project.CreateTemplateSet(selected) : Project.CreateColorSet(selected);
  tree->setFocus();
  tree->EditCaption(added);
}

void FavoritesPanel::Rename()
{
  Project.BeginRename();
  FavoritesTreeView* tree = ActiveTree();
  const QModelIndex selected = tree->SelectedIndex();
  if (!selected.isValid())
    return;
  tree->setFocus();
  tree->EditCaption(selected);
}

bool FavoritesPanel::AskDeletion(const QString& question)
{
  QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void FavoritesPanel::Delete()
{
  FavoritesTreeView* tree = ActiveTree();
  const QPersistentModelIndex selected = tree->SelectedIndex();
  if (!selected.isValid())
    return;
  if (tree == FavTTV) {
    if (!AskDeletion(tr("Do you want to delete this  Template(s)?")) || !selected.isValid())
      return;
    Project.RemoveTemplateNode(selected);
  } else {
    const TDRec* record = Colors.RecordAt(selected);
    if (record != nullptr && record->IsSet() &&
        (!AskDeletion(tr("Do you want to delete this set?")) || !selected.isValid()))
      return;
    Project.RemoveColorNode(selected);
  }
  // The node that took the deleted one's place is the one the next command acts on.
  const QModelIndex next = tree->currentIndex();
  if (next.isValid())
    tree->SelectIndex(next);
}

void FavoritesPanel::MakeWebsafe()
{
  FavoritesTreeView* tree = ActiveTree();
  const QModelIndex selected = tree->SelectedIndex();
  if (tree == FavTTV)
    Project.MakeTemplatesWebsafe(selected);
  else
    Project.MakeColorsWebsafe(selected);
  if (selected.isValid())
    tree->viewport()->update();
}

void FavoritesPanel::ActivateSelected()
{
  if (ActiveTree() == FavTTV) {
    LoadTemplate(FavTTV->SelectedIndex());
    return;
  }
  const TDRec* record = Colors.RecordAt(FavCTV->SelectedIndex());
  if (record != nullptr && !record->IsSet())
    Session.SetMainColor(record->Color);
}

void FavoritesPanel::LoadTemplate(const QModelIndex& index)
{
  if (Project.LoadTemplateFavorite(index))
    Shell.ShowTemplateWindow();
}

void FavoritesPanel::ColorDropped(ColorRef color, const QModelIndex& target)
{
  Session.SetDragColor(color);
  const QModelIndex added = Project.AddColor(color, target);
  FavCTV->SelectIndex(added);
}

void FavoritesPanel::NodeDropped(FavoritesTreeView* tree, const QModelIndex& target)
{
  const QPersistentModelIndex moved = tree->SelectedIndex();
  const bool done =
      tree == FavTTV ? Project.MoveTemplateNode(moved, target) : Project.MoveColorNode(moved, target);
  if (done && moved.isValid())
    tree->SelectIndex(moved);
}

void FavoritesPanel::ShowContextMenu(QPoint position)
{
  // The menu acts on the selected node; without one there is nothing to offer.
  if (!FavCTV->SelectedIndex().isValid())
    return;
  FavPopup->popup(FavCTV->viewport()->mapToGlobal(position));
}

QToolButton* FavoritesPanel::DropButtonAt(QPoint toolBarPoint, const QMimeData* mimeData) const
{
  FavoritesTreeView* tree = ActiveTree();
  if (!tree->IsOwnNodeDrag(mimeData) || !tree->SelectedIndex().isValid())
    return nullptr;
  QWidget* child = ToolBar->childAt(toolBarPoint);
  auto* button = qobject_cast<QToolButton*>(child);
  const QToolButton* known[] = {CopyButton, MakeWebsafeButton, RenameButton, CreateSetButton, DeleteButton};
  if (button == nullptr || std::find(std::begin(known), std::end(known), button) == std::end(known) ||
      !button->isEnabled())
    return nullptr;
  // A set has no color to copy.
  if (button == CopyButton && (tree != FavCTV || SelectedColorIsSet()))
    return nullptr;
  return button;
}

bool FavoritesPanel::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != ToolBar)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::DragEnter: {
    // Taken whenever a node of the active tree comes in; each move then says whether a button is under
    // the pointer that would run.
    auto* enter = static_cast<QDragEnterEvent*>(event);
    if (ActiveTree()->IsOwnNodeDrag(enter->mimeData()))
      enter->acceptProposedAction();
    else
      enter->ignore();
    return true;
  }
  case QEvent::DragMove: {
    auto* move = static_cast<QDragMoveEvent*>(event);
    if (DropButtonAt(move->position().toPoint(), move->mimeData()) != nullptr)
      move->acceptProposedAction();
    else
      move->ignore();
    return true;
  }
  case QEvent::Drop: {
    auto* drop = static_cast<QDropEvent*>(event);
    QToolButton* button = DropButtonAt(drop->position().toPoint(), drop->mimeData());
    if (button == nullptr) {
      drop->ignore();
      return true;
    }
    drop->acceptProposedAction();
    // Run once the drag has ended: a command may ask a question or open an editor.
    QTimer::singleShot(0, this, [this, target = QPointer<QToolButton>(button)] {
      if (target)
        RunDroppedOn(target);
    });
    return true;
  }
  default:
    return QWidget::eventFilter(watched, event);
  }
}

void FavoritesPanel::RunDroppedOn(QToolButton* button)
{
  if (button == CopyButton) {
    // A color dropped on Copy to Clipboard offers the formats for it, as the drop-down does.
    CopyButton->showMenu();
    return;
  }
  if (QAction* action = button->defaultAction())
    action->trigger();
}
