// The main window's menu bar and toolbar: every command in its place, with its caption, shortcut, hint
// and picture.
#include "app/main_window_actions.h"

#include "support/ui/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// The translation context of the menu bar's and toolbar's captions.
struct MainMenus
{
  Q_DECLARE_TR_FUNCTIONS(MainMenus)
};

QAction* MakeAction(QMainWindow& window, const QString& name, const QString& caption,
                    const QKeySequence& shortcut = {})
{
  auto* action = new QAction(caption, &window);
  action->setObjectName(name);
  action->setToolTip(QString(caption).remove(u'&').remove(QStringLiteral("...")));
  if (!shortcut.isEmpty())
    action->setShortcut(shortcut);
  return action;
}

// The program's pictures by action.
void ApplyProgramIcons(QMainWindow& window)
{
  static const std::pair<const char*, const char*> pictures[] = {
      {"bnCopyToClipboard", "copy"},
      {"bnWindowsColorDialog", "color-dialog"},
      {"bnScreenColorPicker", "screen-picker"},
      {"bnRandomColor", "random-color"},
      {"btMakeWebsafe", "websafe"},
      {"tbBack", "back"},
      {"tbNext", "forward"},
      {"bnWebTemplate", "web-template"},
      {"bnStayonTop", "stay-on-top"},
      {"mnNewProject", "new-project"},
      {"mnOpenProject", "open-project"},
      {"mnSaveProject", "save-project"},
      {"mnExit", "exit"},
      {"mnBack", "back"},
      {"mnForward", "forward"},
      {"mnCopyToClipboardItem", "copy"},
      {"mnClearHistory", "clear-history"},
      {"mnOptions", "options"},
      {"mnWebTemplate", "web-template"},
      {"mnMakeWebsafe", "websafe"},
      {"mnMakeGrey", "make-grey"},
      {"mnLighten", "lighten"},
      {"mnDarken", "darken"},
      {"mnSaturate", "saturate"},
      {"mnDesaturate", "desaturate"},
      {"mnRandomColor", "random-color"},
      {"mnStandardPicker", "standard-picker"},
      {"mnCirclePicker", "circle-picker"},
      {"mnCustomPicker", "custom-picker"},
      {"mnHexagonPicker", "hexagon-picker"},
      {"mnWindowsColorDialog", "color-dialog"},
      {"mnHelp", "help"},
      {"mnWebsite", "website"},
  };
  for (const auto& [name, picture] : pictures)
    if (auto* action = window.findChild<QAction*>(QLatin1String(name)))
      action->setIcon(ProgramIcon(QLatin1String(picture)));
}

void BuildMenus(QMainWindow& window, MainWindowActions& actions)
{
  auto* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MainMenuBar"));
  bar->setNativeMenuBar(false);

  auto* file = bar->addMenu(MainMenus::tr("&File"));
  file->setObjectName(QStringLiteral("MenuFile"));
  actions.mnNewProject = MakeAction(window, QStringLiteral("mnNewProject"), MainMenus::tr("New Project"),
                                    QKeySequence(Qt::CTRL | Qt::Key_N));
  actions.mnOpenProject = MakeAction(window, QStringLiteral("mnOpenProject"), MainMenus::tr("Open Project"),
                                     QKeySequence(Qt::CTRL | Qt::Key_O));
  actions.mnSaveProject = MakeAction(window, QStringLiteral("mnSaveProject"), MainMenus::tr("Save Project"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
  actions.mnExit = MakeAction(window, QStringLiteral("mnExit"), MainMenus::tr("Exit"));
  file->addAction(actions.mnNewProject);
  file->addSeparator();
  file->addAction(actions.mnOpenProject);
  file->addAction(actions.mnSaveProject);
  file->addSeparator();
  file->addAction(actions.mnExit);

  auto* edit = bar->addMenu(MainMenus::tr("&Edit"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  actions.mnBack = MakeAction(window, QStringLiteral("mnBack"), MainMenus::tr("Back"));
  actions.mnForward = MakeAction(window, QStringLiteral("mnForward"), MainMenus::tr("Forward"));
  actions.mnClearHistory =
      MakeAction(window, QStringLiteral("mnClearHistory"), MainMenus::tr("Clear History"));
  actions.mnOptions = MakeAction(window, QStringLiteral("mnOptions"), MainMenus::tr("Options..."));
  edit->addAction(actions.mnBack);
  edit->addAction(actions.mnForward);
  edit->addSeparator();
  actions.mnCopyToClipboard = edit->addMenu(MainMenus::tr("Copy to Clipboard"));
  actions.mnCopyToClipboard->setObjectName(QStringLiteral("mnCopyToClipboard"));
  actions.mnCopyToClipboard->menuAction()->setObjectName(QStringLiteral("mnCopyToClipboardItem"));
  edit->addSeparator();
  edit->addAction(actions.mnClearHistory);
  edit->addSeparator();
  edit->addAction(actions.mnOptions);

  auto* view = bar->addMenu(MainMenus::tr("&View"));
  view->setObjectName(QStringLiteral("MenuView"));
  actions.mnFav = MakeAction(window, QStringLiteral("mnFav"), MainMenus::tr("Favorites"));
  actions.mnFav->setCheckable(true);
  actions.mnFav->setChecked(true);
  actions.mnSelectColor = MakeAction(window, QStringLiteral("mnSelectColor"), MainMenus::tr("Select Color"));
  actions.mnSelectColor->setCheckable(true);
  actions.mnSelectColor->setChecked(true);
  actions.mnWebTemplate = MakeAction(window, QStringLiteral("mnWebTemplate"), MainMenus::tr("Web Template"));
  view->addAction(actions.mnFav);
  view->addAction(actions.mnSelectColor);
  view->addAction(actions.mnWebTemplate);
  view->addSeparator();
  actions.mnTheme = view->addMenu(MainMenus::tr("Theme"));
  actions.mnTheme->setObjectName(QStringLiteral("mnTheme"));

  auto* adjust = bar->addMenu(MainMenus::tr("&Adjust"));
  adjust->setObjectName(QStringLiteral("MenuAdjust"));
  actions.mnMakeWebsafe = MakeAction(window, QStringLiteral("mnMakeWebsafe"), MainMenus::tr("Make Websafe"));
  actions.mnMakeGrey = MakeAction(window, QStringLiteral("mnMakeGrey"), MainMenus::tr("Make Grey"));
  actions.mnLighten = MakeAction(window, QStringLiteral("mnLighten"), MainMenus::tr("Lighten"));
  actions.mnDarken = MakeAction(window, QStringLiteral("mnDarken"), MainMenus::tr("Darken"));
  actions.mnSaturate = MakeAction(window, QStringLiteral("mnSaturate"), MainMenus::tr("Saturate"));
  actions.mnDesaturate = MakeAction(window, QStringLiteral("mnDesaturate"), MainMenus::tr("Desaturate"));
  actions.mnRandomColor = MakeAction(window, QStringLiteral("mnRandomColor"), MainMenus::tr("Random Color"));
  adjust->addAction(actions.mnMakeWebsafe);
  adjust->addAction(actions.mnMakeGrey);
  adjust->addSeparator();
  adjust->addAction(actions.mnLighten);
  adjust->addAction(actions.mnDarken);
  adjust->addAction(actions.mnSaturate);
  adjust->addAction(actions.mnDesaturate);
  adjust->addSeparator();
  adjust->addAction(actions.mnRandomColor);

  auto* tools = bar->addMenu(MainMenus::tr("&Tools"));
  tools->setObjectName(QStringLiteral("MenuTools"));
  const auto ctrlAlt = Qt::CTRL | Qt::ALT;
  actions.mnStandardPicker =
      MakeAction(window, QStringLiteral("mnStandardPicker"), MainMenus::tr("&Standard Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_S));
  actions.mnCirclePicker =
      MakeAction(window, QStringLiteral("mnCirclePicker"), MainMenus::tr("&Circle Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_C));
  actions.mnCustomPicker =
      MakeAction(window, QStringLiteral("mnCustomPicker"), MainMenus::tr("C&ustom Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_U));
  actions.mnHexagonPicker =
      MakeAction(window, QStringLiteral("mnHexagonPicker"), MainMenus::tr("&Hexagon Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_H));
  actions.mnWindowsColorDialog =
      MakeAction(window, QStringLiteral("mnWindowsColorDialog"), MainMenus::tr("&Windows Color Dialog..."),
                 QKeySequence(ctrlAlt | Qt::Key_W));
  tools->addAction(actions.mnStandardPicker);
  tools->addAction(actions.mnCirclePicker);
  tools->addAction(actions.mnCustomPicker);
  tools->addAction(actions.mnHexagonPicker);
  tools->addSeparator();
  tools->addAction(actions.mnWindowsColorDialog);

  auto* help = bar->addMenu(MainMenus::tr("&Help"));
  help->setObjectName(QStringLiteral("MenuHelp"));
  actions.mnHelp = MakeAction(window, QStringLiteral("mnHelp"), MainMenus::tr("Pigmentra Pro Help"),
                              QKeySequence(Qt::Key_F1));
  actions.mnWebsite = MakeAction(window, QStringLiteral("mnWebsite"), MainMenus::tr("Visit Our Website"));
  help->addAction(actions.mnHelp);
  help->addSeparator();
  help->addAction(actions.mnWebsite);
}

void BuildToolBar(QMainWindow& window, MainWindowActions& actions, QWidget* historyBox)
{
  actions.MainToolBar = new QToolBar(MainMenus::tr("Main"), &window);
  actions.MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  actions.MainToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  actions.MainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  actions.MainToolBar->setIconSize(QSize(16, 16));
  actions.MainToolBar->setFloatable(false);
  window.addToolBar(Qt::TopToolBarArea, actions.MainToolBar);

  const auto addButton = [&window, &actions](const QString& name, const QString& caption) {
    auto* action = MakeAction(window, name, caption);
    actions.MainToolBar->addAction(action);
    if (auto* button = actions.MainToolBar->widgetForAction(action))
      button->setObjectName(name);
    return action;
  };

  // The split button copies the main color as six hexadecimal digits; its arrow lists every format.
  actions.bnCopyToClipboard =
      addButton(QStringLiteral("bnCopyToClipboard"), MainMenus::tr("Copy to Clipboard"));
  actions.ToolbarCopyDropDown = new QMenu(&window);
  actions.ToolbarCopyDropDown->setObjectName(QStringLiteral("ToolbarCopyMenu"));
  if (auto* button =
          qobject_cast<QToolButton*>(actions.MainToolBar->widgetForAction(actions.bnCopyToClipboard))) {
    button->setMenu(actions.ToolbarCopyDropDown);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  actions.MainToolBar->addSeparator();
  actions.bnWindowsColorDialog =
      addButton(QStringLiteral("bnWindowsColorDialog"), MainMenus::tr("Windows Color Dialog"));
  actions.bnScreenColorPicker =
      addButton(QStringLiteral("bnScreenColorPicker"), MainMenus::tr("Screen Color Picker"));
  actions.bnRandomColor = addButton(QStringLiteral("bnRandomColor"), MainMenus::tr("Random Color"));
  actions.btMakeWebsafe = addButton(QStringLiteral("btMakeWebsafe"), MainMenus::tr("Make Websafe"));
  actions.MainToolBar->addSeparator();
  actions.tbBack = addButton(QStringLiteral("tbBack"), MainMenus::tr("Back"));
  actions.tbNext = addButton(QStringLiteral("tbNext"), MainMenus::tr("Forward"));
  actions.MainToolBar->addWidget(historyBox);
  actions.MainToolBar->addSeparator();
  actions.bnWebTemplate = addButton(QStringLiteral("bnWebTemplate"), MainMenus::tr("Web Template"));
  actions.bnStayonTop = addButton(QStringLiteral("bnStayonTop"), MainMenus::tr("Stay on top"));
  actions.bnStayonTop->setCheckable(true);
}
} // namespace

MainWindowActions BuildMainWindowActions(QMainWindow& window, QWidget* historyBox)
{
  MainWindowActions actions;
  BuildMenus(window, actions);
  BuildToolBar(window, actions, historyBox);
  ApplyProgramIcons(window);
  return actions;
}
