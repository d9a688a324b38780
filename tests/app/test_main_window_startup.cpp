// Start-up from each state of the settings store, and what the ways out save.
#include "favorites/stream_bytes.h"
#include "history/ui/history_box.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace {
class StartupTest : public MainWindowTest
{
protected:
  HistoryBox* Box() const { return Find<HistoryBox>("HisColorBox"); }
  bool Checked(const char* action) const { return Find<QAction>(action)->isChecked(); }

  /// A complete settings key; each test then spoils one value.
  void WriteSettings(ColorRef mainColor, const QString& theme = QStringLiteral("Default"))
  {
    Store->OpenKey(QString(), true);
    Store->WriteBoolean(QStringLiteral("StayOnTop"), true);
    Store->WriteBoolean(QStringLiteral("ShowFavorites"), false);
    Store->WriteBoolean(QStringLiteral("ShowSelectColor"), true);
    Store->WriteText(QStringLiteral("Project"), QString());
    Store->WriteInteger(QStringLiteral("MainColor"), std::int32_t(mainColor));
    Store->WriteText(QStringLiteral("Theme"), theme);
    Store->OpenKey(QStringLiteral("History"), true);
    Store->WriteInteger(QStringLiteral("0"), std::int32_t(MakeColorRef(1, 2, 3)));
    Store->WriteInteger(QStringLiteral("1"), std::int32_t(MakeColorRef(4, 5, 6)));
    Store->CloseKey();
  }
  void Flush() { ASSERT_TRUE(Store->Sync()); }
};

TEST_F(StartupTest, FirstStartUsesTheDefaults)
{
  Open();
  EXPECT_EQ(Main(), 0xD27D3Cu);
  EXPECT_TRUE(Checked("mnFav"));
  EXPECT_TRUE(Checked("mnSelectColor"));
  EXPECT_FALSE(Find<QDockWidget>("FavPanel")->isHidden());
  EXPECT_FALSE(Find<QDockWidget>("SelectColorPanel")->isHidden());
  EXPECT_FALSE(Checked("bnStayonTop"));
  EXPECT_EQ(Window->ThemeName(), "Default");
  EXPECT_TRUE(Checked("mnThemeDefault"));
  EXPECT_EQ(Box()->count(), 1);
  EXPECT_EQ(Context->Session().PendingCopySource(), CopySource::None);
  EXPECT_EQ(Window->windowTitle(), "Pigmentra v1.5 Pro");
}

TEST_F(StartupTest, CompleteSettingsAreRestored)
{
  WriteSettings(MakeColorRef(4, 5, 6), QStringLiteral("Dream"));
  Flush();
  Open();
  EXPECT_EQ(Main(), MakeColorRef(4, 5, 6));
  EXPECT_TRUE(Checked("bnStayonTop"));
  EXPECT_FALSE(Checked("mnFav"));
  EXPECT_TRUE(Find<QDockWidget>("FavPanel")->isHidden());
  EXPECT_EQ(Window->ThemeName(), "Dream");
  EXPECT_TRUE(Checked("mnThemeDream"));
  ASSERT_EQ(Box()->count(), 2);
  EXPECT_EQ(Box()->currentIndex(), 1);
}

// One hand-edited or missing value costs only itself: every other value and the history are still read,
// and the next exit keeps the history.
TEST_F(StartupTest, OneBadValueFallsBackAloneAndTheRestIsRead)
{
  struct Case
  {
    const char* Name;
    const char* BadText; ///< nullptr: the value is removed
  };
  const Case cases[] = {
      {"StayOnTop", nullptr}, {"StayOnTop", "on"},    {"ShowFavorites", "no"},
      {"MainColor", "blue"},  {"MainColor", nullptr}, {"ShowSelectColor", "1.5"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(std::string(bad.Name) + " " + (bad.BadText ? bad.BadText : "(missing)"));
    Window.reset();
    Store->DeleteKey(QString());
    WriteSettings(MakeColorRef(7, 8, 9), QStringLiteral("Dream"));
    Store->OpenKey(QString(), false);
    if (bad.BadText)
      Store->WriteText(QLatin1String(bad.Name), QLatin1String(bad.BadText));
    else
      Store->WriteText(QLatin1String(bad.Name), QString()); // an empty value reads as missing
    Store->CloseKey();
    Flush();
    Restart();
    const QString name = QLatin1String(bad.Name);
    EXPECT_EQ(Checked("bnStayonTop"), name != QLatin1String("StayOnTop"));
    EXPECT_EQ(Checked("mnFav"), name == QLatin1String("ShowFavorites"));
    EXPECT_TRUE(Checked("mnSelectColor"));
    EXPECT_EQ(Main(), name == QLatin1String("MainColor") ? 0xD27D3Cu : MakeColorRef(7, 8, 9));
    EXPECT_EQ(Window->ThemeName(), "Dream");
    // The stored history is there, with the main color entered at the top when it was new.
    const HistoryList& history = Context->Session().History();
    ASSERT_GE(history.Count(), 2);
    EXPECT_EQ(history.At(history.Count() - 2).Color, MakeColorRef(1, 2, 3));
    EXPECT_EQ(history.At(history.Count() - 1).Color, MakeColorRef(4, 5, 6));

    Find<QAction>("mnExit")->trigger();
    RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(reread.OpenKey(QStringLiteral("History"), false));
    EXPECT_EQ(reread.ReadInteger(QString::number(history.Count() - 1)), std::int32_t(MakeColorRef(4, 5, 6)));
  }
}

TEST_F(StartupTest, TextInTheHistoryKeepsTheEntriesReadSoFar)
{
  WriteSettings(MakeColorRef(4, 5, 6), QStringLiteral("Monai"));
  Store->OpenKey(QStringLiteral("History"), false);
  Store->WriteText(QStringLiteral("1"), QStringLiteral("not a color"));
  Store->WriteInteger(QStringLiteral("2"), 0x0A0B0C);
  Store->CloseKey();
  Flush();
  Open();
  EXPECT_EQ(Main(), MakeColorRef(4, 5, 6));
  EXPECT_EQ(Window->ThemeName(), "Monai");
  ASSERT_EQ(Box()->count(), 2);
  EXPECT_EQ(Context->Session().History().At(0).Color, MakeColorRef(4, 5, 6));
  EXPECT_EQ(Context->Session().History().At(1).Color, MakeColorRef(1, 2, 3));
}

// A restart gives the window the commands left before the exit: the same size, without empty room
// where a hidden panel was.
TEST_F(StartupTest, PanelsHiddenAtTheExitGiveTheSameWindowAtTheNextStart)
{
  struct Case
  {
    bool HideFavorites;
    bool HideSelectColor;
    QSize Client;
  };
  const Case cases[] = {{false, false, {534, 423}},
                        {true, false, {392, 423}},
                        {false, true, {534, 328}},
                        {true, true, {392, 328}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.HideFavorites) + std::to_string(c.HideSelectColor));
    Window.reset();
    Store->DeleteKey(QString());
    Flush();
    Restart();
    if (c.HideFavorites)
      Find<QAction>("mnFav")->trigger();
    if (c.HideSelectColor)
      Find<QAction>("mnSelectColor")->trigger();
    const QSize before = Window->size();
    EXPECT_EQ(before.width(), c.Client.width());
    EXPECT_GE(before.height(), c.Client.height());
    Find<QAction>("mnExit")->trigger();
    Restart();
    EXPECT_EQ(Window->size(), before);
    EXPECT_EQ(Find<QDockWidget>("FavPanel")->isHidden(), c.HideFavorites);
    EXPECT_EQ(Find<QDockWidget>("SelectColorPanel")->isHidden(), c.HideSelectColor);
    // No empty band: without Favorites the left area reaches the right edge, without Select Color the
    // status bar follows right below it.
    const QRect left = Window->centralWidget()->geometry();
    if (c.HideFavorites) {
      EXPECT_EQ(left.right() + 1, Window->width());
    }
    if (c.HideSelectColor) {
      EXPECT_EQ(Window->statusBar()->geometry().top(), left.bottom() + 1);
    }
  }
}

TEST_F(StartupTest, UnknownThemeMeansDefault)
{
  for (const QString& theme : {QStringLiteral("Chrome"), QStringLiteral("dream"), QString()}) {
    WriteSettings(MakeColorRef(4, 5, 6), theme);
    Flush();
    Restart();
    EXPECT_EQ(Window->ThemeName(), "Default") << theme.toStdString();
    EXPECT_TRUE(Checked("mnThemeDefault"));
    EXPECT_EQ(Main(), MakeColorRef(4, 5, 6));
  }
}

TEST_F(StartupTest, ExitSavesEverySetting)
{
  Open();
  Context->Session().SetMainColor(MakeColorRef(9, 8, 7));
  Find<QAction>("mnFav")->trigger(); // hides the Favorites panel
  Find<QAction>("mnThemeWhidbey")->trigger();
  Find<QAction>("mnExit")->trigger();

  RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
  EXPECT_EQ(reread.ReadBoolean(QStringLiteral("StayOnTop")), false);
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("MainColor")), std::int32_t(MakeColorRef(9, 8, 7)));
  EXPECT_EQ(reread.ReadText(QStringLiteral("Theme")), QStringLiteral("Whidbey"));
  EXPECT_EQ(reread.ReadText(QStringLiteral("Project")), QString());
  EXPECT_EQ(reread.ReadBoolean(QStringLiteral("ShowFavorites")), false);
  EXPECT_EQ(reread.ReadBoolean(QStringLiteral("ShowSelectColor")), true);
  ASSERT_TRUE(reread.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("0")), std::int32_t(MakeColorRef(9, 8, 7)));
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("1")), std::int32_t(0xD27D3C));
  EXPECT_FALSE(reread.ValueExists(QStringLiteral("2")));

  Restart();
  EXPECT_EQ(Main(), MakeColorRef(9, 8, 7));
  EXPECT_FALSE(Checked("mnFav"));
  EXPECT_EQ(Window->ThemeName(), "Whidbey");
}

// What the start could not read is told in boxes that open once the window is up and show file names as
// they are; a favorites file read only in part is kept aside before the exit writes over its name.
TEST_F(StartupTest, FilesTheStartCouldNotReadAreToldAboutAndTheFavoritesFileIsKept)
{
  using namespace stream_bytes;
  const QByteArray damaged =
      ColorList(2, ColorNode(0, "Sky", 0xD27D3C, 0) + Bytes({0x02, 0x00, 0x33})) + EmptyTemplateList;
  const QString favorites = Folder.filePath(QStringLiteral("FavData.tvd"));
  // The copy formats' templates over the size limit, beside a file of names.
  const QString formats = Folder.filePath(QStringLiteral("ifd.tvd"));
  const QString names = Folder.filePath(QStringLiteral("ifn.tvd"));
  for (const auto& [path, bytes] :
       {std::pair{favorites, damaged}, std::pair{formats, QByteArray(5 << 20, 'x')},
        std::pair{names, QByteArray("Hex\r\n")}}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  Open();
  for (const char* name : {"StartReadNotice", "CopyFormatsNotice"}) {
    SCOPED_TRACE(name);
    QMessageBox* notice = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      notice = Window->findChild<QMessageBox*>(QLatin1String(name));
      return notice != nullptr && notice->isVisible();
    }));
    EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    for (const QLabel* label : notice->findChildren<QLabel*>())
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    notice->close();
  }
  EXPECT_EQ(Window->findChild<QMessageBox*>(QStringLiteral("StartReadNotice"))
                ->text()
                .contains(QDir::toNativeSeparators(favorites + QStringLiteral(".damaged"))),
            true);
  Find<QAction>("mnExit")->trigger();
  QFile kept(favorites + QStringLiteral(".damaged"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), damaged);
  EXPECT_TRUE(QFileInfo::exists(favorites)) << "the exit wrote the favorites that were read";
}

TEST_F(StartupTest, CloseBoxSavesNothingAndKeepsRunning)
{
  Open();
  Context->Session().SetMainColor(MakeColorRef(9, 8, 7));
  EXPECT_FALSE(Window->close());
  EXPECT_FALSE(Store->KeyExists(QString()));
}

TEST_F(StartupTest, EndOfSessionSavesLikeAnExit)
{
  Open();
  Context->Session().SetMainColor(MakeColorRef(9, 8, 7));
  Window->SessionEndQuery();
  // Once the session ends, the close box ends the program instead of hiding it.
  EXPECT_TRUE(Window->close());
  RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("MainColor")), std::int32_t(MakeColorRef(9, 8, 7)));
  ASSERT_TRUE(reread.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(reread.ReadInteger(QStringLiteral("0")), std::int32_t(MakeColorRef(9, 8, 7)));
  // A session end that was cancelled afterwards lets the close box really close.
  EXPECT_TRUE(Window->close());
}
// The web template belongs to the program's store and project: its window, opened from the main window,
// writes its colors into the store the program was started with, and colors a project gave it while its
// window was never opened are there at the next start too.
TEST_F(StartupTest, TheWebTemplateKeepsItsColorsInTheProgramsStore)
{
  Open();
  Find<QAction>("mnWebTemplate")->trigger();
  auto* templateWindow = Window->findChild<QWidget*>(QStringLiteral("FTemplate"));
  ASSERT_NE(templateWindow, nullptr);
  ASSERT_TRUE(templateWindow->isVisible());
  const ColorRef hover = MakeColorRef(0x12, 0x34, 0x56);
  Context->Project().DropTemplateColor(HoverLink, hover);
  templateWindow->close();
  {
    RegistryStore reread(Folder.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(reread.OpenKey(QStringLiteral("Template"), false));
    EXPECT_EQ(reread.ReadInteger(QStringLiteral("Hover")), std::int32_t(hover));
  }

  TemplateColors colors = DefaultTemplateColors;
  colors[TMenu] = MakeColorRef(0xAB, 0xCD, 0xEF);
  Restart();
  EXPECT_EQ(Context->Project().Template().RoleColor(HoverLink), hover);
  Context->Project().Template().SetColors(colors);
  Find<QAction>("mnExit")->trigger();
  Restart();
  EXPECT_EQ(Context->Project().Template().Colors(), colors);
}

} // namespace
