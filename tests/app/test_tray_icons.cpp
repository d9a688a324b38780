#include "app/tray_icon.h"
#include "support/ui/icons.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QStringList MenuLayout(const QMenu& menu)
{
  QStringList layout;
  for (const QAction* action : menu.actions()) {
    layout << (action->isSeparator() ? QStringLiteral("-")
                                     : action->objectName() + QLatin1Char(':') + action->text());
  }
  return layout;
}

} // namespace

TEST(TrayIcon, MenuHoldsTheFiveEntriesInOrder)
{
  TrayIcon tray(ProgramIcon(QStringLiteral("pigmentra")));
  QMenu* menu = tray.PopupMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("PopupMenu"));
  EXPECT_EQ(MenuLayout(*menu), (QStringList{
                                   "mnTrayOpen:Open Pigmentra Pro",
                                   "mnTrayScreenPicker:Screen Color Picker",
                                   "-",
                                   "mnTrayHomePage:" + TrayIcon::HomePageCaption(),
                                   "-",
                                   "mnStayOnTop:Stay on top",
                                   "mnTrayClose:Close  Program",
                               }));
  EXPECT_EQ(tray.Icon()->contextMenu(), menu);
}

TEST(TrayIcon, OpenIsTheBoldDefaultEntry)
{
  TrayIcon tray(QIcon{});
  QAction* open = tray.PopupMenu()->findChild<QAction*>(QStringLiteral("mnTrayOpen"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(tray.PopupMenu()->defaultAction(), open);
  EXPECT_TRUE(open->font().bold());
}

TEST(TrayIcon, HomePageEntryNamesTheMakersSite)
{
  const QString caption = TrayIcon::HomePageCaption();
  EXPECT_FALSE(caption.isEmpty());
  EXPECT_EQ(caption, QUrl(QStringLiteral(PIGMENTRA_HOME_PAGE)).host());
}

TEST(TrayIcon, EveryEntryReportsItsCommand)
{
  TrayIcon tray(QIcon{});
  QSignalSpy open(&tray, &TrayIcon::OpenRequested);
  QSignalSpy picker(&tray, &TrayIcon::ScreenPickerRequested);
  QSignalSpy homePage(&tray, &TrayIcon::HomePageRequested);
  QSignalSpy close(&tray, &TrayIcon::CloseProgramRequested);
  const auto trigger = [&tray](const char* name) {
    tray.PopupMenu()->findChild<QAction*>(QString::fromLatin1(name))->trigger();
  };
  trigger("mnTrayOpen");
  trigger("mnTrayScreenPicker");
  trigger("mnTrayHomePage");
  trigger("mnTrayClose");
  EXPECT_EQ(open.count(), 1);
  EXPECT_EQ(picker.count(), 1);
  EXPECT_EQ(homePage.count(), 1);
  EXPECT_EQ(close.count(), 1);
}

TEST(TrayIcon, StayOnTopTogglesAndFollowsTheToolbarButtonSilently)
{
  TrayIcon tray(QIcon{});
  QSignalSpy toggled(&tray, &TrayIcon::StayOnTopToggled);
  QAction* stayOnTop = tray.PopupMenu()->findChild<QAction*>(QStringLiteral("mnStayOnTop"));
  ASSERT_NE(stayOnTop, nullptr);
  EXPECT_EQ(tray.StayOnTopAction(), stayOnTop);
  EXPECT_TRUE(stayOnTop->isCheckable());
  EXPECT_FALSE(stayOnTop->isChecked());

  stayOnTop->trigger();
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_TRUE(toggled.at(0).at(0).toBool());
  stayOnTop->trigger();
  ASSERT_EQ(toggled.count(), 2);
  EXPECT_FALSE(toggled.at(1).at(0).toBool());

  // The toolbar button changed: the entry follows without reporting a toggle of its own.
  tray.SetStayOnTop(true);
  EXPECT_TRUE(stayOnTop->isChecked());
  tray.SetStayOnTop(false);
  EXPECT_FALSE(stayOnTop->isChecked());
  EXPECT_EQ(toggled.count(), 2);
}

TEST(TrayIcon, DoubleClickOpensTheWindowAndTheContextClickDoesNot)
{
  TrayIcon tray(QIcon{});
  QSignalSpy open(&tray, &TrayIcon::OpenRequested);
  emit tray.Icon()->activated(QSystemTrayIcon::Context);
  EXPECT_EQ(open.count(), 0);
  emit tray.Icon()->activated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(open.count(), 1);
}

TEST(TrayIcon, HintIsTheWindowCaption)
{
  TrayIcon tray(QIcon{});
  tray.SetToolTip(QStringLiteral("Pigmentra v1.5 Pro - Spring"));
  EXPECT_EQ(tray.Icon()->toolTip(), QStringLiteral("Pigmentra v1.5 Pro - Spring"));
}

TEST(ProgramIcons, ApplicationIconHasEverySize)
{
  const QIcon icon = ProgramIcon(QStringLiteral("pigmentra"));
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
}

TEST(ProgramIcons, WindowIconStopsAt128Pixels)
{
  const QIcon icon = ProgramWindowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48),
                                                 QSize(64, 64), QSize(128, 128)}));
  EXPECT_EQ(icon.pixmap(QSize(128, 128), 1.0).size(), QSize(128, 128));
}

TEST(ProgramIcons, EveryIconHasMenuAndToolbarSizesWithSharpDoubleVersions)
{
  const QStringList names = ProgramIconNames();
  for (const char* needed :
       {"copy",         "color-dialog", "screen-picker", "random-color", "websafe", "make-grey",
        "lighten",      "darken",       "saturate",      "desaturate",   "back",    "forward",
        "web-template", "stay-on-top",  "help",          "options",      "exit",    "new-project",
        "open-project", "save-project", "favorites"}) {
    EXPECT_TRUE(names.contains(QString::fromLatin1(needed))) << needed;
  }
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QIcon icon = ProgramIcon(name);
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24}) {
      const QPixmap normal = icon.pixmap(QSize(size, size), 1.0);
      EXPECT_EQ(normal.size(), QSize(size, size));
      // On a 2x screen Qt takes the "@2x" drawing instead of blowing up the small one.
      if (name != QLatin1String("pigmentra")) {
        const QString suffix = size == 16 ? QStringLiteral("-16@2x.png") : QStringLiteral("@2x.png");
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/png/") + name + suffix));
      }
      const QPixmap doubled = icon.pixmap(QSize(size, size), 2.0);
      EXPECT_EQ(doubled.size(), QSize(2 * size, 2 * size));
      // Not blank: some pixel is opaque.
      const QImage image = normal.toImage();
      bool inked = false;
      for (int y = 0; y < image.height() && !inked; ++y) {
        for (int x = 0; x < image.width() && !inked; ++x) {
          inked = qAlpha(image.pixel(x, y)) > 200;
        }
      }
      EXPECT_TRUE(inked);
    }
  }
  EXPECT_TRUE(ProgramIcon(QStringLiteral("no-such-icon")).isNull());
}
