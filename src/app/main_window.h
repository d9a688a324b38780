#pragma once

#include "app/main_window_actions.h"
#include "color/color_types.h"
#include "color/color_views.h"
#include "history/history_list.h"
#include "project/window_shell.h"
#include "session/session_model.h"

#include <QMainWindow>
#include <array>
#include <functional>

class AppContext;
class ColorSwatch;
class FavoritesPanel;
class ProjectModel;
class ProjectCommands;
class CopyFormatMenus;
class HistoryBox;
class MainColorPanel;
class QDockWidget;
class QMenu;
class QVBoxLayout;
class RegistryStore;
class SelectColorPanelWidget;
class SingleInstance;
class StatusPanels;
class TFHex;
class TFOptions;
class TFTemplate;
class TGColor;
class TrayIcon;
class WheelWidget;

/// Runs a color drag carrying color with source as its source, and returns when it was dropped or
/// cancelled. The program's own runs QDrag; tests hand in a recorder, because a real drag runs an event
/// loop of its own until the drop.
using ColorDragStarter = std::function<void(QWidget* source, ColorRef color)>;

/// The main window: builds the layout, the docks, the tray and the menus, wires every view to the
/// session, and keeps the views in step with it through one refresh. The state the windows share is the
/// session's; the window keeps only what belongs to its own controls.
class TGetcol : public QMainWindow, public WindowShell
{
  Q_OBJECT

public:
  /// The quick-color swatches above the wheel, left to right: name, x, ColorRef.
  struct QuickSwatch
  {
    const char* Name;
    int X;
    ColorRef Color;
  };
  static const std::array<QuickSwatch, 8> QuickSwatches;

  /// Everything the window shows and changes comes from context, which outlives it.
  explicit TGetcol(AppContext& context, QWidget* parent = nullptr);
  ~TGetcol() override;

  /// The values the last refresh showed.
  const ColorViewValues& ShownValues() const { return Shown; }

  /// Replaces how color drags run (see ColorDragStarter).
  void SetColorDragStarter(ColorDragStarter starter) { StartDrag = std::move(starter); }
  /// Starts the screen color picker over this window; with copy, the color picked this time goes to
  /// the clipboard in the first copy format once it is the main color.
  void PickFromScreen(bool copy);
  /// Replaces the icon of the menu or toolbar action with that objectName.
  bool SetActionIcon(const QString& objectName, const QIcon& icon);

  // What other windows ask of the windows (WindowShell).
  void ShowTemplateWindow() override;
  void ShowFavorites() override;

  // Life cycle.
  /// File > Exit: saves the project state, the settings and the history, then ends the program.
  void ExitApplication();
  /// Writes the settings values and the history to the store; errors end it silently.
  void SaveSettings();
  void HideToTray();
  /// Brings the window back from the tray or the task bar, in front and active.
  void ShowMainWindow();
  /// A later launch of the program (handed over by `instance`) shows this window.
  void ListenForLaunches(SingleInstance& instance);
  /// The desktop asks whether the session may end: saves what an exit saves, then answers yes.
  void SessionEndQuery();
  /// The program is ended from outside (a termination signal): saves what an exit saves without
  /// asking anything, then ends.
  void EndFromOutside();
  void ApplyStayOnTop(bool on);
  /// Applies a theme by name as View > Theme does; unknown names mean "Default".
  void ApplyTheme(const QString& name);
  const QString& ThemeName() const { return CurrentTheme; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Layout (main_window_layout.cpp).
  void BuildLayout();
  QWidget* BuildWheelArea();
  void BuildDocks();
  void SetClientSize(int width, int height);
  void OrderFocusChain();
  void FavoritesPanelCommand();
  void SelectColorPanelCommand();
  void FavoritesPanelChanged();
  void SelectColorPanelChanged();

  // Wiring of the views to the session (main_window_wiring.cpp).
  void ConnectCommands();
  void ConnectSwatch(ColorSwatch* swatch, bool mainColorBox);
  void BuildWheel();
  void BuildColorContextMenu();
  void OpenColorContextMenu(ColorRef color, QPoint globalPos, bool fromMainColorBox);
  void RunColorDrag(ColorRef color);
  void BuildCopyFormats();
  void BuildSelectColorPanel();
  void OpenOptions();
  void ShowHistory(HistoryList::AddResult added);
  void ConnectPickers();
  void BuildFavorites();
  TFTemplate* TemplateWindow();
  TFHex* PickerDialog();
  TGColor* ScreenPicker();
  /// The wheel picture, every color drag's source.
  QWidget* DragSource() const;
  void ShowProjectTitle();
  void OpenSystemColorDialog();

  // The one refresh (main_window_refresh.cpp).
  void RefreshColorViews();

  // Tray, stay on top, help (main_window_shell.cpp).
  void BuildShell();
  void FinishShell();
  void EndProgram();

  // Start-up and exit (main_window_settings.cpp).
  void RunCreationSteps();
  void ReadSettings();

  AppContext& Context;
  RegistryStore& Store;
  SessionModel& SharedState;
  ProjectModel& ProjectContent;
  CopyFormatMenus& CopyFormatEntries;
  ColorViewValues Shown;
  MainWindowActions Actions;
  ColorDragStarter StartDrag;
  QString CurrentTheme = QStringLiteral("Default");
  /// Set while the refresh writes the views, so nothing they report on the way starts another one.
  bool Refreshing = true;
  bool SessionEnding = false;
  bool ShownBefore = false;
  // Whether each panel is shown and docked, as the window's size last reflected it.
  bool FavoritesTakeRoom = true;
  bool SelectColorTakesRoom = true;

  // Views and controls, by the names the design gives them (each also carries it as objectName).
  MainColorPanel* ColorPanel = nullptr;
  std::array<ColorSwatch*, 8> QuickSwatchControls{};
  QVBoxLayout* WheelLayout = nullptr;
  WheelWidget* PaintBox = nullptr;
  SelectColorPanelWidget* SelectColorTabs = nullptr;
  QDockWidget* SelectColorPanel = nullptr;
  QDockWidget* FavPanel = nullptr;
  StatusPanels* Status = nullptr;
  HistoryBox* HisColorBox = nullptr;
  QMenu* CPopupMenu = nullptr;
  QMenu* CPopupCopyMenu = nullptr;
  QAction* TBXItem40 = nullptr;
  /// The color the color context menu was opened for.
  ColorRef ColorMenuColor = 0;
  TFOptions* Options = nullptr;
  TFTemplate* Template = nullptr;
  TFHex* Picker = nullptr;
  TGColor* ScreenColorPicker = nullptr;
  FavoritesPanel* FavoritesView = nullptr;
  ProjectCommands* ProjectFiles = nullptr;
  TrayIcon* SystemTray = nullptr;
};
