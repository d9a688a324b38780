// The window's layout, what its menus and toolbar offer the keyboard and the eye, and how the panels
// resize the window.
#include "color/color_names.h"
#include "color/ui/color_swatch.h"
#include "history/ui/history_box.h"
#include "main_window_fixture.h"

#include <QDockWidget>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
class LayoutTest : public MainWindowTest
{
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    Open();
  }

  // The panels' sizes are kept on the client area, whatever frame the window manager draws.
  int ClientWidth() const { return Window->width(); }
  int ClientHeight() const { return Window->height(); }
  /// Without the Select Color panel the status bar follows right below the left area: no empty band,
  /// nothing clipped, whatever the heights of this desktop's menu bar and toolbar.
  bool StatusBarFollowsTheLeftArea() const
  {
    return Window->statusBar()->geometry().top() == Window->centralWidget()->geometry().bottom() + 1 &&
           Window->statusBar()->geometry().bottom() + 1 == ClientHeight();
  }
};

TEST_F(LayoutTest, WindowHasItsDesignedSize)
{
  EXPECT_EQ(Window->size(), QSize(534, 423));
  EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
  EXPECT_EQ(Find<QWidget>("LeftArea")->size(), QSize(392, 259));
  EXPECT_EQ(Find<QWidget>("ColorPanel")->geometry(), QRect(0, 0, 150, 259));
  EXPECT_EQ(Find<QWidget>("WheelArea")->geometry(), QRect(150, 0, 242, 259));
  EXPECT_EQ(Find<QWidget>("QuickColorStrip")->geometry(), QRect(0, 0, 242, 20));
  EXPECT_EQ(Find<QWidget>("WheelSlot")->geometry(), QRect(0, 20, 242, 239));
}

TEST_F(LayoutTest, ColorPanelControls)
{
  EXPECT_EQ(Find<ColorSwatch>("icShow")->geometry(), QRect(16, 14, 110, 51));
  struct Corner
  {
    const char* Name;
    QRect Place;
    const char* Hint;
  };
  for (const Corner& corner :
       {Corner{"cE", QRect(8, 5, 17, 17), "Saturate"}, Corner{"cF", QRect(118, 5, 17, 17), "Desaturate"},
        Corner{"cD", QRect(118, 54, 17, 17), "Darken"}, Corner{"cB", QRect(8, 54, 17, 17), "Lighten"}}) {
    auto* swatch = Find<ColorSwatch>(corner.Name);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->geometry(), corner.Place) << corner.Name;
    // The hint, then the name of the color the corner previews.
    EXPECT_EQ(swatch->toolTip(),
              QLatin1String(corner.Hint) + u'\n' + ColorNameText(ColorRefToRgb(swatch->Color())));
  }
  auto* tabs = Find<QTabWidget>("ChannelTabs");
  EXPECT_EQ(tabs->geometry(), QRect(0, 80, 146, 175));
  EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
  QStringList captions;
  for (int index = 0; index < tabs->count(); ++index)
    captions << tabs->tabText(index);
  EXPECT_EQ(captions, (QStringList{"RGB", "CMY", "HSV", "HSL", "XYZ"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(LayoutTest, QuickSwatchesInOrder)
{
  const struct
  {
    const char* Name;
    int X;
    ColorRef Color;
  } expected[] = {{"Shape1", 4, 0x0000FF},   {"Shape3", 33, 0x00FF00},  {"Shape4", 62, 0xFF0000},
                  {"Shape2", 92, 0x00FFFF},  {"Shape6", 121, 0xFF00FF}, {"Shape5", 151, 0xFFFF00},
                  {"Shape8", 180, 0x000000}, {"Shape7", 210, 0xFFFFFF}};
  for (const auto& quick : expected) {
    auto* swatch = Find<ColorSwatch>(quick.Name);
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->geometry(), QRect(quick.X, 3, 28, 14)) << quick.Name;
    EXPECT_EQ(swatch->Color(), quick.Color) << quick.Name;
  }
}

TEST_F(LayoutTest, StatusBarPanels)
{
  auto* bar = Window->statusBar();
  const QRect mainColor = Find<QLabel>("StatusMainColor")->geometry();
  const QRect hash = Find<QLabel>("StatusHash")->geometry();
  auto* hex = Field("Hex");
  const QRect pointer = Find<QLabel>("StatusPointerColor")->geometry();
  EXPECT_EQ(mainColor.width(), 100);
  EXPECT_EQ(hash.width(), 10);
  EXPECT_EQ(Find<QLabel>("StatusHash")->text(), "#");
  EXPECT_EQ(hex->size(), QSize(50, 20));
  EXPECT_EQ(hex->maxLength(), 6);
  EXPECT_EQ(hex->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_EQ(hex->palette().color(QPalette::Base), QColor(0xF0, 0xEF, 0xEC));
  EXPECT_EQ(pointer.width(), 100);
  EXPECT_LT(mainColor.left(), hash.left());
  EXPECT_LT(hash.left(), hex->geometry().left());
  EXPECT_LT(hex->geometry().left(), pointer.left());
  EXPECT_LT(pointer.left(), Find<QLabel>("StatusRest")->geometry().left());
  EXPECT_EQ(bar->width(), 534);
}

// What a keyboard user relies on in the menus: every title of the menu bar opens by its own Alt key,
// the keys marked in a menu's entries never repeat in that menu, no shortcut is given to two commands
// (Qt would run neither), and no menu shows an empty entry or a separator with nothing to separate.
TEST_F(LayoutTest, MenusGiveEveryKeyOnceAndShowNoEmptyEntries)
{
  const auto mnemonic = [](const QString& caption) -> QChar {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
      if (caption.at(at + 1) != u'&')
        return caption.at(at + 1).toLower();
    }
    return {};
  };
  QList<QAction*> titles = Window->menuBar()->actions();
  ASSERT_FALSE(titles.isEmpty());
  QSet<QChar> titleKeys;
  QHash<QKeySequence, QString> shortcuts;
  QList<QMenu*> menus;
  for (QAction* title : titles) {
    const QChar key = mnemonic(title->text());
    EXPECT_FALSE(key.isNull()) << title->text().toStdString() << " has no Alt key";
    EXPECT_FALSE(titleKeys.contains(key))
        << title->text().toStdString() << " repeats Alt+" << QString(key).toStdString();
    titleKeys.insert(key);
    ASSERT_NE(title->menu(), nullptr);
    menus.append(title->menu());
  }
  for (qsizetype next = 0; next < menus.size(); ++next) {
    QMenu* menu = menus.at(next);
    SCOPED_TRACE(menu->title().toStdString());
    const QList<QAction*> entries = menu->actions();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_FALSE(entries.first()->isSeparator());
    EXPECT_FALSE(entries.last()->isSeparator());
    QSet<QChar> keys;
    for (qsizetype index = 0; index < entries.size(); ++index) {
      QAction* entry = entries.at(index);
      if (entry->isSeparator()) {
        EXPECT_FALSE(index > 0 && entries.at(index - 1)->isSeparator()) << "two separators at " << index;
        continue;
      }
      EXPECT_FALSE(entry->text().trimmed().isEmpty()) << "an empty entry at " << index;
      const QChar key = mnemonic(entry->text());
      if (!key.isNull()) {
        EXPECT_FALSE(keys.contains(key)) << entry->text().toStdString();
        keys.insert(key);
      }
      if (!entry->shortcut().isEmpty()) {
        const QString owner = shortcuts.value(entry->shortcut());
        EXPECT_TRUE(owner.isEmpty() || owner == entry->objectName())
            << entry->shortcut().toString().toStdString() << " belongs to " << owner.toStdString() << " and "
            << entry->objectName().toStdString();
        shortcuts.insert(entry->shortcut(), entry->objectName());
      }
      if (entry->menu() != nullptr && !menus.contains(entry->menu()))
        menus.append(entry->menu());
    }
  }
  // The window's other commands (toolbar buttons and the like) take no key a menu entry has.
  for (QAction* action : Window->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty() || action->objectName().isEmpty())
      continue;
    const QString owner = shortcuts.value(action->shortcut());
    EXPECT_TRUE(owner.isEmpty() || owner == action->objectName())
        << action->shortcut().toString().toStdString() << " belongs to " << owner.toStdString() << " and "
        << action->objectName().toStdString();
  }
  EXPECT_TRUE(Find<QAction>("mnFav")->isCheckable());
  EXPECT_TRUE(Find<QAction>("mnSelectColor")->isCheckable());
  EXPECT_EQ(Find<QMenu>("mnCopyToClipboard")->menuAction()->text(), "Copy to Clipboard");
}

// Every toolbar button shows a picture and tells what it does: its tool tip is its command's caption
// without the keyboard mark and the dots of a dialog. The toolbar shows no separator with nothing to
// separate.
TEST_F(LayoutTest, ToolbarButtonsShowAPictureAndTellWhatTheyDo)
{
  auto* toolbar = Find<QToolBar>("MainToolBar");
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_EQ(toolbar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
  const QList<QAction*> items = toolbar->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_FALSE(items.first()->isSeparator());
  EXPECT_FALSE(items.last()->isSeparator());
  int buttons = 0;
  for (qsizetype index = 0; index < items.size(); ++index) {
    QAction* action = items.at(index);
    if (action->isSeparator()) {
      EXPECT_FALSE(items.at(index - 1)->isSeparator()) << "two separators at " << index;
      continue;
    }
    QWidget* widget = toolbar->widgetForAction(action);
    ASSERT_NE(widget, nullptr);
    if (qobject_cast<QToolButton*>(widget) == nullptr)
      continue; // a control of its own, such as the history box
    ++buttons;
    SCOPED_TRACE(action->objectName().toStdString());
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_FALSE(action->toolTip().isEmpty());
    EXPECT_EQ(action->toolTip(), QString(action->text()).remove(u'&').remove(QStringLiteral("...")));
  }
  EXPECT_GT(buttons, 0);
  EXPECT_EQ(Find<QAction>("tbBack")->toolTip(), "Back");
  EXPECT_EQ(Find<QAction>("tbNext")->toolTip(), "Forward");
  EXPECT_EQ(Find<QAction>("bnStayonTop")->toolTip(), "Stay on top");
  EXPECT_TRUE(Find<QAction>("bnStayonTop")->isCheckable());
  EXPECT_EQ(Find<QToolButton>("bnCopyToClipboard")->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(Find<HistoryBox>("HisColorBox")->size(), QSize(145, 22));
  EXPECT_TRUE(toolbar->isAncestorOf(Find<HistoryBox>("HisColorBox")));

  QIcon replacement(QPixmap(16, 16));
  EXPECT_TRUE(Window->SetActionIcon(QStringLiteral("tbBack"), replacement));
  EXPECT_EQ(Find<QAction>("tbBack")->icon().cacheKey(), replacement.cacheKey());
  EXPECT_FALSE(Window->SetActionIcon(QStringLiteral("noSuchAction"), replacement));
}

TEST_F(LayoutTest, FavoritesPanelSetsTheWindowWidth)
{
  auto* panel = Find<QDockWidget>("FavPanel");
  auto* command = Find<QAction>("mnFav");
  EXPECT_EQ(Window->dockWidgetArea(panel), Qt::RightDockWidgetArea);
  EXPECT_EQ(panel->windowTitle(), "Favorites");
  // The column keeps its width: nothing in the left area (the Select Color panel's tabs below it
  // included) may ask for more than the left area's 392 and squeeze the column.
  EXPECT_GE(panel->width(), 138) << "the Select Color panel asks for "
                                 << Find<QDockWidget>("SelectColorPanel")->minimumSizeHint().width();
  EXPECT_TRUE(panel->features().testFlag(QDockWidget::DockWidgetClosable));
  EXPECT_TRUE(panel->features().testFlag(QDockWidget::DockWidgetFloatable));

  command->trigger();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(command->isChecked());
  EXPECT_EQ(ClientWidth(), 392);

  command->trigger();
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(Window->dockWidgetArea(panel), Qt::RightDockWidgetArea);
  EXPECT_EQ(ClientWidth(), 534);

  panel->setFloating(true);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(ClientWidth(), 392);
  panel->setFloating(false);
  EXPECT_EQ(ClientWidth(), 534);

  // Its own close button hides it and unchecks the View entry.
  panel->close();
  EXPECT_FALSE(command->isChecked());
  EXPECT_EQ(ClientWidth(), 392);
}

TEST_F(LayoutTest, SelectColorPanelSetsTheWindowHeight)
{
  auto* panel = Find<QDockWidget>("SelectColorPanel");
  auto* command = Find<QAction>("mnSelectColor");
  EXPECT_EQ(Window->dockWidgetArea(panel), Qt::BottomDockWidgetArea);
  EXPECT_EQ(panel->windowTitle(), "Select Color");
  EXPECT_TRUE(panel->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
  // It spans the left area only: the Favorites column reaches down to the status bar.
  EXPECT_LE(panel->geometry().right(), Find<QDockWidget>("FavPanel")->geometry().left());
  EXPECT_GT(Find<QDockWidget>("FavPanel")->geometry().bottom(), panel->geometry().top());

  panel->close();
  EXPECT_FALSE(command->isChecked());
  EXPECT_TRUE(StatusBarFollowsTheLeftArea());
  EXPECT_GE(ClientHeight(), 328);
  command->trigger();
  EXPECT_TRUE(command->isChecked());
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(ClientHeight(), 423);
  panel->setFloating(true);
  EXPECT_TRUE(StatusBarFollowsTheLeftArea());
  EXPECT_GE(ClientHeight(), 328);
}

TEST_F(LayoutTest, NamedControlsCarryTheirNames)
{
  for (const char* name : {"icShow", "cB", "cD", "cE", "cF", "Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                           "Shape6", "Shape7", "Shape8"})
    EXPECT_NE(Window->findChild<ColorSwatch*>(QLatin1String(name)), nullptr) << name;
  for (const char* name :
       {"HisColorBox", "Hex", "MainToolBar", "SelectColorPanel", "FavPanel", "CPopupMenu", "WheelSlot"})
    EXPECT_NE(Window->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  for (const char* name : {"tbBack", "tbNext", "bnRandomColor", "btMakeWebsafe", "bnStayonTop", "mnFav",
                           "mnSelectColor", "TBXItem40"})
    EXPECT_NE(Window->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
  for (const char* name : {"tbBack", "tbNext", "bnRandomColor", "btMakeWebsafe", "bnStayonTop"})
    EXPECT_NE(Window->findChild<QToolButton*>(QLatin1String(name)), nullptr) << name;
}
} // namespace
