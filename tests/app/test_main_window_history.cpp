// The history box: filled by every refresh, Back and Forward, Clear History, kept across restarts.
#include "history/ui/history_box.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QToolButton>

namespace {
class HistoryTest : public MainWindowTest
{
protected:
  HistoryBox* Box() const { return Find<HistoryBox>("HisColorBox"); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QToolButton* Button(const char* name) const { return Find<QToolButton>(name); }
  /// Distinct colors 1, 2, 3, ... (red channel only; none of them is the default color).
  static ColorRef Nth(int n) { return MakeColorRef(n, 0, 0); }

  void WriteHistory(int count)
  {
    Store->OpenKey(QString(), true);
    Store->WriteBoolean(QStringLiteral("StayOnTop"), false);
    Store->WriteBoolean(QStringLiteral("ShowFavorites"), true);
    Store->WriteBoolean(QStringLiteral("ShowSelectColor"), true);
    Store->WriteText(QStringLiteral("Project"), QString());
    // The main color is the newest stored entry, so the start-up refresh only selects it.
    Store->WriteInteger(QStringLiteral("MainColor"), std::int32_t(MakeColorRef(0, 0, 7)));
    Store->WriteText(QStringLiteral("Theme"), QStringLiteral("Default"));
    Store->OpenKey(QStringLiteral("History"), true);
    for (int position = 0; position < count; ++position)
      Store->WriteInteger(QString::number(position),
                          std::int32_t(MakeColorRef(position % 256, position / 256, 7)));
    Store->CloseKey();
    ASSERT_TRUE(Store->Sync());
  }
};

TEST_F(HistoryTest, FirstStartHoldsTheDefaultColor)
{
  Open();
  ASSERT_EQ(Box()->count(), 1);
  EXPECT_EQ(Box()->itemText(0), "RGB 60:125:210");
  EXPECT_EQ(Box()->currentText(), "RGB 60:125:210");
  EXPECT_EQ(Box()->currentIndex(), 0);
}

TEST_F(HistoryTest, KeepsAtMost26EntriesNewestFirst)
{
  Open();
  for (int n = 1; n <= 30; ++n)
    Context->Session().SetMainColor(Nth(n));
  ASSERT_EQ(Box()->count(), 26);
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(30));
  EXPECT_EQ(Context->Session().History().At(25).Color, Nth(5));
  EXPECT_EQ(Box()->count(), 26);
  EXPECT_EQ(Box()->itemText(25), "RGB 5:0:0");

  // A color already present is selected where it is.
  Context->Session().SetMainColor(Nth(10));
  EXPECT_EQ(Box()->count(), 26);
  EXPECT_EQ(Box()->currentIndex(), 20);
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(30));
}

TEST_F(HistoryTest, PickingAnEntryMakesItTheMainColor)
{
  Open();
  for (int n = 1; n <= 6; ++n)
    Context->Session().SetMainColor(Nth(n));
  Box()->setCurrentIndex(3);
  EXPECT_EQ(Main(), Nth(3));
  EXPECT_TRUE(Button("tbNext")->isEnabled());
  EXPECT_TRUE(Button("tbBack")->isEnabled());
  // A new color goes on top; the newer entries stay.
  Context->Session().SetMainColor(Nth(99));
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(99));
  EXPECT_EQ(Context->Session().History().At(1).Color, Nth(6));
  EXPECT_EQ(Context->Session().History().At(4).Color, Nth(3));
  EXPECT_EQ(Box()->count(), 8);
}

TEST_F(HistoryTest, BackAndForwardStopAtBothEnds)
{
  Open(); // entry: default
  Context->Session().SetMainColor(Nth(1));
  Context->Session().SetMainColor(Nth(2)); // [2, 1, default]
  EXPECT_FALSE(Button("tbNext")->isEnabled());
  EXPECT_TRUE(Button("tbBack")->isEnabled());

  QTest::mouseClick(Button("tbBack"), Qt::LeftButton);
  EXPECT_EQ(Main(), Nth(1));
  QTest::mouseClick(Button("tbBack"), Qt::LeftButton);
  EXPECT_EQ(Main(), 0xD27D3Cu);
  EXPECT_EQ(Box()->currentIndex(), 2);
  EXPECT_FALSE(Button("tbBack")->isEnabled());
  EXPECT_TRUE(Button("tbNext")->isEnabled());

  // The Edit menu's Back is never disabled: past the oldest entry the box has no selection.
  Action("mnBack")->trigger();
  EXPECT_EQ(Box()->currentIndex(), -1);
  EXPECT_EQ(Main(), 0xD27D3Cu);
  EXPECT_TRUE(Button("tbNext")->isEnabled());
  EXPECT_TRUE(Button("tbBack")->isEnabled());
  // Back from no selection selects the newest entry.
  Action("mnBack")->trigger();
  EXPECT_EQ(Box()->currentIndex(), 0);
  EXPECT_EQ(Main(), Nth(2));

  // Forward at the newest entry leaves no selection; from no selection it stays so.
  Action("mnForward")->trigger();
  EXPECT_EQ(Box()->currentIndex(), -1);
  EXPECT_EQ(Main(), Nth(2));
  Action("mnForward")->trigger();
  EXPECT_EQ(Box()->currentIndex(), -1);

  Box()->setCurrentIndex(2);
  QTest::mouseClick(Button("tbNext"), Qt::LeftButton);
  EXPECT_EQ(Main(), Nth(1));
  EXPECT_EQ(Box()->count(), 3);
}

TEST_F(HistoryTest, ClearHistoryLeavesOneEntryAfterTheNextChange)
{
  Open();
  Context->Session().SetMainColor(Nth(1));
  Context->Session().SetMainColor(Nth(2));
  const bool backEnabled = Button("tbBack")->isEnabled();
  Action("mnClearHistory")->trigger();
  EXPECT_EQ(Box()->count(), 0);
  EXPECT_EQ(Box()->count(), 0);
  EXPECT_EQ(Main(), Nth(2));
  EXPECT_EQ(Button("tbBack")->isEnabled(), backEnabled);
  Context->Session().SetMainColor(Nth(3));
  ASSERT_EQ(Box()->count(), 1);
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(3));
}

TEST_F(HistoryTest, SurvivesARestart)
{
  Open();
  for (int n = 1; n <= 4; ++n)
    Context->Session().SetMainColor(Nth(n));
  Box()->setCurrentIndex(2); // main color Nth(2)
  Window->ExitApplication();
  Restart();
  ASSERT_EQ(Box()->count(), 5);
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(4));
  EXPECT_EQ(Context->Session().History().At(3).Color, Nth(1));
  EXPECT_EQ(Box()->itemText(4), "RGB 60:125:210");
  EXPECT_EQ(Main(), Nth(2));
  EXPECT_EQ(Box()->currentIndex(), 2);
}

TEST_F(HistoryTest, FortyStoredEntriesAreAllLoadedAndKept)
{
  WriteHistory(40);
  Open();
  ASSERT_EQ(Box()->count(), 40);
  EXPECT_EQ(Box()->currentIndex(), 0);
  EXPECT_EQ(Context->Session().History().At(39).Color, MakeColorRef(39, 0, 7));
  // Above the limit an insertion drops only the last entry.
  Context->Session().SetMainColor(Nth(200));
  EXPECT_EQ(Box()->count(), 40);
  EXPECT_EQ(Context->Session().History().At(0).Color, Nth(200));
  EXPECT_EQ(Context->Session().History().At(39).Color, MakeColorRef(38, 0, 7));
}

TEST_F(HistoryTest, LoadsAtMost256StoredEntries)
{
  WriteHistory(300);
  Open();
  ASSERT_EQ(Box()->count(), 256); // the names 0..255
  EXPECT_EQ(Context->Session().History().At(255).Color, MakeColorRef(255, 0, 7));
}
} // namespace
