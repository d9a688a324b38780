#pragma once

#include "color/channel_space.h"
#include "color/color_types.h"
#include "color/color_views.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class ChannelEditorTab;
class ChannelSlider;
class ColorSwatch;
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

/// Places where features built elsewhere plug into the main window. Every hook may stay empty; the
/// window then simply skips that step.
struct MainWindowHooks
{
  /// Refresh step 15: redraw the wheel around the color (the wheel skips it while locked).
  std::function<void(ColorRef)> DrawWheel;
  /// Refresh steps 3 and 4: the Monochrome swatches L1..L10 and S1..S10 (Lighter, Darker of the values).
  std::function<void(const ColorViewValues&)> ShowMonochrome;
  /// Refresh step 13: the palettes' current-color squares CDo, CDo2, CDo3.
  std::function<void(ColorRef)> ShowPaletteCurrent;
  /// Begins a color drag carrying DragColor (the wheel picture is the drag's source).
  std::function<void(ColorRef)> StartColorDrag;
  /// Restyles the application; returns the name of the theme now in force.
  std::function<QString(const QString&)> ApplyTheme;
  /// The close box: hide in the tray. Without a tray the window is minimised instead.
  std::function<void()> HideToTray;
  /// Told after the stay-on-top state changed, so the tray menu's "Stay on top" follows.
  std::function<void(bool)> StayOnTopChanged;
  /// Start-up: open the recorded project, or the favorites file when the path is empty.
  std::function<void(const QString& projectPath)> OpenStartProject;
  /// Exit: save a changed named project and the favorites file.
  std::function<void()> SaveProjectOnExit;
  /// Every opening of the color context menu, after it was armed (fills its "Copy to Clipboard").
  std::function<void(QMenu* copyMenu)> ColorMenuAboutToShow;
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

  // Life cycle.
  /// File > Exit: saves the project state, the settings and the history, then ends the program.
  void ExitApplication();
  /// Writes the settings values and the history to the store; errors end it silently.
  void SaveSettings();
  void HideToTray();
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
  ColorRef PendingCopyColor = 0;
  int PendingCopySource = 0;
  bool WheelDragActive = false;
  bool ShapeDragActive = false;
  bool SessionEnding = false;
  QString ProjectPath;

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  ColorViewValues Shown;
  QString CurrentTheme = QStringLiteral("Default");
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
