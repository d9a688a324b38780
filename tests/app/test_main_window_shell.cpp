// The main window's shell behaviours: stay on top kept in step between toolbar and tray, the theme
// restored from the settings, the tray menu's commands, help and web site, a later launch, the close box.
#include "app/help.h"
#include "app/single_instance.h"
#include "app/themes.h"
#include "app/tray_icon.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QThread>
#include <functional>

namespace {

constexpr int WaitMs = 10000;

bool WaitUntil(const std::function<bool()>& condition)
{
  const QDeadlineTimer deadline(WaitMs);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

/// Stands in for the desktop's default programs: records every address the program asks to open.
class UrlRecorder : public QObject
{
  Q_OBJECT

public:
  UrlRecorder()
  {
    for (const char* scheme : {"file", "http", "https"})
      QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
  }
  ~UrlRecorder() override
  {
    for (const char* scheme : {"file", "http", "https"})
      QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }

  QList<QUrl> Opened;

public slots:
  void Open(const QUrl& url) { Opened << url; }
};

class ShellTest : public MainWindowTest
{
protected:
  void TearDown() override
  {
    MainWindowTest::TearDown();
    // The theme is the application's: leave the next test the plain look.
    ApplyTheme(*qApp, QStringLiteral("Default"));
  }

  /// A complete settings key whose values the tests of the start-up vary.
  void WriteSettings(bool stayOnTop, const QString& theme)
  {
    Store->OpenKey(QString(), true);
    Store->WriteBoolean(QStringLiteral("StayOnTop"), stayOnTop);
    Store->WriteBoolean(QStringLiteral("ShowFavorites"), true);
    Store->WriteBoolean(QStringLiteral("ShowSelectColor"), true);
    Store->WriteText(QStringLiteral("Project"), QString());
    Store->WriteInteger(QStringLiteral("MainColor"), std::int32_t(MakeColorRef(4, 5, 6)));
    Store->WriteText(QStringLiteral("Theme"), theme);
    Store->CloseKey();
    ASSERT_TRUE(Store->Sync());
  }

  QAction* TrayEntry(const char* name) const
  {
    auto* entry = Window->findChild<TrayIcon*>()->PopupMenu()->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(entry, nullptr) << name;
    return entry;
  }

  bool OnTop() const { return Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

  /// The background the channel editors' pages show (every page, not only the current one).
  void ExpectChannelPages(const QColor& expected) const
  {
    auto* tabs = Find<QTabWidget>("ChannelTabs");
    for (int index = 0; index < tabs->count(); ++index) {
      EXPECT_EQ(tabs->widget(index)->palette().color(QPalette::Window).rgb(), expected.rgb()) << index;
      EXPECT_TRUE(tabs->widget(index)->autoFillBackground());
    }
  }
};

TEST_F(ShellTest, StayOnTopFollowsFromToolbarToTrayAndBack)
{
  Open();
  auto* button = Find<QAction>("bnStayonTop");
  QAction* trayEntry = TrayEntry("mnStayOnTop");
  const QPoint position = Window->pos();

  button->trigger();
  EXPECT_TRUE(button->isChecked());
  EXPECT_TRUE(trayEntry->isChecked());
  EXPECT_TRUE(OnTop());
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Window->pos(), position);

  trayEntry->trigger();
  EXPECT_FALSE(trayEntry->isChecked());
  EXPECT_FALSE(button->isChecked());
  EXPECT_FALSE(OnTop());
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Window->pos(), position);

  trayEntry->trigger();
  EXPECT_TRUE(button->isChecked());
  EXPECT_TRUE(OnTop());
}

TEST_F(ShellTest, ActivationPutsTheWindowBackInTheChosenBand)
{
  Open();
  Window->ApplyStayOnTop(true);
  // Something else took the window out of the topmost band; the next activation restores it.
  Window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  Window->show();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(OnTop());
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  EXPECT_TRUE(WaitUntil([this] { return OnTop(); }));
  EXPECT_TRUE(Find<QAction>("bnStayonTop")->isChecked());
  EXPECT_TRUE(TrayEntry("mnStayOnTop")->isChecked());
}

TEST_F(ShellTest, RestoredStayOnTopIsInForceBeforeTheFirstShow)
{
  WriteSettings(true, QStringLiteral("Default"));
  Context = std::make_unique<AppContext>(*Store, DataLocations::InFolder(Folder.path()));
  Window = std::make_unique<TGetcol>(*Context);
  EXPECT_TRUE(Find<QAction>("bnStayonTop")->isChecked());
  EXPECT_TRUE(TrayEntry("mnStayOnTop")->isChecked());
  EXPECT_TRUE(OnTop());
  EXPECT_FALSE(Window->isVisible());
}

TEST_F(ShellTest, ThemeIsRestoredByNameAndUnknownNamesMeanDefault)
{
  const struct
  {
    QString Stored;
    QString Applied;
  } cases[] = {
      {QStringLiteral("Aluminum"), QStringLiteral("Aluminum")},
      {QStringLiteral("Dream"), QStringLiteral("Dream")},
      {QStringLiteral("Monai"), QStringLiteral("Monai")},
      {QStringLiteral("Relifer"), QStringLiteral("Relifer")},
      {QStringLiteral("Stripes"), QStringLiteral("Stripes")},
      {QStringLiteral("Whidbey"), QStringLiteral("Whidbey")},
      {QStringLiteral("Default"), QStringLiteral("Default")},
      {QStringLiteral("stripes"), QStringLiteral("Default")},
      {QStringLiteral("Chrome"), QStringLiteral("Default")},
      {QString(), QStringLiteral("Default")},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.Stored.toStdString());
    WriteSettings(false, testCase.Stored);
    Restart();
    EXPECT_EQ(Window->ThemeName(), testCase.Applied);
    // Really in force on the application, not only remembered.
    EXPECT_EQ(qApp->styleSheet(), ThemeStyleSheet(testCase.Applied));
    EXPECT_EQ(qApp->palette().color(QPalette::Window),
              ThemePalette(testCase.Applied).color(QPalette::Window));
    EXPECT_TRUE(Find<QAction>(qPrintable(QStringLiteral("mnTheme") + testCase.Applied))->isChecked());
    ExpectChannelPages(ChannelTabBackground(testCase.Applied, qApp->palette()));
  }
}

TEST_F(ShellTest, ChoosingAThemeSetsTheChannelTabBackground)
{
  Open();
  Find<QAction>("mnThemeStripes")->trigger();
  EXPECT_EQ(Window->ThemeName(), "Stripes");
  ExpectChannelPages(qApp->palette().color(QPalette::Window));
  Find<QAction>("mnThemeAluminum")->trigger();
  ExpectChannelPages(QColor(0xCE, 0xD3, 0xDF)); // ColorRef 0xDFD3CE
  Find<QAction>("mnThemeDefault")->trigger();
  EXPECT_EQ(Window->ThemeName(), "Default");
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  ExpectChannelPages(qApp->palette().color(QPalette::Button));

  // The theme in force is what the exit saves.
  Find<QAction>("mnThemeMonai")->trigger();
  Window->ExitApplication();
  RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
  EXPECT_EQ(reread.ReadText(QStringLiteral("Theme")), QStringLiteral("Monai"));
}

TEST_F(ShellTest, HexFieldShowsAllSixDigitsInEveryTheme)
{
  Open();
  QLineEdit* hex = Field("Hex");
  EXPECT_EQ(hex->size(), QSize(50, 20));
  const auto cursorX = [hex](int position) {
    hex->setCursorPosition(position);
    return hex->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  for (const QString& theme : ThemeNames()) {
    Window->ApplyTheme(theme);
    hex->clear();
    hex->grab();
    const int middle = cursorX(0);
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
      SCOPED_TRACE((theme + u' ' + digit).toStdString());
      hex->setText(QString(6, digit));
      // With the cursor at the end, a text too wide for the field scrolls its first digit out of sight
      // (painting settles the scroll); a text that fits stays centred, its two ends equally far from
      // the middle.
      hex->setCursorPosition(6);
      hex->grab();
      const int end = cursorX(6);
      const int start = cursorX(0);
      EXPECT_GT(end, start);
      EXPECT_NEAR(start + end, 2 * middle, 1);
    }
  }
}

TEST_F(ShellTest, TrayMenuCommandsReachTheWindow)
{
  Open();
  QMenu* menu = Window->findChild<TrayIcon*>()->PopupMenu();
  QStringList entries;
  for (QAction* action : menu->actions())
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(entries, (QStringList{"Open Pigmentra Pro", "Screen Color Picker", "-",
                                  TrayIcon::HomePageCaption(), "-", "Stay on top", "Close  Program"}));
  EXPECT_EQ(Window->findChild<TrayIcon*>()->Icon()->toolTip(), Window->windowTitle());
  EXPECT_FALSE(Window->findChild<TrayIcon*>()->Icon()->icon().isNull());

  // The screen picker entry is the toolbar button's command.
  QSignalSpy picker(Find<QAction>("bnScreenColorPicker"), &QAction::triggered);
  TrayEntry("mnTrayScreenPicker")->trigger();
  EXPECT_EQ(picker.count(), 1);

  Window->hide();
  TrayEntry("mnTrayOpen")->trigger();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Window->isMinimized());

  // A double click on the icon opens the window too.
  Window->hide();
  emit Window->findChild<TrayIcon*>()->Icon()->activated(QSystemTrayIcon::DoubleClick);
  EXPECT_TRUE(Window->isVisible());

  {
    UrlRecorder recorder;
    TrayEntry("mnTrayHomePage")->trigger();
    EXPECT_EQ(recorder.Opened, QList<QUrl>{HomePageUrl()});
  }

  Context->Session().SetMainColor(MakeColorRef(7, 8, 9));
  TrayEntry("mnTrayClose")->trigger();
  RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("MainColor")), std::int32_t(MakeColorRef(7, 8, 9)));
}

TEST_F(ShellTest, HelpOpensTheFileBesideTheProgramOrDoesNothing)
{
  Open();
  UrlRecorder recorder;
  Find<QAction>("mnHelp")->trigger();
  EXPECT_TRUE(recorder.Opened.isEmpty());

  QFile help(QDir(Folder.path()).filePath(QLatin1String(HelpChmFileName)));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  // F1 is the help's shortcut.
  EXPECT_EQ(Find<QAction>("mnHelp")->shortcut(), QKeySequence(Qt::Key_F1));
  Find<QAction>("mnHelp")->trigger();
  ASSERT_EQ(recorder.Opened.size(), 1);
  EXPECT_EQ(recorder.Opened[0], QUrl::fromLocalFile(QFileInfo(help).absoluteFilePath()));

  Find<QAction>("mnWebsite")->trigger();
  ASSERT_EQ(recorder.Opened.size(), 2);
  EXPECT_EQ(recorder.Opened[1], HomePageUrl());
}

TEST_F(ShellTest, LaterLaunchBringsBackTheWindowFromTheTray)
{
  Open();
  SingleInstance instance(Folder.filePath(QStringLiteral("launch.sock")));
  ASSERT_TRUE(instance.TryBecomePrimary());
  Window->ListenForLaunches(instance);
  Window->hide();

  QLocalSocket launch;
  launch.connectToServer(instance.ServerName());
  ASSERT_TRUE(launch.waitForConnected(WaitMs));
  launch.write("show\n");
  EXPECT_TRUE(WaitUntil([this] { return Window->isVisible(); }));
  EXPECT_FALSE(Window->isMinimized());
}

TEST_F(ShellTest, CloseBoxWithoutATrayMinimisesInsteadOfHiding)
{
  Open();
  // The offscreen platform has no notification area, like a desktop without one.
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_FALSE(Window->close());
  EXPECT_TRUE(Window->isMinimized());
  EXPECT_FALSE(Window->isHidden());
  Window->ShowMainWindow();
  EXPECT_FALSE(Window->isMinimized());
  EXPECT_TRUE(Window->isVisible());
}

} // namespace

#include "test_main_window_shell.moc"
