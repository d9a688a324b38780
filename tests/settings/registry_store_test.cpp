/*
 * Exercises RegistryStore, a key-and-value settings store over a QSettings file: keys that exist
 * only once they hold values, typed reads and writes that round-trip through the file, strict
 * integer parsing of hand-written text, tolerance of huge and random content, a default store that
 * reads only the user's own application file, and reporting of write failures. Most tests build a
 * store on SettingsPath() from SettingsFileTest, and WriteSettingsFile plants raw file content
 * before the store opens it. OpenKey switches the current key that later reads and writes address,
 * and CloseKey returns to the main key.
 */
#include "settings/registry_store.h"
#include "support/settings_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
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
  // With nothing written, even the main key does not exist, and opening without create fails.
  EXPECT_FALSE(store.OpenKey(QString(), false));
  // Opening with create succeeds but, as the next check shows, adds nothing to the file until a
  // value is written.
  EXPECT_TRUE(store.OpenKey(QStringLiteral("Template"), true));
  EXPECT_FALSE(store.KeyExists(QStringLiteral("Template"))); // opened, nothing written yet
  store.WriteInteger(QStringLiteral("THeader"), 7);
  EXPECT_TRUE(store.KeyExists(QStringLiteral("Template")));
  EXPECT_TRUE(store.KeyExists(QString())); // the main key holds a subkey now
  // The full registry-style path names the same key as Template, so the main key's path prefix is
  // dropped.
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
    // Written as -2147483647 - 1 because 2147483648 does not fit in int; the lowest 32-bit value
    // must survive.
    store.WriteInteger(QStringLiteral("Negative"), -2147483647 - 1);
    store.WriteText(QStringLiteral("Theme"), QStringLiteral("Dream"));
    // Backslashes, separators, quotes, an @, a newline and non-ASCII characters, all of which the
    // INI encoding must escape and restore.
    store.WriteText(QStringLiteral("Project"), QStringLiteral("C:\\Work\\a, b; \"c\" @x\n=é€"));
    store.WriteText(QStringLiteral("Digits"), QStringLiteral("123"));
    // Empty text is still a stored value, as ValueExists confirms after reopening.
    store.WriteText(QStringLiteral("Empty"), QString());
    ASSERT_TRUE(store.Close());
  }
  // A second store on the same path reads what the first closed, so every value below came back
  // from the file.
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
  // Only plain decimal digits with an optional minus parse; values from 2147483648 to 4294967295
  // keep their unsigned 32-bit bits, so 4294967295 reads -1 and 2147483648 reads -2147483648,
  // while anything past 32 bits, a plus sign, hex, exponents, lists and @-encoded values give
  // nullopt.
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
      {"V=\"12\"", 12}, // quotes only delimit the text
      {"V=\"-7\"", -7}, // an INI file keeps every integer as text
      {"V=\" 7\"", std::nullopt},
      {"V=\"0x1F\"", std::nullopt},
      {"V=1,2", std::nullopt}, // a list
      {"V=true", std::nullopt},
      {"V=@Invalid()", std::nullopt},
      {"V=@ByteArray(5)", std::nullopt},
      {"W=5", std::nullopt}, // missing
  };
  for (const Case& c : cases) {
    // A fresh store per case, so each reads only its own one-line file.
    WriteSettingsFile(QByteArray("[General]\n") + c.Line + '\n');
    RegistryStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("V")), c.Expected) << c.Line;
    // ReadBoolean succeeds exactly when ReadInteger does, since booleans are stored as integers.
    EXPECT_EQ(store.ReadBoolean(QStringLiteral("V")).has_value(), c.Expected.has_value()) << c.Line;
  }
}

TEST_F(RegistryStoreTest, TextReads)
{
  // @ByteArray(...) and @Invalid() are QSettings' INI encodings of bytes and of an invalid value,
  // and a,b reads as a list; none of these counts as text.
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
  // 20000 History entries, then 4000 random bytes after the Template header, so a huge group and
  // garbage share one file.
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
  // x19999 is not an integer, so the integer read fails while the text read finds the last of the
  // 20000 entries.
  EXPECT_EQ(store.ReadInteger(QStringLiteral("19999")), std::nullopt);
  EXPECT_EQ(store.ReadText(QStringLiteral("19999")), QStringLiteral("x19999"));
}

TEST_F(RegistryStoreTest, BinaryGarbageFileReadsAsMissingOrFailed)
{
  QRandomGenerator random(777);
  // Seeded, so each run meets the same 20 random files.
  for (int round = 0; round < 20; ++round) {
    // Every byte value, also "=", "[", "]", "%" and line breaks, so the parser meets broken keys, groups
    // and escapes; no run of random bytes spells one of the names read below.
    QByteArray content;
    for (int index = 0; index < 2000; ++index) {
      content += char(random.bounded(256));
    }
    WriteSettingsFile(content);
    RegistryStore store(SettingsPath());
    EXPECT_FALSE(store.KeyExists(QStringLiteral("History"))) << round;
    EXPECT_FALSE(store.OpenKey(QStringLiteral("History"), false)) << round;
    EXPECT_FALSE(store.ValueExists(QStringLiteral("MainColor"))) << round;
    EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), std::nullopt) << round;
    EXPECT_EQ(store.ReadBoolean(QStringLiteral("StayOnTop")), std::nullopt) << round;
    const std::optional<QString> theme = store.ReadText(QStringLiteral("Theme"));
    EXPECT_TRUE(!theme || theme->isEmpty()) << round;
    // Creating the key still succeeds on a garbage file, and the numbered values under it stay
    // absent.
    ASSERT_TRUE(store.OpenKey(QStringLiteral("History"), true));
    for (int index = 0; index < 30; ++index) {
      EXPECT_EQ(store.ReadInteger(QString::number(index)), std::nullopt) << round << " " << index;
    }
  }
}

TEST_F(RegistryStoreTest, GarbageAroundAValueKeepsEveryReadConsistent)
{
  // Whatever the parser makes of the garbage, a read never reports a value that does not exist, and
  // the value written properly before the garbage still reads.
  QRandomGenerator random(4242);
  // Seeded at 4242, so each of the 20 rounds is repeatable.
  for (int round = 0; round < 20; ++round) {
    QByteArray content = "[General]\nMainColor=13794620\n";
    for (int index = 0; index < 2000; ++index) {
      content += char(random.bounded(256));
    }
    WriteSettingsFile(content);
    RegistryStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), 13794620) << round;
    const QStringList names{QStringLiteral("Theme"), QStringLiteral("StayOnTop"), QStringLiteral("0")};
    for (const QString& name : names) {
      // Only names the garbage did not happen to create are checked: a missing one reads as no
      // integer and as empty text.
      if (!store.ValueExists(name)) {
        EXPECT_EQ(store.ReadInteger(name), std::nullopt) << round;
        EXPECT_EQ(store.ReadText(name), QString()) << round;
      }
    }
  }
}

// The store reads the current user's own file and nothing else: not the organisation-wide file beside
// it, not the system-wide folders.
TEST_F(RegistryStoreTest, FallbackFilesAreNotRead)
{
  // Saved, unset for this test and restored at the end if it was set.
  const QByteArray environmentFile = qgetenv("PIGMENTRA_SETTINGS_FILE");
  qunsetenv("PIGMENTRA_SETTINGS_FILE");
  RegistryStore::SetTestFile(QString());
  const QString userFolder = Folder.filePath(QStringLiteral("user"));
  const QString systemFolder = Folder.filePath(QStringLiteral("system"));
  // Both scopes of both formats point into the temporary folder, so the files planted below sit
  // where QSettings looks for each scope.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, userFolder);
    QSettings::setPath(format, QSettings::SystemScope, systemFolder);
  }
  const auto write = [](const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  };
  // Of the four files only the last is the user's own application file; the organisation-wide one
  // and both system-scope files hold values the store must not see.
  write(userFolder + QStringLiteral("/Tovu.conf"), "[General]\nMainColor=5\nTheme=Planted\n");
  write(systemFolder + QStringLiteral("/Tovu/Tintwork.conf"), "[General]\nStayOnTop=1\n[History]\n0=3\n");
  write(systemFolder + QStringLiteral("/Tovu.conf"), "[General]\nProject=/tmp/planted.tvpj\n");
  write(userFolder + QStringLiteral("/Tovu/Tintwork.conf"), "[General]\nShowFavorites=0\n");

  {
    RegistryStore store;
    // Compared as canonical paths so that symbolic links in the temporary path do not matter.
    EXPECT_EQ(QFileInfo(store.Location()).canonicalFilePath(),
              QFileInfo(userFolder + QStringLiteral("/Tovu/Tintwork.conf")).canonicalFilePath());
    EXPECT_EQ(store.ReadBoolean(QStringLiteral("ShowFavorites")), false); // the user's own value
    EXPECT_FALSE(store.ValueExists(QStringLiteral("MainColor")));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("MainColor")), std::nullopt);
    EXPECT_EQ(store.ReadText(QStringLiteral("Theme")), QString());
    EXPECT_EQ(store.ReadBoolean(QStringLiteral("StayOnTop")), std::nullopt);
    EXPECT_EQ(store.ReadText(QStringLiteral("Project")), QString());
    EXPECT_FALSE(store.KeyExists(QStringLiteral("History")));
  }

  // Puts back the standard QSettings paths so later tests see the usual folders.
  const QString standardUserFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString standardSystemFolder = QLibraryInfo::path(QLibraryInfo::SettingsPath);
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, standardUserFolder);
    QSettings::setPath(format, QSettings::SystemScope, standardSystemFolder);
  }
  if (!environmentFile.isNull()) {
    qputenv("PIGMENTRA_SETTINGS_FILE", environmentFile);
  }
}

TEST(RegistryStoreFormat, OnlyIniFilesReadTextAsIntegers)
{
  // Only a format stored as INI text reads text digits as integers: INI itself and, where native
  // settings are INI files, the native format.
  EXPECT_TRUE(RegistryStore::TextHoldsIntegers(QSettings::IniFormat));
  EXPECT_FALSE(RegistryStore::TextHoldsIntegers(QSettings::InvalidFormat));
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  // A REG_SZ "42" in the registry is text: only a REG_DWORD reads as an integer there.
  EXPECT_FALSE(RegistryStore::TextHoldsIntegers(QSettings::NativeFormat));
#if defined(Q_OS_WIN)
  EXPECT_FALSE(RegistryStore::TextHoldsIntegers(QSettings::Registry32Format));
  EXPECT_FALSE(RegistryStore::TextHoldsIntegers(QSettings::Registry64Format));
#endif
#else
  EXPECT_TRUE(RegistryStore::TextHoldsIntegers(QSettings::NativeFormat)); // an INI file here
#endif
}

TEST_F(RegistryStoreTest, WriteFailureIsReported)
{
  // The settings path becomes a regular file, so a path below it cannot be created and the write
  // must fail at Sync.
  WriteSettingsFile("a regular file");
  RegistryStore store(SettingsPath() + QStringLiteral("/below/a/file.ini"));
  store.WriteInteger(QStringLiteral("MainColor"), 1);
  EXPECT_FALSE(store.Sync());
  // Status gives the QSettings error behind the failed Sync.
  EXPECT_NE(store.Status(), QSettings::NoError);
}

TEST_F(RegistryStoreTest, TestFileRedirectsTheDefaultStore)
{
  // SetTestFile sends a default-constructed store to the given path; it is cleared before the end
  // so later default stores are unaffected.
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

// Normalization drops the main key's full path prefix and leading and trailing separators, so the
// main key itself becomes empty text.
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
