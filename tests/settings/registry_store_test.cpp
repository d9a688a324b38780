#include "settings/registry_store.h"
#include "support/settings_file_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegistryStoreTest : public SettingsFileTest
{
};

TEST_F(RegistryStoreTest, KeysExistOnlyWithContent)
{
  RegistryStore store(SettingsPath());
  EXPECT_FALSE(store.KeyExists(QString()));
  EXPECT_FALSE(store.OpenKey(QString(), false));
  EXPECT_TRUE(store.OpenKey(QStringLiteral("Template"), true));
  EXPECT_FALSE(store.KeyExists(QStringLiteral("Template"))); // opened, nothing written yet
  store.WriteInteger(QStringLiteral("THeader"), 7);
  EXPECT_TRUE(store.KeyExists(QStringLiteral("Template")));
  EXPECT_TRUE(store.KeyExists(QString())); // the main key holds a subkey now
  EXPECT_TRUE(store.KeyExists(QStringLiteral("\\Software\\Tovu\\Tintwork\\Template")));
  EXPECT_FALSE(store.KeyExists(QStringLiteral("History")));
  EXPECT_FALSE(store.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(store.CurrentKey().toStdString(), "Template"); // a failed open keeps the current key
  store.CloseKey();
  EXPECT_FALSE(store.ValueExists(QStringLiteral("THeader"))); // it lives in Template, not the main key
}

TEST_F(RegistryStoreTest, ValuesRoundTripThroughTheFile)
{
  {
    RegistryStore store(SettingsPath());
    store.WriteBoolean(QStringLiteral("StayOnTop"), true);
    store.WriteBoolean(QStringLiteral("ShowFavorites"), false);
    store.WriteInteger(QStringLiteral("MainColor"), 0xD27D3C);
    store.WriteInteger(QStringLiteral("Negative"), -2147483647 - 1);
    store.WriteText(QStringLiteral("Theme"), QStringLiteral("Dream"));
    store.WriteText(QStringLiteral("Project"), QStringLiteral("C:\\Work\\a, b; \"c\" @x\n=é€"));
    store.WriteText(QStringLiteral("Digits"), QStringLiteral("123"));
    store.WriteText(QStringLiteral("Empty"), QString());
    ASSERT_TRUE(store.Close());
  }
  RegistryStore store(SettingsPath());
  EXPECT_EQ(store.ReadBoolean(QStringLiteral("StayOnTop")), true);
  EXPECT_EQ(store.ReadBoolean(QStringLiteral("ShowFavorites")), false);
  EXPECT_EQ(store.ReadInteger(QStringLiteral("StayOnTop")), 1); // booleans are the integers 0 and 1
  EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), 0xD27D3C);
  EXPECT_EQ(store.ReadInteger(QStringLiteral("Negative")), -2147483647 - 1);
  EXPECT_EQ(store.ReadText(QStringLiteral("Theme")), QStringLiteral("Dream"));
  EXPECT_EQ(store.ReadText(QStringLiteral("Project")), QStringLiteral("C:\\Work\\a, b; \"c\" @x\n=é€"));
  EXPECT_EQ(store.ReadText(QStringLiteral("Digits")), QStringLiteral("123"));
  EXPECT_EQ(store.ReadText(QStringLiteral("Empty")), QString());
  EXPECT_TRUE(store.ValueExists(QStringLiteral("Empty")));
}

TEST_F(RegistryStoreTest, IntegersFromHandWrittenText)
{
  struct Case
  {
    const char* Line;
    std::optional<std::int32_t> Expected;
  };
  const Case cases[] = {
      {"V=0", 0},
      {"V=13794620", 13794620},
      {"V=-5", -5},
      {"V=2147483647", 2147483647},
      {"V=-2147483648", -2147483647 - 1},
      {"V=4294967295", -1}, // a DWORD keeps its bits
      {"V=2147483648", -2147483647 - 1},
      {"V=4294967296", std::nullopt}, // more than 32 bits
      {"V=-2147483649", std::nullopt},
      {"V=99999999999999999999999", std::nullopt},
      {"V=12abc", std::nullopt},
      {"V=1.5", std::nullopt},
      {"V=", std::nullopt},
      {"V=+5", std::nullopt},
      {"V=0x10", std::nullopt},
      {"V=1e3", std::nullopt},
      {"V=-", std::nullopt},
      {"V=\"12\"", 12},        // quotes only delimit the text
      {"V=1,2", std::nullopt}, // a list
      {"V=true", std::nullopt},
      {"V=@Invalid()", std::nullopt},
      {"V=@ByteArray(5)", std::nullopt},
      {"W=5", std::nullopt}, // missing
  };
  for (const Case& c : cases) {
    WriteSettingsFile(QByteArray("[General]\n") + c.Line + '\n');
    RegistryStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("V")), c.Expected) << c.Line;
    EXPECT_EQ(store.ReadBoolean(QStringLiteral("V")).has_value(), c.Expected.has_value()) << c.Line;
  }
}

TEST_F(RegistryStoreTest, TextReads)
{
  WriteSettingsFile(
      "[General]\nTheme=Monai\nList=a,b\nBytes=@ByteArray(xy)\nNumber=42\nNothing=@Invalid()\n");
  RegistryStore store(SettingsPath());
  EXPECT_EQ(store.ReadText(QStringLiteral("Theme")), QStringLiteral("Monai"));
  EXPECT_EQ(store.ReadText(QStringLiteral("Missing")), QString()); // missing reads as empty text
  EXPECT_EQ(store.ReadText(QStringLiteral("List")), std::nullopt);
  EXPECT_EQ(store.ReadText(QStringLiteral("Bytes")), std::nullopt);
  EXPECT_EQ(store.ReadText(QStringLiteral("Nothing")), std::nullopt);
  EXPECT_EQ(store.ReadText(QStringLiteral("Number")), QStringLiteral("42")); // INI keeps numbers as text
}

TEST_F(RegistryStoreTest, DeleteKeyRemovesTheSubkeyOnly)
{
  RegistryStore store(SettingsPath());
  store.WriteInteger(QStringLiteral("MainColor"), 1);
  store.OpenKey(QStringLiteral("History"), true);
  store.WriteInteger(QStringLiteral("0"), 2);
  store.CloseKey();
  store.DeleteKey(QStringLiteral("Template")); // missing: harmless
  store.DeleteKey(QStringLiteral("History"));
  EXPECT_FALSE(store.KeyExists(QStringLiteral("History")));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), 1);
  EXPECT_TRUE(store.Sync());
}

TEST_F(RegistryStoreTest, HugeKeyCountsAndGarbageDoNotBreakReads)
{
  QByteArray content = "[General]\nMainColor=77\n[History]\n";
  for (int index = 0; index < 20000; ++index) {
    content += QByteArray::number(index) + "=x" + QByteArray::number(index) + '\n';
  }
  content += "[Template]\n";
  QRandomGenerator random(12345);
  for (int index = 0; index < 4000; ++index) {
    content += char(random.bounded(256));
  }
  WriteSettingsFile(content);
  RegistryStore store(SettingsPath());
  EXPECT_TRUE(store.KeyExists(QStringLiteral("History")));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), 77);
  ASSERT_TRUE(store.OpenKey(QStringLiteral("History"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("19999")), std::nullopt);
  EXPECT_EQ(store.ReadText(QStringLiteral("19999")), QStringLiteral("x19999"));
}

TEST_F(RegistryStoreTest, BinaryGarbageFileReadsAsMissingOrFailed)
{
  QRandomGenerator random(777);
  for (int round = 0; round < 20; ++round) {
    QByteArray content;
    for (int index = 0; index < 2000; ++index) {
      content += char(random.bounded(256));
    }
    WriteSettingsFile(content);
    RegistryStore store(SettingsPath());
    store.KeyExists(QString());
    store.ReadInteger(QStringLiteral("MainColor"));
    store.ReadText(QStringLiteral("Theme"));
    store.OpenKey(QStringLiteral("History"), true);
    for (int index = 0; index < 30; ++index) {
      store.ReadInteger(QString::number(index));
    }
  }
  SUCCEED(); // reaching here without a crash or sanitizer report is the point
}

TEST_F(RegistryStoreTest, WriteFailureIsReported)
{
  WriteSettingsFile("a regular file");
  RegistryStore store(SettingsPath() + QStringLiteral("/below/a/file.ini"));
  store.WriteInteger(QStringLiteral("MainColor"), 1);
  EXPECT_FALSE(store.Sync());
  EXPECT_NE(store.Status(), QSettings::NoError);
}

TEST_F(RegistryStoreTest, TestFileRedirectsTheDefaultStore)
{
  RegistryStore::SetTestFile(SettingsPath());
  {
    RegistryStore store;
    EXPECT_EQ(store.Location(), SettingsPath());
    store.WriteInteger(QStringLiteral("MainColor"), 9);
    EXPECT_TRUE(store.Sync());
  }
  RegistryStore::SetTestFile(QString());
  RegistryStore store(SettingsPath());
  EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), 9);
}

TEST(RegistryStoreKeyPath, Normalization)
{
  EXPECT_EQ(RegistryStore::NormalizeKeyPath(QString()).toStdString(), "");
  EXPECT_EQ(RegistryStore::NormalizeKeyPath(QStringLiteral("\\Software\\Tovu\\Tintwork")).toStdString(), "");
  EXPECT_EQ(
      RegistryStore::NormalizeKeyPath(QStringLiteral("\\Software\\Tovu\\Tintwork\\History")).toStdString(),
      "History");
  EXPECT_EQ(RegistryStore::NormalizeKeyPath(QStringLiteral("/History/")).toStdString(), "History");
  EXPECT_EQ(RegistryStore::NormalizeKeyPath(QStringLiteral("Template")).toStdString(), "Template");
}

} // namespace
