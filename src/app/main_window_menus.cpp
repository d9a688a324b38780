// The menu bar and the main toolbar, and the menu commands that belong to the window itself.
#include "app/icons.h"
#include "app/main_window.h"
#include "app/themes.h"
#include "color/ui/color_swatch.h"
#include "history/ui/history_box.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {
/// Until the program's own pictures are in, each action gets a small tile with its initials.
QIcon PlaceholderIcon(const QString& caption, const QColor& tint)
{
  QString initials;
  for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
    if (initials.size() < 2 && word.front().isLetter())
      initials += word.front().toUpper();
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(tint.darker(160));
  painter.setBrush(tint);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont font = painter.font();
  font.setPixelSize(initials.size() > 1 ? 7 : 10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, initials);
  return QIcon(pixmap);
}
} // namespace

QAction* TGetcol::MakeAction(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setToolTip(QString(caption).remove(u'&').remove(QStringLiteral("...")));
  if (!shortcut.isEmpty())
    action->setShortcut(shortcut);
  return action;
}

// The program's pictures by action; a picture that is missing keeps the action's placeholder.
void TGetcol::ApplyProgramIcons()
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
  for (const auto& [action, picture] : pictures)
    if (const QIcon icon = ProgramIcon(QLatin1String(picture)); !icon.isNull())
      SetActionIcon(QLatin1String(action), icon);
  if (const QIcon icon = ProgramIcon(QStringLiteral("pigmentra")); !icon.isNull())
    setWindowIcon(icon);
}

bool TGetcol::SetActionIcon(const QString& objectName, const QIcon& icon)
{
  auto* action = findChild<QAction*>(objectName);
  if (!action)
    return false;
  action->setIcon(icon);
  return true;
}

void TGetcol::BuildMenus()
{
  auto* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenuBar"));
  bar->setNativeMenuBar(false);

  auto* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("MenuFile"));
  mnNewProject = MakeAction(QStringLiteral("mnNewProject"), QStringLiteral("New Project"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
  mnOpenProject = MakeAction(QStringLiteral("mnOpenProject"), QStringLiteral("Open Project"),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
  mnSaveProject = MakeAction(QStringLiteral("mnSaveProject"), QStringLiteral("Save Project"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
  mnExit = MakeAction(QStringLiteral("mnExit"), QStringLiteral("Exit"));
  file->addAction(mnNewProject);
  file->addSeparator();
  file->addAction(mnOpenProject);
  file->addAction(mnSaveProject);
  file->addSeparator();
  file->addAction(mnExit);
  connect(mnExit, &QAction::triggered, this, &TGetcol::ExitApplication);

  auto* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  mnBack = MakeAction(QStringLiteral("mnBack"), QStringLiteral("Back"));
  mnForward = MakeAction(QStringLiteral("mnForward"), QStringLiteral("Forward"));
  mnClearHistory = MakeAction(QStringLiteral("mnClearHistory"), QStringLiteral("Clear History"));
  mnOptions = MakeAction(QStringLiteral("mnOptions"), QStringLiteral("Options..."));
  edit->addAction(mnBack);
  edit->addAction(mnForward);
  edit->addSeparator();
  mnCopyToClipboard = edit->addMenu(QStringLiteral("Copy to Clipboard"));
  mnCopyToClipboard->setObjectName(QStringLiteral("mnCopyToClipboard"));
  mnCopyToClipboard->menuAction()->setObjectName(QStringLiteral("mnCopyToClipboardItem"));
  edit->addSeparator();
  edit->addAction(mnClearHistory);
  edit->addSeparator();
  edit->addAction(mnOptions);
  connect(mnBack, &QAction::triggered, this, &TGetcol::HistoryBack);
  connect(mnForward, &QAction::triggered, this, &TGetcol::HistoryForward);
  connect(mnClearHistory, &QAction::triggered, this, &TGetcol::ClearHistory);

  auto* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("MenuView"));
  mnFav = MakeAction(QStringLiteral("mnFav"), QStringLiteral("Favorites"));
  mnFav->setCheckable(true);
  mnFav->setChecked(true);
  mnSelectColor = MakeAction(QStringLiteral("mnSelectColor"), QStringLiteral("Select Color"));
  mnSelectColor->setCheckable(true);
  mnSelectColor->setChecked(true);
  mnWebTemplate = MakeAction(QStringLiteral("mnWebTemplate"), QStringLiteral("Web Template"));
  view->addAction(mnFav);
  view->addAction(mnSelectColor);
  view->addAction(mnWebTemplate);
  view->addSeparator();
  mnTheme = view->addMenu(QStringLiteral("Theme"));
  mnTheme->setObjectName(QStringLiteral("mnTheme"));
  ThemeGroup = BuildThemeMenu(mnTheme, CurrentTheme, [this](const QString& name) { ApplyTheme(name); });
  connect(mnFav, &QAction::triggered, this, &TGetcol::FavoritesPanelCommand);
  connect(mnSelectColor, &QAction::triggered, this, &TGetcol::SelectColorPanelCommand);

  auto* adjust = bar->addMenu(QStringLiteral("&Adjust"));
  adjust->setObjectName(QStringLiteral("MenuAdjust"));
  mnMakeWebsafe = MakeAction(QStringLiteral("mnMakeWebsafe"), QStringLiteral("Make Websafe"));
  mnMakeGrey = MakeAction(QStringLiteral("mnMakeGrey"), QStringLiteral("Make Grey"));
  mnLighten = MakeAction(QStringLiteral("mnLighten"), QStringLiteral("Lighten"));
  mnDarken = MakeAction(QStringLiteral("mnDarken"), QStringLiteral("Darken"));
  mnSaturate = MakeAction(QStringLiteral("mnSaturate"), QStringLiteral("Saturate"));
  mnDesaturate = MakeAction(QStringLiteral("mnDesaturate"), QStringLiteral("Desaturate"));
  mnRandomColor = MakeAction(QStringLiteral("mnRandomColor"), QStringLiteral("Random Color"));
  adjust->addAction(mnMakeWebsafe);
  adjust->addAction(mnMakeGrey);
  adjust->addSeparator();
  adjust->addAction(mnLighten);
  adjust->addAction(mnDarken);
  adjust->addAction(mnSaturate);
  adjust->addAction(mnDesaturate);
  adjust->addSeparator();
  adjust->addAction(mnRandomColor);
  connect(mnMakeWebsafe, &QAction::triggered, this, &TGetcol::MakeWebsafe);
  connect(mnMakeGrey, &QAction::triggered, this, &TGetcol::MakeGrey);
  connect(mnLighten, &QAction::triggered, this, [this] { SetMainColor(cB->Color()); });
  connect(mnDarken, &QAction::triggered, this, [this] { SetMainColor(cD->Color()); });
  connect(mnSaturate, &QAction::triggered, this, [this] { SetMainColor(cE->Color()); });
  connect(mnDesaturate, &QAction::triggered, this, [this] { SetMainColor(cF->Color()); });
  connect(mnRandomColor, &QAction::triggered, this, &TGetcol::RandomColor);

  auto* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("MenuTools"));
  const auto ctrlAlt = Qt::CTRL | Qt::ALT;
  mnStandardPicker =
      MakeAction(QStringLiteral("mnStandardPicker"), QStringLiteral("&Standard Color Picker..."),
                 QKeySequence(ctrlAlt | Qt::Key_S));
  mnCirclePicker = MakeAction(QStringLiteral("mnCirclePicker"), QStringLiteral("&Circle Color Picker..."),
                              QKeySequence(ctrlAlt | Qt::Key_C));
  mnCustomPicker = MakeAction(QStringLiteral("mnCustomPicker"), QStringLiteral("C&ustom Color Picker..."),
                              QKeySequence(ctrlAlt | Qt::Key_U));
  mnHexagonPicker = MakeAction(QStringLiteral("mnHexagonPicker"), QStringLiteral("&Hexagon Color Picker..."),
                               QKeySequence(ctrlAlt | Qt::Key_H));
  mnWindowsColorDialog =
      MakeAction(QStringLiteral("mnWindowsColorDialog"), QStringLiteral("&Windows Color Dialog..."),
                 QKeySequence(ctrlAlt | Qt::Key_W));
  tools->addAction(mnStandardPicker);
  tools->addAction(mnCirclePicker);
  tools->addAction(mnCustomPicker);
  tools->addAction(mnHexagonPicker);
  tools->addSeparator();
  tools->addAction(mnWindowsColorDialog);

  auto* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("MenuHelp"));
  mnHelp =
      MakeAction(QStringLiteral("mnHelp"), QStringLiteral("Pigmentra Pro Help"), QKeySequence(Qt::Key_F1));
  mnWebsite = MakeAction(QStringLiteral("mnWebsite"), QStringLiteral("Visit Our Website"));
  help->addAction(mnHelp);
  help->addSeparator();
  help->addAction(mnWebsite);
  connect(mnHelp, &QAction::triggered, this, &TGetcol::OpenHelp);
  connect(mnWebsite, &QAction::triggered, this, &TGetcol::OpenWebsite);
}

void TGetcol::BuildToolBar()
{
  MainToolBar = new QToolBar(QStringLiteral("Main"), this);
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  MainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  MainToolBar->setIconSize(QSize(16, 16));
  MainToolBar->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, MainToolBar);

  const auto addButton = [this](const QString& name, const QString& caption, const QColor& tint) {
    auto* action = MakeAction(name, caption);
    action->setIcon(PlaceholderIcon(caption, tint));
    MainToolBar->addAction(action);
    if (auto* button = MainToolBar->widgetForAction(action))
      button->setObjectName(name);
    return action;
  };

  // The split button copies the main color as six hexadecimal digits; its arrow lists every format.
  bnCopyToClipboard = addButton(QStringLiteral("bnCopyToClipboard"), QStringLiteral("Copy to Clipboard"),
                                QColor(0x3C, 0x7D, 0xD2));
  ToolbarCopyDropDown = new QMenu(this);
  ToolbarCopyDropDown->setObjectName(QStringLiteral("ToolbarCopyMenu"));
  if (auto* button = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(bnCopyToClipboard))) {
    button->setMenu(ToolbarCopyDropDown);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  MainToolBar->addSeparator();
  bnWindowsColorDialog = addButton(QStringLiteral("bnWindowsColorDialog"),
                                   QStringLiteral("Windows Color Dialog"), QColor(0x60, 0x60, 0xA0));
  bnScreenColorPicker = addButton(QStringLiteral("bnScreenColorPicker"),
                                  QStringLiteral("Screen Color Picker"), QColor(0x20, 0x90, 0x60));
  bnRandomColor =
      addButton(QStringLiteral("bnRandomColor"), QStringLiteral("Random Color"), QColor(0xC0, 0x50, 0x30));
  btMakeWebsafe =
      addButton(QStringLiteral("btMakeWebsafe"), QStringLiteral("Make Websafe"), QColor(0x33, 0x66, 0xCC));
  MainToolBar->addSeparator();
  tbBack = addButton(QStringLiteral("tbBack"), QStringLiteral("Back"), QColor(0x50, 0x50, 0x50));
  tbNext = addButton(QStringLiteral("tbNext"), QStringLiteral("Forward"), QColor(0x50, 0x50, 0x50));
  HisColorBox = new HistoryBox(QStringLiteral("HisColorBox"), MainToolBar);
  MainToolBar->addWidget(HisColorBox);
  MainToolBar->addSeparator();
  bnWebTemplate =
      addButton(QStringLiteral("bnWebTemplate"), QStringLiteral("Web Template"), QColor(0x90, 0x60, 0x20));
  bnStayonTop =
      addButton(QStringLiteral("bnStayonTop"), QStringLiteral("Stay on top"), QColor(0x80, 0x30, 0x80));
  bnStayonTop->setCheckable(true);

  connect(bnRandomColor, &QAction::triggered, this, &TGetcol::RandomColor);
  connect(btMakeWebsafe, &QAction::triggered, this, &TGetcol::MakeWebsafe);
  connect(tbBack, &QAction::triggered, this, &TGetcol::HistoryBack);
  connect(tbNext, &QAction::triggered, this, &TGetcol::HistoryForward);
  connect(HisColorBox, &QComboBox::currentIndexChanged, this, &TGetcol::SelectHistoryEntry);
  connect(bnStayonTop, &QAction::triggered, this, [this](bool on) { ApplyStayOnTop(on); });
}
