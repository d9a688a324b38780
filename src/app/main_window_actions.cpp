// The main window's menu bar and toolbar: every command in its place, with its caption, shortcut, hint
// and picture.
#include "app/main_window_actions.h"

#include "support/ui/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {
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

  auto* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("MenuFile"));
  actions.mnNewProject = MakeAction(window, QStringLiteral("mnNewProject"), QStringLiteral("New Project"),
                                    QKeySequence(Qt::CTRL | Qt::Key_N));
  actions.mnOpenProject = MakeAction(window, QStringLiteral("mnOpenProject"), QStringLiteral("Open Project"),
                                     QKeySequence(Qt::CTRL | Qt::Key_O));
  actions.mnSaveProject = MakeAction(window, QStringLiteral("mnSaveProject"), QStringLiteral("Save Project"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
  actions.mnExit = MakeAction(window, QStringLiteral("mnExit"), QStringLiteral("Exit"));
  file->addAction(actions.mnNewProject);
  file->addSeparator();
  file->addAction(actions.mnOpenProject);
  file->addAction(actions.mnSaveProject);
  file->addSeparator();
  file->addAction(actions.mnExit);

  auto* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  actions.mnBack = MakeAction(window, QStringLiteral("mnBack"), QStringLiteral("Back"));
  actions.mnForward = MakeAction(window, QStringLiteral("mnForward"), QStringLiteral("Forward"));
  actions.mnClearHistory =
      MakeAction(window, QStringLiteral("mnClearHistory"), QStringLiteral("Clear History"));
  actions.mnOptions = MakeAction(window, QStringLiteral("mnOptions"), QStringLiteral("Options..."));
  edit->addAction(actions.mnBack);
  edit->addAction(actions.mnForward);
  edit->addSeparator();
  actions.mnCopyToClipboard = edit->addMenu(QStringLiteral("Copy to Clipboard"));
  actions.mnCopyToClipboard->setObjectName(QStringLiteral("mnCopyToClipboard"));
  actions.mnCopyToClipboard->menuAction()->setObjectName(QStringLiteral("mnCopyToClipboardItem"));
  edit->addSeparator();
  edit->addAction(actions.mnClearHistory);
  edit->addSeparator();
  edit->addAction(actions.mnOptions);

  auto* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("MenuView"));
  actions.mnFav = MakeAction(window, QStringLiteral("mnFav"), QStringLiteral("Favorites"));
  actions.mnFav->setCheckable(true);
  actions.mnFav->setChecked(true);
  actions.mnSelectColor = MakeAction(window, QStringLiteral("mnSelectColor"), QStringLiteral("Select Color"));
  actions.mnSelectColor->setCheckable(true);
  actions.mnSelectColor->setChecked(true);
  actions.mnWebTemplate = MakeAction(window, QStringLiteral("mnWebTemplate"), QStringLiteral("Web Template"));
  view->addAction(actions.mnFav);
  view->addAction(actions.mnSelectColor);
  view->addAction(actions.mnWebTemplate);
  view->addSeparator();
  actions.mnTheme = view->addMenu(QStringLiteral("Theme"));
  actions.mnTheme->setObjectName(QStringLiteral("mnTheme"));

  auto* adjust = bar->addMenu(QStringLiteral("&Adjust"));
  adjust->setObjectName(QStringLiteral("MenuAdjust"));
  actions.mnMakeWebsafe = MakeAction(window, QStringLiteral("mnMakeWebsafe"), QStringLiteral("Make Websafe"));
  actions.mnMakeGrey = MakeAction(window, QStringLiteral("mnMakeGrey"), QStringLiteral("Make Grey"));
  actions.mnLighten = MakeAction(window, QStringLiteral("mnLighten"), QStringLiteral("Lighten"));
  actions.mnDarken = MakeAction(window, QStringLiteral("mnDarken"), QStringLiteral("Darken"));
  actions.mnSaturate = MakeAction(window, QStringLiteral("mnSaturate"), QStringLiteral("Saturate"));
  actions.mnDesaturate = MakeAction(window, QStringLiteral("mnDesaturate"), QStringLiteral("Desaturate"));
  actions.mnRandomColor = MakeAction(window, QStringLiteral("mnRandomColor"), QStringLiteral("Random Color"));
  adjust->addAction(actions.mnMakeWebsafe);
  adjust->addAction(actions.mnMakeGrey);
  adjust->addSeparator();
  adjust->addAction(actions.mnLighten);
  adjust->addAction(actions.mnDarken);
  adjust->addAction(actions.mnSaturate);
  adjust->addAction(actions.mnDesaturate);
  adjust->addSeparator();
  adjust->addAction(actions.mnRandomColor);

  auto* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("MenuTools"));
  const auto ctrlAlt = Qt::CTRL | Qt::ALT;
  actions.mnStandardPicker =
      MakeAction(window, QStringLiteral("mnStandardPicker"), QStringLiteral("&Standard Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_S));
  actions.mnCirclePicker =
      MakeAction(window, QStringLiteral("mnCirclePicker"), QStringLiteral("&Circle Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_C));
  actions.mnCustomPicker =
      MakeAction(window, QStringLiteral("mnCustomPicker"), QStringLiteral("C&ustom Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_U));
  actions.mnHexagonPicker =
      MakeAction(window, QStringLiteral("mnHexagonPicker"), QStringLiteral("&Hexagon Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_H));
  actions.mnWindowsColorDialog =
      MakeAction(window, QStringLiteral("mnWindowsColorDialog"), QStringLiteral("&Windows Color Dialog..."),
                 QKeySequence(ctrlAlt | Qt::Key_W));
  tools->addAction(actions.mnStandardPicker);
  tools->addAction(actions.mnCirclePicker);
  tools->addAction(actions.mnCustomPicker);
  tools->addAction(actions.mnHexagonPicker);
  tools->addSeparator();
  tools->addAction(actions.mnWindowsColorDialog);

  auto* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("MenuHelp"));
  actions.mnHelp = MakeAction(window, QStringLiteral("mnHelp"), QStringLiteral("Pigmentra Pro Help"),
                              QKeySequence(Qt::Key_F1));
  actions.mnWebsite = MakeAction(window, QStringLiteral("mnWebsite"), QStringLiteral("Visit Our Website"));
  help->addAction(actions.mnHelp);
  help->addSeparator();
  help->addAction(actions.mnWebsite);
}

void BuildToolBar(QMainWindow& window, MainWindowActions& actions, QWidget* historyBox)
{
  actions.MainToolBar = new QToolBar(QStringLiteral("Main"), &window);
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
      addButton(QStringLiteral("bnCopyToClipboard"), QStringLiteral("Copy to Clipboard"));
  actions.ToolbarCopyDropDown = new QMenu(&window);
  actions.ToolbarCopyDropDown->setObjectName(QStringLiteral("ToolbarCopyMenu"));
  if (auto* button =
          qobject_cast<QToolButton*>(actions.MainToolBar->widgetForAction(actions.bnCopyToClipboard))) {
    button->setMenu(actions.ToolbarCopyDropDown);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  actions.MainToolBar->addSeparator();
  actions.bnWindowsColorDialog =
      addButton(QStringLiteral("bnWindowsColorDialog"), QStringLiteral("Windows Color Dialog"));
  actions.bnScreenColorPicker =
      addButton(QStringLiteral("bnScreenColorPicker"), QStringLiteral("Screen Color Picker"));
  actions.bnRandomColor = addButton(QStringLiteral("bnRandomColor"), QStringLiteral("Random Color"));
  actions.btMakeWebsafe = addButton(QStringLiteral("btMakeWebsafe"), QStringLiteral("Make Websafe"));
  actions.MainToolBar->addSeparator();
  actions.tbBack = addButton(QStringLiteral("tbBack"), QStringLiteral("Back"));
  actions.tbNext = addButton(QStringLiteral("tbNext"), QStringLiteral("Forward"));
  actions.MainToolBar->addWidget(historyBox);
  actions.MainToolBar->addSeparator();
  actions.bnWebTemplate = addButton(QStringLiteral("bnWebTemplate"), QStringLiteral("Web Template"));
  actions.bnStayonTop = addButton(QStringLiteral("bnStayonTop"), QStringLiteral("Stay on top"));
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
