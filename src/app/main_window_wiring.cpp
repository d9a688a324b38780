// What the views report, turned into the session's commands, and the session's changes turned into the
// refresh. No view writes another's fields: each reports to the window, the window asks the session,
// and the session's change runs the one refresh.
#include "app/app_context.h"
#include "app/main_window.h"
#include "app/status_panels.h"
#include "app/tray_icon.h"
#include "color/adjustments.h"
#include "color/ui/color_swatch.h"
#include "color/ui/main_color_panel.h"
#include "copyformat/copy_format_list.h"
#include "copyformat/ui/copy_menu.h"
#include "copyformat/ui/options_dialog.h"
#include "favorites/favorites_file.h"
#include "favorites/ui/favorites_panel.h"
#include "favorites/ui/project_commands.h"
#include "history/ui/history_box.h"
#include "pickers/ui/color_picker_dialog.h"
#include "pickers/ui/screen_color_picker.h"
#include "project/project_model.h"
#include "webtemplate/ui/template_window.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

#include <QAction>
#include <QColorDialog>
#include <QDockWidget>
#include <QMenu>
#include <QVBoxLayout>
#include <memory>

const std::array<TGetcol::QuickSwatch, 8> TGetcol::QuickSwatches{{
    {"Shape1", 4, 0x0000FF},   // red
    {"Shape3", 33, 0x00FF00},  // lime
    {"Shape4", 62, 0xFF0000},  // blue
    {"Shape2", 92, 0x00FFFF},  // yellow
    {"Shape6", 121, 0xFF00FF}, // fuchsia
    {"Shape5", 151, 0xFFFF00}, // aqua
    {"Shape8", 180, 0x000000}, // black
    {"Shape7", 210, 0xFFFFFF}, // white
}};

void TGetcol::ConnectCommands()
{
  SessionModel& session = SharedState;
  connect(&session, &SessionModel::MainColorChanged, this, &TGetcol::RefreshColorViews);
  connect(&session, &SessionModel::HistoryChanged, this, &TGetcol::ShowHistory);

  const auto setColor = [&session](ColorRef color) { session.SetMainColor(color); };
  // Views report intent; while the refresh writes them nothing they say is an intent of the user's.
  const auto setColorByUser = [this, &session](ColorRef color) {
    if (!Refreshing)
      session.SetMainColor(color);
  };
  connect(ColorPanel, &MainColorPanel::ColorEdited, this, setColorByUser);
  connect(ColorPanel, &MainColorPanel::ColorDropped, this, setColor);
  connect(Status, &StatusPanels::HexColorEntered, this, setColorByUser);
  ConnectSwatch(ColorPanel->MainColorBox(), true);
  for (ColorSwatch* corner : ColorPanel->Swatches())
    if (corner != ColorPanel->MainColorBox())
      ConnectSwatch(corner, false);
  for (ColorSwatch* quick : QuickSwatchControls)
    ConnectSwatch(quick, false);

  // History.
  connect(HisColorBox, &HistoryBox::PositionPicked, this, [&session](int position) {
    if (position != session.History().SelectedPosition())
      session.SelectHistoryPosition(position);
  });
  for (QAction* back : {Actions.mnBack, Actions.tbBack})
    connect(back, &QAction::triggered, &session, &SessionModel::HistoryBack);
  for (QAction* forward : {Actions.mnForward, Actions.tbNext})
    connect(forward, &QAction::triggered, &session, &SessionModel::HistoryForward);
  connect(Actions.mnClearHistory, &QAction::triggered, &session, &SessionModel::ClearHistory);

  // Adjust: every step starts from the main color the session holds.
  const auto adjust = [this, &session](QAction* action, ColorRef (*step)(ColorRef)) {
    connect(action, &QAction::triggered, this,
            [&session, step] { session.SetMainColor(step(session.MainColorRef())); });
  };
  adjust(Actions.mnMakeWebsafe, &WebsafeColor);
  adjust(Actions.btMakeWebsafe, &WebsafeColor);
  adjust(Actions.mnMakeGrey, &GreyColor);
  adjust(Actions.mnLighten, &LighterBy13);
  adjust(Actions.mnDarken, &DarkerBy13);
  adjust(Actions.mnSaturate, &SaturatedBy13);
  adjust(Actions.mnDesaturate, &DesaturatedBy13);
  for (QAction* random : {Actions.mnRandomColor, Actions.bnRandomColor})
    connect(random, &QAction::triggered, this, [&session] { session.SetMainColor(RandomColorRef()); });

  // Window and shell commands.
  connect(Actions.mnExit, &QAction::triggered, this, &TGetcol::ExitApplication);
  connect(Actions.mnFav, &QAction::triggered, this, &TGetcol::FavoritesPanelCommand);
  connect(Actions.mnSelectColor, &QAction::triggered, this, &TGetcol::SelectColorPanelCommand);
  connect(Actions.bnStayonTop, &QAction::triggered, this, [this](bool on) { ApplyStayOnTop(on); });
  connect(Actions.mnOptions, &QAction::triggered, this, &TGetcol::OpenOptions);
  ConnectPickers();
}

void TGetcol::ConnectPickers()
{
  for (QAction* webTemplate : {Actions.mnWebTemplate, Actions.bnWebTemplate})
    connect(webTemplate, &QAction::triggered, this, [this] {
      TFTemplate* window = TemplateWindow();
      window->show();
      window->raise();
      window->activateWindow();
    });
  const std::pair<QAction*, int> tabs[] = {{Actions.mnStandardPicker, 0},
                                           {Actions.mnCirclePicker, 1},
                                           {Actions.mnCustomPicker, 2},
                                           {Actions.mnHexagonPicker, 3}};
  for (const auto& [action, tab] : tabs)
    connect(action, &QAction::triggered, this,
            [this, tab = tab] { PickerDialog()->Execute(SharedState.MainColorRef(), tab); });
  for (QAction* dialog : {Actions.mnWindowsColorDialog, Actions.bnWindowsColorDialog})
    connect(dialog, &QAction::triggered, this, &TGetcol::OpenSystemColorDialog);
  connect(Actions.bnScreenColorPicker, &QAction::triggered, this,
          [this] { ScreenPicker()->Start(this, SharedState.MainColorRef()); });
}

TFTemplate* TGetcol::TemplateWindow()
{
  if (!Template)
    Template = Context.Windows().MakeTemplateWindow(this);
  return Template;
}

void TGetcol::ShowTemplateWindow()
{
  TFTemplate* window = TemplateWindow();
  window->show();
  window->raise();
}

void TGetcol::ShowFavorites()
{
  if (!Actions.mnFav->isChecked()) {
    Actions.mnFav->setChecked(true);
    FavoritesPanelCommand();
  }
}

void TGetcol::BuildFavorites()
{
  FavoritesView = new FavoritesPanel(SharedState, CopyFormatEntries, ProjectContent, *this);
  // The panel keeps the column's width that its empty slot held, so the left area's panels cannot
  // squeeze it and hide its toolbar's buttons.
  const int columnWidth = FavPanel->widget()->minimumWidth();
  FavPanel->setWidget(FavoritesView);
  FavoritesView->setMinimumWidth(columnWidth);
  ProjectFiles = new ProjectCommands(ProjectContent, Context.FavoritesPathForReading(),
                                     Context.FavoritesPathForWriting(), this);
  connect(Actions.mnNewProject, &QAction::triggered, ProjectFiles, &ProjectCommands::NewProject);
  connect(Actions.mnOpenProject, &QAction::triggered, ProjectFiles, &ProjectCommands::OpenProject);
  connect(Actions.mnSaveProject, &QAction::triggered, ProjectFiles, &ProjectCommands::SaveProject);
  connect(&ProjectContent, &ProjectModel::StateChanged, this, &TGetcol::ShowProjectTitle);
}

void TGetcol::ShowProjectTitle()
{
  const QString title = ProjectCommands::WindowTitle(ProjectContent.Name());
  if (title == windowTitle())
    return;
  setWindowTitle(title);
  if (SystemTray)
    SystemTray->SetToolTip(title);
}

TFHex* TGetcol::PickerDialog()
{
  if (!Picker)
    Picker = Context.Windows().MakePickerDialog(this);
  return Picker;
}

TGColor* TGetcol::ScreenPicker()
{
  if (!ScreenColorPicker)
    ScreenColorPicker = Context.Windows().MakeScreenPicker(this);
  return ScreenColorPicker;
}

void TGetcol::PickFromScreen(bool copy)
{
  TGColor* picker = ScreenPicker();
  if (picker->IsRunning())
    return;
  auto picked = std::make_shared<QMetaObject::Connection>();
  auto finished = std::make_shared<QMetaObject::Connection>();
  if (copy) {
    // The picker was connected to the main color when it was made, so by the time this runs the picked
    // color is the main color, which is what the copy command copies.
    *picked =
        connect(picker, &TGColor::ColorPicked, this, [this] { CopyFormatEntries.CopyFormattedColor(0); });
    *finished = connect(picker, &TGColor::Finished, this, [picked, finished] {
      QObject::disconnect(*picked);
      QObject::disconnect(*finished);
    });
  }
  // A picker that does not start (a modal dialog is open) ends nothing: this pick's copy must not wait
  // for a later pick.
  if (!picker->Start(this, SharedState.MainColorRef())) {
    QObject::disconnect(*picked);
    QObject::disconnect(*finished);
  }
}

void TGetcol::OpenSystemColorDialog()
{
  const ColorRef main = SharedState.MainColorRef();
  const QColor chosen =
      QColorDialog::getColor(QColor(RedOf(main), GreenOf(main), BlueOf(main)), this, tr("Color"));
  if (chosen.isValid())
    SharedState.SetMainColor(MakeColorRef(chosen.red(), chosen.green(), chosen.blue()));
}

// Every swatch reads its own gestures: a click takes its color, a drag carries it, a right click opens
// the color menu. The main color box takes only the left button (a click sets the color to itself).
void TGetcol::ConnectSwatch(ColorSwatch* swatch, bool mainColorBox)
{
  connect(swatch, &ColorSwatch::Clicked, this, [this, swatch, mainColorBox](Qt::MouseButton button) {
    if (mainColorBox && button != Qt::LeftButton)
      return;
    SharedState.SetMainColor(swatch->Color());
  });
  connect(swatch, &ColorSwatch::DragRequested, this, &TGetcol::RunColorDrag);
  connect(swatch, &ColorSwatch::ContextMenuRequested, this, [this, swatch, mainColorBox](QPoint globalPos) {
    OpenColorContextMenu(swatch->Color(), globalPos, mainColorBox);
  });
}

void TGetcol::BuildWheel()
{
  PaintBox = new WheelWidget;
  // The first refresh draws the wheel; before it the main color is not read yet.
  WheelLayout->addWidget(PaintBox);
  connect(PaintBox, &WheelWidget::ColorClicked, &SharedState, &SessionModel::SetMainColor);
  // A press of another button than the left arms the segment; the right button's menu then arms it again
  // for as long as it is open.
  connect(PaintBox, &WheelWidget::CopyArmRequested, this,
          [this](ColorRef color) { CopyFormatEntries.Arm(color, CopySource::Wheel); });
  connect(PaintBox, &WheelWidget::ContextMenuRequested, this,
          [this](ColorRef color, QPoint globalPos) { OpenColorContextMenu(color, globalPos, false); });
  // A drag begun outside the rings carries the color of the program's last drag, whatever its source.
  connect(PaintBox, &WheelWidget::DragRequested, this,
          [this](std::optional<ColorRef> color) { RunColorDrag(color.value_or(SharedState.DragColor())); });
}

void TGetcol::BuildColorContextMenu()
{
  CPopupMenu = new QMenu(this);
  CPopupMenu->setObjectName(QStringLiteral("CPopupMenu"));
  TBXItem40 = CPopupMenu->addAction(tr("Set as Main Color"));
  TBXItem40->setObjectName(QStringLiteral("TBXItem40"));
  QFont bold = TBXItem40->font();
  bold.setBold(true);
  TBXItem40->setFont(bold);
  CPopupMenu->setDefaultAction(TBXItem40);
  CPopupCopyMenu = CPopupMenu->addMenu(tr("Copy to Clipboard"));
  CPopupCopyMenu->setObjectName(QStringLiteral("CPopupCopyMenu"));

  connect(TBXItem40, &QAction::triggered, this, [this] { SharedState.SetMainColor(ColorMenuColor); });
  connect(CPopupMenu, &QMenu::aboutToHide, this, [this] { TBXItem40->setVisible(true); });
}

// The menu acts on the color it was opened for; its copy entries copy that color, armed while it is open.
void TGetcol::OpenColorContextMenu(ColorRef color, QPoint globalPos, bool fromMainColorBox)
{
  ColorMenuColor = color;
  // The main color box offers only copying: setting the main color to itself would change nothing.
  TBXItem40->setVisible(!fromMainColorBox);
  CPopupMenu->popup(globalPos);
}

// Every color drag of the window, from the wheel or a swatch, has the wheel as its source.
void TGetcol::RunColorDrag(ColorRef color)
{
  SharedState.SetDragColor(color);
  StartDrag(DragSource(), color);
}

void TGetcol::BuildCopyFormats()
{
  // One set of entries in every menu of the window: a rebuild shows everywhere at once.
  CopyFormatEntries.AddMenu(Actions.mnCopyToClipboard);
  CopyFormatEntries.AddMenu(Actions.ToolbarCopyDropDown);
  CopyFormatEntries.AddArmingMenu(CPopupMenu, CPopupCopyMenu, CopySource::ColorContextMenu,
                                  [this] { return std::optional<ColorRef>(ColorMenuColor); });
  // The split button itself copies the bare hexadecimal digits; its arrow offers the formats.
  connect(Actions.bnCopyToClipboard, &QAction::triggered, &CopyFormatEntries, &CopyFormatMenus::CopyHexColor);
}

void TGetcol::OpenOptions()
{
  // Made on first use: most starts never open it.
  if (Options == nullptr)
    Options = Context.Windows().MakeOptions(this);
  // Where files can be written may have changed since the start (a folder made writable meanwhile).
  Options->SetDataFolder(Context.CopyFormatsWriteFolder());
  Options->ShowModal(SharedState.MainColor());
}

// The Select Color panel builds the Standard and Websafe pictures when it is made, so it is made once,
// at its creation step.
void TGetcol::BuildSelectColorPanel()
{
  if (SelectColorTabs)
    return;
  SelectColorTabs = new SelectColorPanelWidget;
  SelectColorPanel->setWidget(SelectColorTabs);
  connect(SelectColorTabs->SchemesMenu(), &ColorSchemesMenu::SchemeChosen, this,
          [this](int kind) { PaintBox->ChooseScheme(kind, SharedState.MainColorRef()); });
  connect(SelectColorTabs, &SelectColorPanelWidget::ColorChosen, &SharedState, &SessionModel::SetMainColor);
  // The wheel's S key goes through the menu's own item, so the menu's check and the wheel agree.
  connect(PaintBox, &WheelWidget::SchemeStepRequested, this, [this](int kind) {
    if (QAction* item = SelectColorTabs->SchemesMenu()->SchemeAction(kind))
      item->trigger();
  });
  // A palette cell's menu, opened from the keyboard, acts on the cell's color as the wheel's does.
  connect(SelectColorTabs, &SelectColorPanelWidget::ContextMenuRequested, this,
          [this](ColorRef color, QPoint globalPos) { OpenColorContextMenu(color, globalPos, false); });
  connect(SelectColorTabs, &SelectColorPanelWidget::StatusText, Status, &StatusPanels::ShowPointerColor);
  // The Monochrome swatches click, drag and open the context menu like every other swatch; their tool
  // tip and status text come from the panel.
  for (ColorSwatch* swatch : SelectColorTabs->MonochromeSwatches())
    ConnectSwatch(swatch, false);
  // So do the steps of the Scale page.
  for (ColorSwatch* swatch : SelectColorTabs->ScaleSwatches())
    ConnectSwatch(swatch, false);
}

void TGetcol::ShowHistory(HistoryList::AddResult added)
{
  const HistoryList& list = SharedState.History();
  HisColorBox->ShowHistory(list, added);
  // Clearing leaves the buttons as they are; the next color change puts them right.
  if (list.Count() == 0)
    return;
  Actions.tbNext->setEnabled(list.ForwardEnabled());
  Actions.tbBack->setEnabled(list.BackEnabled());
}
