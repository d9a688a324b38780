#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

/// The per-user settings store: the key "\Software\Tovu\Tintwork" with its subkeys "History" and
/// "Template", held in QSettings (the registry on Windows, ~/.config/Tovu/Tintwork.conf on Linux).
/// Only that one place is read: QSettings' fallbacks (the organisation-wide and system-wide files or
/// keys) are off, so nothing the user did not write is taken for a setting.
///
/// Key paths are relative to the main key: "" is the main key, "History" and "Template" its subkeys.
/// A full path ("\Software\Tovu\Tintwork\History") is accepted too; backslashes and slashes both
/// separate levels. Subkeys map to QSettings groups.
///
/// Like the registry, values are read and written in the current key: OpenKey selects it (the main key
/// is current after construction and after CloseKey). A key "exists" when its group holds at least one
/// value or subgroup: QSettings keeps no empty groups, so a key opened with create = true but never
/// written does not exist afterwards.
///
/// Reads never throw and never trust the content: a wrong type or garbage text is a failed read.
/// Writes are buffered by QSettings and reach the disk at Sync (or when the store is destroyed); Sync
/// reports whether that worked.
class RegistryStore
{
public:
  /// The user's real store (organisation "Tovu", application "Tintwork", native format), unless
  /// a test file is set with SetTestFile or the environment variable PIGMENTRA_SETTINGS_FILE names an
  /// INI file: then that file is used instead, so tests never touch the user's settings.
  RegistryStore();
  /// An INI file at an explicit path (tests, and anyone who wants a portable store).
  explicit RegistryStore(const QString& iniFilePath);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  /// Makes every default-constructed store in this process use the INI file at path ("" undoes it).
  static void SetTestFile(const QString& iniFilePath);

  /// True when the key holds at least one value or subkey.
  bool KeyExists(const QString& keyPath) const;
  /// Makes keyPath the current key. Without create, fails (and keeps the current key) when the key does
  /// not exist. With create it always succeeds; the key comes into being with its first value.
  bool OpenKey(const QString& keyPath, bool create);
  /// Makes the main key current again.
  void CloseKey();
  /// The current key's path relative to the main key ("" for the main key).
  QString CurrentKey() const { return CurrentGroup; }

  bool ValueExists(const QString& name) const;
  /// A whole 32-bit integer. Accepts integer types and, where the store is an INI file (which keeps every
  /// value as text), decimal text of -2147483648..4294967295 (values above 2147483647 wrap to negative,
  /// so a ColorRef or DWORD written elsewhere survives). Missing, empty, "12abc", "1.5", " 7", lists and
  /// every other type fail, and so does any text in the Windows registry (a REG_SZ is not a REG_DWORD).
  std::optional<std::int32_t> ReadInteger(const QString& name) const;
  /// An integer read as by ReadInteger: non-zero is true.
  std::optional<bool> ReadBoolean(const QString& name) const;
  /// Text; a missing value reads as empty text. A value that is not text (a list, a number type
  /// in the native format, binary data) fails.
  std::optional<QString> ReadText(const QString& name) const;

  void WriteInteger(const QString& name, std::int32_t value);
  /// Written as the integer 0 or 1.
  void WriteBoolean(const QString& name, bool value);
  void WriteText(const QString& name, const QString& value);
  /// Removes a key with all its values and subkeys; harmless when it does not exist. "" removes
  /// everything the store holds.
  void DeleteKey(const QString& keyPath);

  /// Writes pending changes and reports whether the store is intact (QSettings::NoError).
  bool Sync();
  /// CloseKey followed by Sync.
  bool Close();
  QSettings::Status Status() const;
  /// The file behind the store (or the registry path on Windows).
  QString Location() const;

  /// The key path in QSettings' group syntax: "" or "History" (exposed for tests).
  static QString NormalizeKeyPath(const QString& keyPath);
  /// True when a store of this format keeps integers as text, so text is parsed by ReadInteger: the INI
  /// format (and the native format where that is an INI file). False for the Windows registry and other
  /// formats that keep each value's kind.
  static bool TextHoldsIntegers(QSettings::Format format);

private:
  QString ValueKey(const QString& name) const;

  std::unique_ptr<QSettings> Settings;
  bool IntegersMayBeText = true;
  QString CurrentGroup;
};
