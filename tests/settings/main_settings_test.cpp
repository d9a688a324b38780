/*
 * Round-trips MainSettings through a RegistryStore over a fresh INI file in a temporary folder. An
 * empty file reports no key and gives MainSettings{}, written values read back equal, and one
 * value that will not parse falls back to its own default while the rest still read.
 */
#include "settings/main_settings.h"
#include "settings/registry_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MainSettingsTest : public ::testing::Test
{
protected:
  QTemporaryDir Folder;
  // Declared after Folder so the folder exists before the store's path is taken from it.
  RegistryStore Store{Folder.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(MainSettingsTest, FirstStartFindsNoKeyAndGivesTheDefaults)
{
  const MainSettingsRead read = ReadMainSettings(Store);
  EXPECT_FALSE(read.KeyFound);
  EXPECT_EQ(read.Values, MainSettings{});
}

TEST_F(MainSettingsTest, WrittenValuesReadBack)
{
  MainSettings values;
  values.StayOnTop = true;
  values.ShowFavorites = false;
  values.Project = QStringLiteral("/tmp/é project.tvpj");
  values.MainColor = 0xFFFFFF;
  values.Theme = QStringLiteral("Monai");
  ASSERT_TRUE(WriteMainSettings(Store, values));
  const MainSettingsRead read = ReadMainSettings(Store);
  EXPECT_TRUE(read.KeyFound);
  EXPECT_EQ(read.Values, values);
}

// A value that cannot be read takes its own default; all the others are still read.
TEST_F(MainSettingsTest, EachBadValueFallsBackAlone)
{
  MainSettings stored;
  stored.StayOnTop = true;
  stored.ShowFavorites = false;
  stored.ShowSelectColor = false;
  stored.MainColor = 0x102030;
  stored.Theme = QStringLiteral("Dream");
  const char* names[] = {"StayOnTop", "ShowFavorites", "ShowSelectColor", "MainColor"};
  for (const char* name : names) {
    // Rewritten each round, so only one value is spoilt at a time.
    ASSERT_TRUE(WriteMainSettings(Store, stored));
    // Reopens the main key, where WriteMainSettings keeps these values, to overwrite one with text
    // that is neither a boolean nor an integer.
    Store.OpenKey(QString(), false);
    Store.WriteText(QLatin1String(name), QStringLiteral("spoilt"));
    Store.CloseKey();
    MainSettings expected = stored;
    const QString spoilt = QLatin1String(name);
    // Defaults traced from these branches: StayOnTop false, ShowFavorites and ShowSelectColor
    // true, MainColor DefaultMainColor.
    if (spoilt == QLatin1String("StayOnTop"))
      expected.StayOnTop = false;
    else if (spoilt == QLatin1String("ShowFavorites"))
      expected.ShowFavorites = true;
    else if (spoilt == QLatin1String("ShowSelectColor"))
      expected.ShowSelectColor = true;
    else
      expected.MainColor = MainSettings::DefaultMainColor;
    EXPECT_EQ(ReadMainSettings(Store).Values, expected) << name;
  }
}

} // namespace
