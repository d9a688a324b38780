#include "app/themes.h"

#include "app/theme_looks.h"
#include "support/ui/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <array>
#include <memory>
#include <utility>

namespace {

const char* const FusionStyleName = "Fusion";

// One template for every theme: colors, borders and gradients only. Paddings stay small so that the
// fixed-size main window keeps its layout (tabs of the channel editors, status bar panels, toolbar);
// push buttons have no side padding, since the step buttons of the channel editors are 10 pixels wide.
// Line edits and spin boxes are left to Fusion and the palette: a sheet rule would paint their
// background from the application palette and hide the colors that single fields set for themselves
// (the status bar's hex field, whose light background also needs dark digits in a dark theme). Status
// bar items get no frame of their own: the panels that are framed carry a sunken frame themselves, and
// the "#" and hex panels are meant to stand unframed.
const char* const SheetTemplate = R"(
QMenuBar {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @BarTop, stop:1 @BarBottom);
  border-bottom: 1px solid @BarBorder;
  color: @Text;
}
QMenuBar::item { background: transparent; color: @Text; }
QMenuBar::item:selected { background: @HoverBottom; color: @HoverText; }
QMenuBar::item:pressed { background: @MenuBackground; color: @Text; }
QMenu {
  background: @MenuBackground;
  border: 1px solid @MenuBorder;
  color: @Text;
}
QMenu::item:selected { background: @HoverBottom; color: @HoverText; }
QMenu::item:disabled { color: @Disabled; }
QMenu::separator { height: 1px; background: @MenuSeparator; margin: 3px 4px; }
QToolBar {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @BarTop, stop:1 @BarBottom);
  border: none;
  border-bottom: 1px solid @BarBorder;
}
QToolBar::separator { background: @BarBorder; width: 1px; height: 1px; margin: 4px 3px; }
QToolButton { border: 1px solid transparent; border-radius: 3px; background: transparent; color: @Text; }
QToolButton:hover {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @HoverTop, stop:1 @HoverBottom);
  border-color: @HoverBorder;
}
QToolButton:pressed, QToolButton:checked { background: @PressedFill; border-color: @HoverBorder; }
QToolButton:disabled { color: @Disabled; }
QToolButton[popupMode="1"] { padding-right: 12px; }
QToolButton::menu-button { border: 1px solid transparent; border-left-color: transparent; width: 11px; background: transparent; }
QToolButton::menu-button:hover { border-color: @HoverBorder; background: @HoverBottom; }
@ArrowRules
QComboBox {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @ButtonTop, stop:1 @ButtonBottom);
  border: 1px solid @ButtonBorder;
  border-radius: 3px;
  padding: 1px 2px 1px 3px;
  color: @Text;
}
QComboBox:hover { border-color: @HoverBorder; }
QComboBox:on { background: @PressedFill; }
QComboBox:disabled { color: @Disabled; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 13px; border: none; border-left: 1px solid @ButtonBorder; }
QComboBox QAbstractItemView {
  background: @MenuBackground;
  color: @Text;
  border: 1px solid @MenuBorder;
  selection-background-color: @Highlight;
  selection-color: @HighlightedText;
}
QRadioButton:disabled, QLabel:disabled { color: @Disabled; }
#LockPanel QCheckBox { color: #000000; }
QLineEdit#Hex { color: #1B1B1B; }
QStatusBar {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @StatusTop, stop:1 @StatusBottom);
  border-top: 1px solid @BarBorder;
  color: @Text;
}
QStatusBar::item { border: none; }
QStatusBar QLabel { color: @Text; }
QDockWidget { color: @Text; }
QDockWidget::title, DockTitleBar { background: @DockTitle; border: 1px solid @FrameBorder; }
QDockWidget::title { padding: 2px; }
QDockWidget::close-button, QDockWidget::float-button { border: 1px solid transparent; background: transparent; }
QDockWidget::close-button:hover, QDockWidget::float-button:hover { background: @HoverBottom; border-color: @HoverBorder; }
DockTitleBar QToolButton { border-radius: 2px; }
QTabWidget::pane { border: 1px solid @FrameBorder; }
QTabBar::tab {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @TabTop, stop:1 @TabBottom);
  border: 1px solid @FrameBorder;
  padding: 2px 5px;
  color: @Text;
}
QTabBar::tab:top { border-top-left-radius: 3px; border-top-right-radius: 3px; }
QTabBar::tab:bottom { border-bottom-left-radius: 3px; border-bottom-right-radius: 3px; }
QTabBar::tab:selected { background: @TabSelected; }
QTabBar::tab:hover:!selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @HoverTop, stop:1 @HoverBottom); color: @HoverText; }
QTabBar::tab:!selected:top { margin-top: 2px; }
QTabBar::tab:!selected:bottom { margin-bottom: 2px; }
QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @ButtonTop, stop:1 @ButtonBottom);
  border: 1px solid @ButtonBorder;
  border-radius: 3px;
  padding: 1px 0px;
  color: @Text;
}
QDialogButtonBox QPushButton { padding: 2px 12px; min-width: 52px; }
QPushButton:hover { border-color: @HoverBorder; }
QPushButton:pressed, QPushButton:checked { background: @PressedFill; }
QPushButton:default, QPushButton:focus { border-color: @Accent; }
QPushButton:disabled { color: @Disabled; }
QPlainTextEdit, QTextEdit, QAbstractItemView {
  border: 1px solid @FrameBorder;
  selection-background-color: @Highlight;
  selection-color: @HighlightedText;
}
QPlainTextEdit:focus, QTextEdit:focus, QAbstractItemView:focus { border-color: @Accent; }
QToolTip { background: @ToolTip; color: @Text; border: 1px solid @FrameBorder; }
)";

// Rules for the drop-down arrows of light themes (the icon set's arrow is dark).
const char* const ArrowRules = R"(
QToolButton::menu-arrow { image: url(:/icons/png/menu-arrow-16.png); width: 8px; height: 8px; }
QComboBox::down-arrow { image: url(:/icons/png/menu-arrow-16.png); width: 8px; height: 8px; }
)";

const ThemeLook* FindLook(const QString& name)
{
  for (const ThemeLook& look : ThemeLooks()) {
    if (name == QLatin1String(look.Name)) {
      return &look;
    }
  }
  return nullptr;
}

QString BuildSheet(const ThemeLook& look)
{
  // A key that begins another key comes after it ("@HighlightedText" before "@Highlight", "@Text" last).
  const std::pair<const char*, const char*> keys[] = {
      {"@BarTop", look.BarTop},
      {"@BarBottom", look.BarBottom},
      {"@BarBorder", look.BarBorder},
      {"@StatusTop", look.StatusTop},
      {"@StatusBottom", look.StatusBottom},
      {"@MenuBackground", look.MenuBackground},
      {"@MenuBorder", look.MenuBorder},
      {"@MenuSeparator", look.MenuSeparator},
      {"@HoverTop", look.HoverTop},
      {"@HoverBottom", look.HoverBottom},
      {"@HoverBorder", look.HoverBorder},
      {"@HoverText", look.HoverText},
      {"@PressedFill", look.PressedFill},
      {"@ButtonTop", look.ButtonTop},
      {"@ButtonBottom", look.ButtonBottom},
      {"@ButtonBorder", look.ButtonBorder},
      {"@TabTop", look.TabTop},
      {"@TabBottom", look.TabBottom},
      {"@TabSelected", look.TabSelected},
      {"@DockTitle", look.DockTitle},
      {"@FrameBorder", look.FrameBorder},
      {"@Accent", look.Accent},
      {"@ToolTip", look.ToolTip},
      {"@HighlightedText", look.HighlightedText},
      {"@Highlight", look.Highlight},
      {"@Disabled", look.Disabled},
      {"@Text", look.Text},
  };
  QString sheet = QString::fromLatin1(SheetTemplate);
  sheet.replace(QLatin1String("@ArrowRules"), look.Dark ? QLatin1String() : QLatin1String(ArrowRules));
  for (const auto& [key, value] : keys) {
    sheet.replace(QLatin1String(key), QLatin1String(value));
  }
  sheet += QLatin1Char('\n');
  sheet += QLatin1String(look.Extra);
  sheet += QLatin1Char('\n');
  return sheet;
}

QPalette BuildPalette(const ThemeLook& look)
{
  const QColor window(QLatin1String(look.Window));
  const QColor base(QLatin1String(look.Base));
  const QColor text(QLatin1String(look.Text));
  const QColor button(QLatin1String(look.Button));
  const QColor highlight(QLatin1String(look.Highlight));
  const QColor highlightedText(QLatin1String(look.HighlightedText));
  const QColor disabled(QLatin1String(look.Disabled));

  QPalette palette(button, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window.lighter(104));
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  palette.setColor(QPalette::Link, highlight.darker(115));
  palette.setColor(QPalette::LinkVisited, highlight.darker(140));
  palette.setColor(QPalette::ToolTipBase, QColor(QLatin1String(look.ToolTip)));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Light, button.lighter(140));
  palette.setColor(QPalette::Midlight, button.lighter(115));
  palette.setColor(QPalette::Mid, button.darker(130));
  palette.setColor(QPalette::Dark, button.darker(160));
  palette.setColor(QPalette::Shadow, button.darker(300));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabled);
  }
  palette.setColor(QPalette::Disabled, QPalette::Highlight, disabled);
  return palette;
}

QPalette FusionPalette()
{
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QLatin1String(FusionStyleName)));
  return fusion ? fusion->standardPalette() : QPalette();
}

} // namespace

QStringList ThemeNames()
{
  QStringList names{QStringLiteral("Default")};
  for (const ThemeLook& look : ThemeLooks()) {
    names << QLatin1String(look.Name);
  }
  return names;
}

bool IsKnownTheme(const QString& name)
{
  return name == QLatin1String("Default") || FindLook(name) != nullptr;
}

QString CanonicalThemeName(const QString& name)
{
  return IsKnownTheme(name) ? name : QStringLiteral("Default");
}

QPalette ThemePalette(const QString& name)
{
  const ThemeLook* look = FindLook(name);
  return look ? BuildPalette(*look) : FusionPalette();
}

QString ThemeStyleSheet(const QString& name)
{
  const ThemeLook* look = FindLook(name);
  return look ? BuildSheet(*look) : QString();
}

QString ApplyTheme(QApplication& application, const QString& name)
{
  const QString theme = CanonicalThemeName(name);
  // The sheets name pictures of the icon set.
  RegisterProgramIcons();
  // Palettes only take full effect on Fusion; the platform styles draw many parts natively. The style is
  // installed once: while a sheet is in force the application reports a wrapper style, not Fusion, and
  // QApplication deletes the style it replaces, which empties the pointer should anyone change it.
  static QPointer<QStyle> fusion;
  if (fusion.isNull()) {
    fusion = QStyleFactory::create(QLatin1String(FusionStyleName));
    if (fusion) {
      application.setStyle(fusion);
    }
  }
  // The sheet goes first: setting it re-polishes every widget, and the palette set afterwards is the one
  // they keep.
  application.setStyleSheet(ThemeStyleSheet(theme));
  application.setPalette(ThemePalette(theme));
  return theme;
}

QColor ChannelTabBackground(const QString& name, const QPalette& palette)
{
  // Fixed colors are ColorRef values (0x00BBGGRR) of the original design.
  const auto fromColorRef = [](unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
  };
  if (name == QLatin1String("Aluminum")) {
    return fromColorRef(0xDFD3CE);
  }
  if (name == QLatin1String("Dream")) {
    return fromColorRef(0xE7FCFF);
  }
  if (name == QLatin1String("Relifer")) {
    return fromColorRef(0xEBEBEB);
  }
  if (name == QLatin1String("Whidbey")) {
    return fromColorRef(0xD8D4D4);
  }
  if (name == QLatin1String("Monai") || name == QLatin1String("Stripes")) {
    return palette.color(QPalette::Active, QPalette::Window);
  }
  return palette.color(QPalette::Active, QPalette::Button);
}

void ApplyChannelTabBackground(QTabWidget* tabs, const QColor& color)
{
  if (!tabs) {
    return;
  }
  for (int index = 0; index < tabs->count(); ++index) {
    QWidget* page = tabs->widget(index);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, color);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
  }
}

QActionGroup* BuildThemeMenu(QMenu* menu, const QString& current, std::function<void(const QString&)> chosen)
{
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const QString checked = CanonicalThemeName(current);
  for (const QString& name : ThemeNames()) {
    // The themes are named after the looks they copy; only the program's own look has a word to translate.
    QAction* action = menu->addAction(
        name == QLatin1String("Default") ? QCoreApplication::translate("Themes", "Default") : name);
    action->setObjectName(QStringLiteral("mnTheme") + name);
    action->setCheckable(true);
    action->setChecked(name == checked);
    action->setData(name);
    group->addAction(action);
  }
  QObject::connect(group, &QActionGroup::triggered, menu, [chosen = std::move(chosen)](QAction* action) {
    if (chosen) {
      chosen(action->data().toString());
    }
  });
  return group;
}

void CheckThemeEntry(QActionGroup* group, const QString& name)
{
  if (!group) {
    return;
  }
  const QString theme = CanonicalThemeName(name);
  for (QAction* action : group->actions()) {
    if (action->data().toString() == theme) {
      action->setChecked(true);
    }
  }
}
