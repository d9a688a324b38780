#pragma once

#include "color/color_types.h"
#include "color/color_vision.h"
#include "settings/data_locations.h"
#include "webtemplate/template_colors.h"
#include "webtemplate/template_contrast.h"
#include "webtemplate/template_layout.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

class ContrastPanel;
class CopyFormatMenus;
class QAction;
class QActionGroup;
class QFileDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolButton;
class ProjectModel;
class RegistryStore;
class SessionModel;
class TemplateRoleControl;

/// The web template window "Template": a small web page mock-up whose twelve colors the user sets by
/// dropping colors from the main window, in one of six layouts, exported as an HTML page through the
/// layout pages beside the program. It shows the project's web template (colors and layout) and changes
/// it only through the project's commands. Created once, hidden, and only shown and hidden afterwards;
/// every close writes the template's colors under the "Template" settings key of the store it is given.
class TFTemplate : public QWidget
{
  Q_OBJECT

public:
  /// Asks where to save the page, starting from suggestedPath; an empty result means the user cancelled.
  using SavePathAsker = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
  /// Opens a saved page for preview; false when nothing could be started.
  using UrlOpener = std::function<bool(const QUrl& url)>;

  /// Layout pages are read from locations; the colors and the contrast preference are kept in store.
  TFTemplate(SessionModel& session, CopyFormatMenus& copyMenus, ProjectModel& project, RegistryStore& store,
             DataLocations locations, QWidget* parent = nullptr);
  ~TFTemplate() override;

  // The twelve role colors of the template the window shows; setting them sets the template's.
  TemplateColors Colors() const;
  void SetColors(const TemplateColors& colors);
  ColorRef RoleColor(TemplateRole role) const;
  void SetRoleColor(TemplateRole role, ColorRef color);

  /// The page layout, 1..6 (1 when the program starts). A favorite template may carry another number:
  /// it is kept and exported as it is, but the mock-up keeps its arrangement and no layout entry is
  /// checked.
  int CurrentLayout() const;
  /// CurrentLayout := layout; for 1..6 the mock-up is arranged as that layout and its entry in the Web
  /// Layout drop-down is checked.
  /// Chooses layout for the template, as the Web Layout drop-down does.
  void ApplyLayout(int layout);
  void SetCurrentLayout(int layout) { ApplyLayout(layout); }

  /// Saves the page for the current layout and colors; with preview the saved page is then opened.
  /// Asks where to save it, and tells the user when it could not be written.
  void ExportWebPage(bool preview);
  /// Asks, then gives the areas white and the texts black.
  void ResetColors();
  /// Moves every role color to its websafe color.
  void MakeWebsafe();

  /// The contrast ratings of the eight texts, shown under the mock-up (which stays where it is; the
  /// window grows by the panel). Hidden at first; the "Contrast" command shows and hides them.
  bool ContrastShown() const;
  void SetContrastShown(bool shown);
  /// The ratings as they stand for the colors and the arranged layout.
  const TemplateContrastRows& ContrastRatings() const;

  /// How the mock-up is drawn: as a visitor with normal vision or with a color vision deficiency sees
  /// it. Only the drawing changes; the template's colors, what is copied and what is exported stay as
  /// they are. Normal when the window is made; the "Vision" menu chooses.
  VisionDeficiency Vision() const { return CurrentVision; }
  void SetVision(VisionDeficiency vision);

  /// Writes the template's colors under the "Template" key; false when the store failed. Done on every
  /// close.
  bool SaveColors();

  /// Tests and the shell replace how the save path is asked and how a page is opened.
  void SetSavePathAsker(SavePathAsker asker) { AskSavePath = std::move(asker); }
  void SetUrlOpener(UrlOpener opener) { OpenUrl = std::move(opener); }
  /// The dialog the default SavePathAsker shows: HTML filter, ".htm" added to a bare name, a question
  /// before replacing a file. The caller owns it.
  static QFileDialog* CreateSaveDialog(QWidget* parent, const QString& suggestedPath);

  /// The control that holds role (tests and accessibility tools find it by its objectName too).
  TemplateRoleControl* RoleControl(TemplateRole role) const { return Controls[role]; }
  /// The geometry the mock-up shows now.
  MockupGeometry Geometry() const { return Arrangement; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildMockup(QWidget* page);
  void BuildCommands();
  void BuildContextMenu();
  void PlaceControls();
  /// Writes the template's colors into the controls, or arranges the mock-up for its layout.
  void ShowColors();
  void ShowLayout();
  void RoleColorDropped(TemplateRole role, ColorRef color);
  void RoleReleased(TemplateRole role, Qt::MouseButton button, QPoint globalPosition);
  void ShowContextMenu(QPoint globalPosition);
  void ShowExportFailure(const QString& reason);
  /// Rates the texts again: after every color change and layout change.
  void RefreshContrast();
  /// The window's height for the panel below the page, when it is shown.
  void FitContrastPanel();

  SessionModel& Session;
  CopyFormatMenus& CopyMenus;
  ProjectModel& Project;
  RegistryStore& Store;
  DataLocations Locations;
  std::array<TemplateRoleControl*, TemplateRoleCount> Controls{};
  MockupGeometry Arrangement = CreationGeometry();
  /// The last layout 1..6 the mock-up was arranged as: a number without a layout keeps it.
  int ArrangedLayout = FirstLayout;
  ColorRef ContextRoleColor = 0;
  QString LastExportPath;
  SavePathAsker AskSavePath;
  UrlOpener OpenUrl;

  QTabWidget* Tabs = nullptr;
  QWidget* WebPage = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusText = nullptr;
  QToolButton* SaveAsWebpageButton = nullptr;
  QToolButton* WebLayoutButton = nullptr;
  QAction* SaveAsWebpageAction = nullptr;
  QAction* SaveAndPreviewAction = nullptr;
  QAction* MakeWebsafeAction = nullptr;
  QAction* ResetColorsAction = nullptr;
  QAction* AddToFavoriteAction = nullptr;
  QAction* ShowContrastAction = nullptr;
  ContrastPanel* Contrast = nullptr;
  VisionDeficiency CurrentVision = VisionDeficiency::Normal;
  QToolButton* VisionButton = nullptr;
  QMenu* VisionMenu = nullptr;
  QActionGroup* VisionGroup = nullptr;
  std::array<QAction*, AllVisions.size()> VisionActions{};
  QMenu* SaveMenu = nullptr;
  QMenu* WebLayoutMenu = nullptr;
  QActionGroup* LayoutGroup = nullptr;
  std::array<QAction*, LastLayout> LayoutActions{};
  QMenu* PopupMenu = nullptr;
  QAction* SetAsMainColorAction = nullptr;
  QMenu* CopyToClipboardMenu = nullptr;
};
