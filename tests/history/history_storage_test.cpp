#include "history/history_list.h"
#include "history/history_storage.h"
#include "settings/registry_store.h"
#include "support/settings_file_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HistoryStorageTest : public SettingsFileTest
{
};

TEST_F(HistoryStorageTest, SaveAndLoadKeepOrderAndColors)
{
  HistoryList saved;
  for (ColorRef color : {ColorRef(0x0000FF), ColorRef(0xD27D3C), ColorRef(0xFFFFFF), ColorRef(0)}) {
    saved.AddToHistory(color);
  }
  {
    RegistryStore store(SettingsPath());
    store.WriteInteger(QStringLiteral("MainColor"), 5);
    EXPECT_TRUE(SaveHistory(store, saved));
    EXPECT_EQ(store.CurrentKey(), QString());
  }
  RegistryStore store(SettingsPath());
  HistoryList loaded;
  loaded.AddToHistory(0x123456); // whatever was there before is replaced
  ASSERT_TRUE(LoadHistory(store, loaded));
  EXPECT_EQ(loaded.Entries(), saved.Entries());
  EXPECT_EQ(loaded.SelectedPosition(), 0);
  // The value "0" holds the newest entry.
  ASSERT_TRUE(store.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("0")), 0);
  EXPECT_EQ(store.ReadInteger(QStringLiteral("3")), 0x0000FF);
  EXPECT_FALSE(store.ValueExists(QStringLiteral("4")));
}

TEST_F(HistoryStorageTest, SaveReplacesAnOlderLongerHistory)
{
  WriteSettingsFile("[History]\n0=1\n1=2\n2=3\n3=4\nstray=text\n");
  HistoryList list;
  list.AddToHistory(0xABCDEF);
  RegistryStore store(SettingsPath());
  ASSERT_TRUE(SaveHistory(store, list));
  ASSERT_TRUE(store.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("0")), 0xABCDEF);
  EXPECT_FALSE(store.ValueExists(QStringLiteral("1")));
  EXPECT_FALSE(store.ValueExists(QStringLiteral("stray")));
}

TEST_F(HistoryStorageTest, FortyHandWrittenValuesLoadForty)
{
  QByteArray content = "[History]\n";
  for (int index = 0; index < 40; ++index) {
    content += QByteArray::number(index) + '=' + QByteArray::number(index * 1000) + '\n';
  }
  WriteSettingsFile(content);
  RegistryStore store(SettingsPath());
  HistoryList list;
  ASSERT_TRUE(LoadHistory(store, list));
  ASSERT_EQ(list.Count(), 40);
  EXPECT_EQ(list.At(39).Color, ColorRef(39000));
  list.AddToHistory(0xFFFFFF);
  EXPECT_EQ(list.Count(), 40);
}

TEST_F(HistoryStorageTest, AllOf256NamesAndMoreLoadsExactly256)
{
  QByteArray content = "[History]\n";
  for (int index = 0; index < 300; ++index) {
    content += QByteArray::number(index) + '=' + QByteArray::number(index) + '\n';
  }
  WriteSettingsFile(content);
  RegistryStore store(SettingsPath());
  HistoryList list;
  ASSERT_TRUE(LoadHistory(store, list));
  ASSERT_EQ(list.Count(), 256);
  EXPECT_EQ(list.At(255).Color, ColorRef(255));
}

TEST_F(HistoryStorageTest, GapEndsTheList)
{
  WriteSettingsFile("[History]\n0=10\n1=11\n3=13\n");
  RegistryStore store(SettingsPath());
  HistoryList list;
  ASSERT_TRUE(LoadHistory(store, list));
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(HistoryStorageTest, NonIntegerValueFailsAndKeepsWhatWasRead)
{
  struct Case
  {
    const char* Content;
    int Loaded;
  };
  const Case cases[] = {
      {"[History]\n0=10\n1=12abc\n2=13\n", 1},
      {"[History]\n0=1.5\n", 0},
      {"[History]\n0=10\n1=11\n2=\n", 2},
      {"[History]\n0=10\n1=\"1, 2\"\n", 1}, // quoted: text, still not an integer
      {"[History]\n0=1,2\n", 0},            // a list
      {"[History]\n0=@ByteArray(12)\n", 0},
      {"[History]\n0=99999999999\n", 0},
  };
  for (const Case& c : cases) {
    WriteSettingsFile(c.Content);
    RegistryStore store(SettingsPath());
    HistoryList list;
    EXPECT_FALSE(LoadHistory(store, list)) << c.Content;
    EXPECT_EQ(list.Count(), c.Loaded) << c.Content;
  }
}

TEST_F(HistoryStorageTest, DwordColorsAndStrayTopBytesLoad)
{
  // A ColorRef written as an unsigned DWORD elsewhere; the top byte is not a color and is dropped.
  WriteSettingsFile("[History]\n0=4294967295\n1=-1\n2=13794620\n");
  RegistryStore store(SettingsPath());
  HistoryList list;
  ASSERT_TRUE(LoadHistory(store, list));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.At(0).Color, 0xFFFFFFu);
  EXPECT_EQ(list.At(1).Color, 0xFFFFFFu);
  EXPECT_EQ(list.At(2).Color, 0xD27D3Cu);
  EXPECT_EQ(list.At(2).Caption.toStdString(), "RGB 60:125:210");
}

TEST_F(HistoryStorageTest, MissingKeyLoadsNothing)
{
  WriteSettingsFile("[General]\nMainColor=5\n");
  RegistryStore store(SettingsPath());
  HistoryList list;
  EXPECT_TRUE(LoadHistory(store, list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedPosition(), -1);
}

TEST_F(HistoryStorageTest, SaveToAnUnwritablePlaceReportsFailure)
{
  // The settings file would have to live below a regular file: writing cannot work.
  WriteSettingsFile("not a folder");
  RegistryStore store(SettingsPath() + QStringLiteral("/inner.ini"));
  HistoryList list;
  list.AddToHistory(1);
  EXPECT_FALSE(SaveHistory(store, list));
}

} // namespace
