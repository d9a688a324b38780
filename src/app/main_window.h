#pragma once

#include "color/channel_space.h"
#include "color/color_types.h"
#include "color/color_views.h"
#include "copyformat/copy_format_state.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class ChannelEditorTab;
class ChannelSlider;
class ColorSchemesMenu;
class ColorSwatch;
class CopyFormatMenus;
class HistoryBox;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class RefreshedLineEdit;
class RegistryStore;
class SelectColorPanelWidget;
class SingleInstance;
class TFOptions;
class TrayIcon;
class WheelWidget;

/// Places where features built elsewhere plug into the main window. Every hook may stay empty; the
/// window then simply skips that step.
struct MainWindowHooks
{
  /// Runs a color drag carrying DragColor, from the wheel or a swatch, in place of the real drag (which
  /// runs an event loop of its own until the drop). Empty: the real drag with `PaintBox` as its source.
  std::function<void(ColorRef)> StartColorDrag;
  /// Start-up: open the recorded project, or the favorites file when the path is empty.
  std::function<void(const QString& projectPath)> OpenStartProject;
  /// Exit: save a changed named project and the favorites file.
  std::function<void()> SaveProjectOnExit;
};

/// The main window: owns the main color and every piece of state the views are derived from, builds
/// the window's layout, and keeps all views in step through one refresh.
class TGetcol : public QMainWindow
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
  static constexpr ColorRef DefaultMainColor = 0xD27D3C;

  /// `dataFolder` is where the help file and the data files live (the program's folder by default).
  explicit TGetcol(RegistryStore& store, const QString& dataFolder = {}, QWidget* parent = nullptr);
  ~TGetcol() override;

  // Main color and refresh.
  ColorRef MainColorRef() const { return RgbToColorRef(MainColor); }
  void SetMainColor(ColorRef color);
  void RefreshColorViews();
  /// The values the last refresh showed.
  const ColorViewValues& ShownValues() const { return Shown; }

  // Places for features built elsewhere.
  MainWindowHooks Hooks;
  /// Puts the wheel picture into the 242 x 239 frame below the quick-color strip.
  void InsertWheel(QWidget* wheel);
  /// Puts the Select Color panel's content into its dock.
  void InsertSelectColorContent(QWidget* content);
  /// Puts the Favorites panel's content into its dock.
  void InsertFavoritesContent(QWidget* content);
  QWidget* WheelSlot() const { return WheelFrame; }
  /// The frame that holds the wheel and is every color drag's source.
  QWidget* DragSource() const;
  /// Replaces the icon of the menu or toolbar action with that objectName.
  bool SetActionIcon(const QString& objectName, const QIcon& icon);

  // Context menu of the swatches, the main color box and the wheel.
  void OpenColorContextMenu(ColorRef color, QPoint globalPos, bool fromMainColorBox);
  QMenu* ColorContextMenu() const { return CPopupMenu; }
  /// Its "Copy to Clipboard" submenu, filled by the copy-format lists.
  QMenu* ColorContextCopyMenu() const { return CPopupCopyMenu; }
  /// Edit > Copy to Clipboard, and the drop-down of the toolbar's split button.
  QMenu* EditCopyMenu() const { return mnCopyToClipboard; }
  QMenu* ToolbarCopyMenu() const { return ToolbarCopyDropDown; }
  QAction* ToolbarCopyAction() const { return bnCopyToClipboard; }
  /// The copy-format entries of every Copy to Clipboard menu and the copy commands. Other windows
  /// register their own copy menus here (AddMenu) so that they show the same entries.
  CopyFormatMenus* CopyMenus() const { return CopyFormatEntries; }
  /// The Options dialog, created with the window and kept until it ends.
  TFOptions* OptionsDialog() const { return Options; }
  WheelWidget* Wheel() const { return PaintBox; }
  SelectColorPanelWidget* SelectColorContent() const { return SelectColorTabs; }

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
  /// The notification-area icon and its menu, made with the window.
  TrayIcon* Tray() const { return SystemTray; }
  /// The desktop asks whether the session may end: saves what an exit saves, then answers yes.
  void SessionEndQuery();
  void ApplyStayOnTop(bool on);
  /// Applies a theme by name as View > Theme does; unknown names mean "Default".
  void ApplyTheme(const QString& name);
  const QString& ThemeName() const { return CurrentTheme; }

  // State owned by the window.
  RgbTriple MainColor{};
  bool Refreshing = true;
  ColorRef DragColor = 0;
  /// The copy formats and the color armed for the next copy; the names below are views of it, so the
  /// copy commands and the window's handlers share one copy of each.
  CopyFormatState CopyFormats;
  QStringList& FormatNames = CopyFormats.Formats.FormatNames;
  QStringList& FormatTexts = CopyFormats.Formats.FormatTexts;
  ColorRef& PendingCopyColor = CopyFormats.PendingCopyColor;
  int& PendingCopySource = CopyFormats.PendingCopySource;
  bool WheelDragActive = false;
  bool ShapeDragActive = false;
  bool SessionEnding = false;
  QString ProjectPath;

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Layout (main_window_layout.cpp).
  void BuildLayout();
  QWidget* BuildColorPanel();
  QWidget* BuildWheelArea();
  void BuildDocks();
  void BuildStatusBar();
  void SetOuterSize(int width, int height);
  void FavoritesPanelCommand();
  void SelectColorPanelCommand();
  void FavoritesPanelChanged();
  void SelectColorPanelChanged();

  // Menus and toolbar (main_window_menus.cpp).
  void BuildMenus();
  void BuildToolBar();
  void ApplyProgramIcons();
  QAction* MakeAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
  void OpenHelp();
  void OpenWebsite();

  // Tray, theme at start, stay on top (main_window_shell.cpp).
  void BuildShell();
  void FinishShell();
  void EndProgram();
  void FitHexField();

  // Channel editors (main_window_editors.cpp).
  void ConnectEditors();
  void ApplyDecFields(ChannelEditorTab* tab);
  void ApplyHexFields(ChannelEditorTab* tab);
  void ApplyFieldValues(ChannelEditorTab* tab, const std::array<std::optional<int>, 3>& values, bool hex);
  void ApplySlider(ChannelSlider* slider);
  void StepChannels(ChannelEditorTab* tab, bool up);
  void ApplyHexField();
  ChannelEditorTab* EditorOf(ChannelSpace space) const;

  // Swatches and adjustments (main_window_swatches.cpp).
  void ConnectSwatch(ColorSwatch* swatch);
  void SwatchPress(ColorSwatch* swatch, Qt::MouseButton button, QPoint pos);
  void SwatchMove(ColorSwatch* swatch, QPoint pos);
  void SwatchRelease(ColorSwatch* swatch, Qt::MouseButton button, QPoint pos);
  void BeginColorDrag(ColorRef color);
  void MakeWebsafe();
  void MakeGrey();
  void RandomColor();
  void BuildColorContextMenu();
  void RunColorDrag(ColorRef color);

  // Wheel, Select Color panel, copy formats and Options (main_window_features.cpp).
  void BuildFeatures();
  void BuildWheel();
  void BuildCopyFormats();
  void OpenOptions();
  QString CopyFormatsReadFolder() const;
  QString CopyFormatsWriteFolder() const;

  // History (main_window_history.cpp).
  void SelectHistoryEntry();
  void HistoryBack();
  void HistoryForward();
  void SelectHistoryPosition(int position);
  void ClearHistory();

  // Start-up and exit (main_window_settings.cpp).
  void RunCreationSteps();
  void ReadSettings();
  void LoadCopyFormats();
  void RebuildCopyMenu();
  void BuildPaletteImages();

  RegistryStore& Store;
  QString DataFolderPath;
  /// The folder the creator named; empty when the program's own data folder is meant.
  QString GivenDataFolder;
  ColorViewValues Shown;
  QString CurrentTheme = QStringLiteral("Default");
  TrayIcon* SystemTray = nullptr;
  bool ShownBefore = false;
  // Whether each panel is shown and docked, as the window's size last reflected it.
  bool FavoritesTakeRoom = true;
  bool SelectColorTakesRoom = true;

  // Swatch press bookkeeping: the swatch pressed with the left button and where.
  ColorSwatch* PressedSwatch = nullptr;
  QPoint PressPoint;

public:
  // Controls, by the names the design gives them (each also carries it as objectName).
  ColorSwatch* icShow = nullptr;
  ColorSwatch* cB = nullptr;
  ColorSwatch* cD = nullptr;
  ColorSwatch* cE = nullptr;
  ColorSwatch* cF = nullptr;
  std::array<ColorSwatch*, 8> QuickSwatchControls{};
  QTabWidget* ChannelTabs = nullptr;
  std::array<ChannelEditorTab*, 5> Editors{};
  QWidget* WheelFrame = nullptr;
  WheelWidget* PaintBox = nullptr;
  SelectColorPanelWidget* SelectColorTabs = nullptr;
  ColorSchemesMenu* mnColorSchemes = nullptr;
  CopyFormatMenus* CopyFormatEntries = nullptr;
  TFOptions* Options = nullptr;
  QVBoxLayout* WheelLayout = nullptr;
  QDockWidget* SelectColorPanel = nullptr;
  QDockWidget* FavPanel = nullptr;
  QLabel* StatusMainColor = nullptr;
  QLabel* StatusHash = nullptr;
  RefreshedLineEdit* Hex = nullptr;
  QLabel* StatusPointerColor = nullptr;
  QLabel* StatusRest = nullptr;
  QToolBar* MainToolBar = nullptr;
  HistoryBox* HisColorBox = nullptr;
  QMenu* CPopupMenu = nullptr;
  QMenu* CPopupCopyMenu = nullptr;
  QAction* TBXItem40 = nullptr;
  QMenu* mnCopyToClipboard = nullptr;
  QMenu* ToolbarCopyDropDown = nullptr;
  QMenu* mnTheme = nullptr;
  QActionGroup* ThemeGroup = nullptr;
  QAction* bnCopyToClipboard = nullptr;
  QAction* bnWindowsColorDialog = nullptr;
  QAction* bnScreenColorPicker = nullptr;
  QAction* bnRandomColor = nullptr;
  QAction* btMakeWebsafe = nullptr;
  QAction* tbBack = nullptr;
  QAction* tbNext = nullptr;
  QAction* bnWebTemplate = nullptr;
  QAction* bnStayonTop = nullptr;
  QAction* mnNewProject = nullptr;
  QAction* mnOpenProject = nullptr;
  QAction* mnSaveProject = nullptr;
  QAction* mnExit = nullptr;
  QAction* mnBack = nullptr;
  QAction* mnForward = nullptr;
  QAction* mnClearHistory = nullptr;
  QAction* mnOptions = nullptr;
  QAction* mnFav = nullptr;
  QAction* mnSelectColor = nullptr;
  QAction* mnWebTemplate = nullptr;
  QAction* mnMakeWebsafe = nullptr;
  QAction* mnMakeGrey = nullptr;
  QAction* mnLighten = nullptr;
  QAction* mnDarken = nullptr;
  QAction* mnSaturate = nullptr;
  QAction* mnDesaturate = nullptr;
  QAction* mnRandomColor = nullptr;
  QAction* mnStandardPicker = nullptr;
  QAction* mnCirclePicker = nullptr;
  QAction* mnCustomPicker = nullptr;
  QAction* mnHexagonPicker = nullptr;
  QAction* mnWindowsColorDialog = nullptr;
  QAction* mnHelp = nullptr;
  QAction* mnWebsite = nullptr;
};
