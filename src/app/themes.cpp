#include "app/themes.h"

#include "app/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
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

/// The colors one theme is made of. The palette roles give Fusion its look; the chrome colors fill the
/// shared style sheet template, so every theme styles the same set of controls the same way and only
/// differs in color and in a few additions of its own.
struct ThemeLook
{
  const char* Name;
  // Palette.
  const char* Window;
  const char* Base;
  const char* Text;
  const char* Button;
  const char* Highlight;
  const char* HighlightedText;
  const char* Disabled;
  // Menu bar, toolbars and status bar.
  const char* BarTop;
  const char* BarBottom;
  const char* BarBorder;
  const char* StatusTop;
  const char* StatusBottom;
  // Menus.
  const char* MenuBackground;
  const char* MenuBorder;
  const char* MenuSeparator;
  // Hovered and pressed items (menu entries, tool buttons, tabs).
  const char* HoverTop;
  const char* HoverBottom;
  const char* HoverBorder;
  const char* HoverText;
  const char* PressedFill;
  // Push buttons.
  const char* ButtonTop;
  const char* ButtonBottom;
  const char* ButtonBorder;
  // Tabs, dock titles, frames.
  const char* TabTop;
  const char* TabBottom;
  const char* TabSelected;
  const char* DockTitle;
  const char* FrameBorder;
  const char* Accent;
  const char* ToolTip;
  // Rules of this theme alone, appended after the template so they win.
  const char* Extra;
};

// Stripes draws fine horizontal pinstripes; the gradient repeats over a short span of the widget.
#define PIGMENTRA_PINSTRIPES(span)                                                                           \
  "qlineargradient(spread:repeat, x1:0, y1:0, x2:0, y2:" span                                                \
  ", stop:0 #F7F8FA, stop:0.5 #F7F8FA, stop:0.5001 #E9ECF1, stop:1 #E9ECF1)"

// Menu order: "Default" first, the others by name.
const std::array<ThemeLook, 6> Looks = {{
    {"Aluminum", "#DDE1E6", "#FFFFFF", "#1F2933", "#D3D8DF", "#4A78A8", "#FFFFFF", "#8A939E", "#F5F7F9",
     "#C7CDD6", "#97A1AD", "#ECEFF2", "#CDD3DB", "#F6F7F9", "#8F99A5", "#C9CFD7", "#E9F0F8", "#C8D8EA",
     "#7E9CC0", "#0F1720", "#B5C8DE", "#F8F9FB", "#D0D6DE", "#8F99A5", "#F1F3F6", "#D3D8DF", "#CED3DF",
     "#CBD1DA", "#97A1AD", "#4A78A8", "#F6F7F9",
     // Brushed metal: a faint sheen across the toolbars.
     "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7F9FB, stop:0.45 #E2E6EB,"
     " stop:0.55 #D6DBE2, stop:1 #C7CDD6); }"},
    {"Dream", "#FBF6EE", "#FFFFFF", "#3B3350", "#F6EEF6", "#9B86CF", "#FFFFFF", "#A79FB5", "#FFFDF8",
     "#EEE2F3", "#CDBFDD", "#FFFBF4", "#F1E8F4", "#FFFDF9", "#BDAED6", "#E7DDF0", "#FCEFF6", "#EADCF6",
     "#B9A3DE", "#2E2642", "#DCCBF1", "#FFFFFF", "#F1E7F4", "#C2B2DA", "#FFFDF6", "#F3EAF5", "#FFFCE7",
     "#F0E6F6", "#CDBFDD", "#8A72C8", "#FFFDF6",
     // Soft, rounded and airy: pastel dawn colors with round corners on the raised controls.
     "QPushButton { border-radius: 5px; }"
     " QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFF6EC, stop:0.5 #FDF3F6,"
     " stop:1 #EFE6FA); }"},
    {"Monai", "#F4EFE4", "#FFFDF8", "#2B2622", "#EDE6D8", "#C4553C", "#FFFFFF", "#A0968A", "#FBF8F1",
     "#E6DDCB", "#B8AB92", "#F8F4EB", "#E6DDCB", "#FFFCF5", "#A89A80", "#E2D8C6", "#F8E6DF", "#F0D2C6",
     "#C9836F", "#2B2622", "#E9C2B3", "#FFFDF8", "#E8E0D0", "#AFA189", "#FAF6EE", "#E9E1D2", "#F4EFE4",
     "#E6DDCB", "#B8AB92", "#C4553C", "#FFFCF5",
     // Paper and ink: a vermilion line under the menu bar, square corners.
     "QMenuBar { border-bottom: 2px solid #C4553C; }"
     " QPushButton, QToolButton, QTabBar::tab { border-radius: 0px; }"},
    {"Relifer", "#E4E4E4", "#FFFFFF", "#202020", "#E9E9E9", "#3E8E5E", "#FFFFFF", "#9A9A9A", "#F7F7F7",
     "#DADADA", "#A0A0A0", "#E8E8E8", "#DADADA", "#F8F8F8", "#8C8C8C", "#C8C8C8", "#E2F0E6", "#CBE3D3",
     "#3E8E5E", "#102016", "#BCD9C6", "#F9F9F9", "#DEDEDE", "#8C8C8C", "#F4F4F4", "#DCDCDC", "#EBEBEB",
     "#D6D6D6", "#A0A0A0", "#3E8E5E", "#F8F8F8",
     // Relief: raised controls light on the top and left, shaded on the bottom and right; pressed ones sunk.
     "QToolBar, QMenuBar { border-top: 1px solid #FFFFFF; }"
     " QPushButton, QTabBar::tab { border-color: #FFFFFF #8C8C8C #8C8C8C #FFFFFF; border-radius: 0px; }"
     " QPushButton:pressed, QToolButton:pressed, QToolButton:checked"
     " { border-color: #8C8C8C #FFFFFF #FFFFFF #8C8C8C; border-radius: 0px; }"
     " QToolButton:hover { border-color: #FFFFFF #8C8C8C #8C8C8C #FFFFFF; border-radius: 0px; }"
     " QDockWidget::title { border-color: #FFFFFF #8C8C8C #8C8C8C #FFFFFF; }"},
    {"Stripes", "#EEF0F3", "#FFFFFF", "#1E242C", "#E8EBEF", "#3778C7", "#FFFFFF", "#939AA5", "#F7F8FA",
     "#E9ECF1", "#A7AFBA", "#F7F8FA", "#E9ECF1", "#F9FAFB", "#9AA3AF", "#D5DAE1", "#EAF2FC", "#CFE0F5",
     "#7FA6D6", "#0E1A2A", "#BCD3F0", "#FFFFFF", "#DDE3EA", "#8D97A5", "#FBFCFD", "#E1E6EC", "#EEF0F3",
     "#E9ECF1", "#A7AFBA", "#3778C7", "#FFFFFF",
     // Pinstripes on every bar, glossy two-tone buttons and tabs, menus highlighted in full accent.
     "QMenuBar { background: " PIGMENTRA_PINSTRIPES(
         "0.14") "; }"
                 " QToolBar { background: " PIGMENTRA_PINSTRIPES(
                     "0.1") "; }"
                            " QStatusBar { background: " PIGMENTRA_PINSTRIPES(
                                "0.14") "; }"
                                        " QDockWidget::title { background: " PIGMENTRA_PINSTRIPES(
                                            "0.14") "; }"
                                                    " QMenu::item:selected, QMenuBar::item:selected { "
                                                    "background: #3778C7; color: #FFFFFF; }"
                                                    " QPushButton { border-radius: 4px; background: "
                                                    "qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                                    " stop:0 #FFFFFF, stop:0.5 #EEF1F5, stop:0.51 #DDE3EA, "
                                                    "stop:1 #E9EDF2); }"
                                                    " QTabBar::tab { background: qlineargradient(x1:0, y1:0, "
                                                    "x2:0, y2:1, stop:0 #FFFFFF,"
                                                    " stop:0.5 #EEF1F5, stop:0.51 #DFE4EB, stop:1 #EBEFF3); }"
                                                    " QTabBar::tab:selected { background: #EEF0F3; }"},
    {"Whidbey", "#F0F0F3", "#FFFFFF", "#000000", "#E9E9EE", "#316AC5", "#FFFFFF", "#8D8D99", "#FEFEFE",
     "#CBCAD5", "#A5A4B3", "#F0F0F4", "#DCDBE3", "#FCFCFC", "#8A8A97", "#C5C5CF", "#C1D2EE", "#C1D2EE",
     "#316AC5", "#000000", "#98B5E2", "#FFFFFF", "#E6E6EB", "#8A8A97", "#FAFAFC", "#E0E0E6", "#D4D4D8",
     "#D2D1DB", "#A5A4B3", "#316AC5", "#FFFFE1",
     // The development studio look: a horizontal wash on the menu bar, flat blue hover boxes.
     "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #DCDCE4, stop:1 #F7F7F9); }"
     " QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FEFEFE, stop:0.5 #E9E8EE,"
     " stop:1 #CBCAD5); }"
     " QMenu::item:selected { border: 1px solid #316AC5; }"},
}};

#undef PIGMENTRA_PINSTRIPES

// One template for every theme: colors, borders and gradients only. Paddings stay small so that the
// fixed-size main window keeps its layout (tabs of the channel editors, status bar panels, toolbar);
// push buttons have no side padding, since the step buttons of the channel editors are 10 pixels wide.
// Line edits, spin boxes and combo boxes are left to Fusion and the palette: a sheet rule would paint
// their background from the application palette and hide the colors that single fields set for
// themselves (the status bar's hex field). Status bar items get no frame of their own: the panels that
// are framed carry a sunken frame themselves, and the "#" and hex panels are meant to stand unframed.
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
QToolButton::menu-arrow { image: url(:/icons/png/menu-arrow-16.png); width: 8px; height: 8px; }
QStatusBar {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @StatusTop, stop:1 @StatusBottom);
  border-top: 1px solid @BarBorder;
  color: @Text;
}
QStatusBar::item { border: none; }
QDockWidget { color: @Text; }
QDockWidget::title { background: @DockTitle; border: 1px solid @FrameBorder; padding: 2px; }
QDockWidget::close-button, QDockWidget::float-button { border: 1px solid transparent; background: transparent; }
QDockWidget::close-button:hover, QDockWidget::float-button:hover { background: @HoverBottom; border-color: @HoverBorder; }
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
QTabBar::tab:hover:!selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @HoverTop, stop:1 @HoverBottom); }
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

const ThemeLook* FindLook(const QString& name)
{
  for (const ThemeLook& look : Looks) {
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
  for (const ThemeLook& look : Looks) {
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
    QAction* action = menu->addAction(name);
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
