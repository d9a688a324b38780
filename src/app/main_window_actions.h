#pragma once

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

/// Every command of the main window's menu bar and toolbar, by its design name; each action also
/// carries that name as its objectName. Built once by BuildMainWindowActions; the window connects them.
struct MainWindowActions
{
  // File
  QAction* mnNewProject = nullptr;
  QAction* mnOpenProject = nullptr;
  QAction* mnSaveProject = nullptr;
  QAction* mnExit = nullptr;
  // Edit
  QAction* mnBack = nullptr;
  QAction* mnForward = nullptr;
  QMenu* mnCopyToClipboard = nullptr;
  QAction* mnClearHistory = nullptr;
  QAction* mnOptions = nullptr;
  // View
  QAction* mnFav = nullptr;
  QAction* mnSelectColor = nullptr;
  QAction* mnWebTemplate = nullptr;
  QMenu* mnTheme = nullptr;
  QActionGroup* ThemeGroup = nullptr;
  // Adjust
  QAction* mnMakeWebsafe = nullptr;
  QAction* mnMakeGrey = nullptr;
  QAction* mnLighten = nullptr;
  QAction* mnDarken = nullptr;
  QAction* mnSaturate = nullptr;
  QAction* mnDesaturate = nullptr;
  QAction* mnRandomColor = nullptr;
  // Tools
  QAction* mnStandardPicker = nullptr;
  QAction* mnCirclePicker = nullptr;
  QAction* mnCustomPicker = nullptr;
  QAction* mnHexagonPicker = nullptr;
  QAction* mnWindowsColorDialog = nullptr;
  // Help
  QAction* mnHelp = nullptr;
  QAction* mnWebsite = nullptr;
  // Toolbar
  QToolBar* MainToolBar = nullptr;
  QAction* bnCopyToClipboard = nullptr;
  QMenu* ToolbarCopyDropDown = nullptr;
  QAction* bnWindowsColorDialog = nullptr;
  QAction* bnScreenColorPicker = nullptr;
  QAction* bnRandomColor = nullptr;
  QAction* btMakeWebsafe = nullptr;
  QAction* tbBack = nullptr;
  QAction* tbNext = nullptr;
  QAction* bnWebTemplate = nullptr;
  QAction* bnStayonTop = nullptr;
};

/// Builds the menu bar and the toolbar of window with every action, menu and icon; historyBox takes
/// its place on the toolbar between Forward and Web Template.
MainWindowActions BuildMainWindowActions(QMainWindow& window, QWidget* historyBox);
