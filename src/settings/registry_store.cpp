#include "settings/registry_store.h"

#include <QStringList>
#include <limits>

namespace {

QString& TestFile()
{
  static QString path;
  return path;
}

// Without this, QSettings also reads the organisation-wide file (~/.config/Tovu.conf) and the
// system-wide folders, so a value the user never wrote (another program's, or one an administrator
// planted) would be taken for the user's own. The store is the current user's key and nothing else.
std::unique_ptr<QSettings> OnlyThisFile(std::unique_ptr<QSettings> settings)
{
  settings->setFallbacksEnabled(false);
  return settings;
}

std::unique_ptr<QSettings> OpenDefaultSettings()
{
  QString path = TestFile();
  if (path.isEmpty()) {
    path = qEnvironmentVariable("PIGMENTRA_SETTINGS_FILE");
  }
  if (!path.isEmpty()) {
    return OnlyThisFile(std::make_unique<QSettings>(path, QSettings::IniFormat));
  }
  return OnlyThisFile(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                  QStringLiteral("Tovu"), QStringLiteral("Tintwork")));
}

// The prefix callers may write in front of a key path, as the registry names it.
const QString& MainKeyPrefix()
{
  static const QString prefix = QStringLiteral("Software/Tovu/Tintwork");
  return prefix;
}

std::optional<std::int32_t> IntegerFromWide(long long value, bool isUnsigned,
                                            unsigned long long unsignedValue)
{
  if (isUnsigned) {
    if (unsignedValue > std::numeric_limits<std::uint32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(unsignedValue));
  }
  // 2147483648..4294967295 are DWORDs (ColorRefs with a top byte, for one): keep their bits.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFFLL));
}

// Strict decimal: an optional minus and 1..10 digits, nothing else (no blanks, no plus, no hex).
std::optional<std::int32_t> ParseInteger(const QString& text)
{
  qsizetype position = 0;
  const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
  if (negative) {
    position = 1;
  }
  const qsizetype digits = text.size() - position;
  if (digits < 1 || digits > 10) {
    return std::nullopt;
  }
  long long value = 0;
  for (; position < text.size(); ++position) {
    const char16_t character = text.at(position).unicode();
    if (character < u'0' || character > u'9') {
      return std::nullopt;
    }
    value = value * 10 + (character - u'0');
  }
  if (negative) {
    value = -value;
  }
  return IntegerFromWide(value, false, 0);
}

} // namespace

RegistryStore::RegistryStore()
    : Settings(OpenDefaultSettings()), IntegersMayBeText(TextHoldsIntegers(Settings->format()))
{
}

RegistryStore::RegistryStore(const QString& iniFilePath)
    : Settings(OnlyThisFile(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))),
      IntegersMayBeText(true)
{
}

bool RegistryStore::TextHoldsIntegers(QSettings::Format format)
{
  if (format == QSettings::IniFormat) {
    return true;
  }
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  // The registry and property lists keep a value's kind: a REG_SZ "42" is text, not a REG_DWORD.
  return false;
#else
  return format == QSettings::NativeFormat; // an INI file here
#endif
}

RegistryStore::~RegistryStore() = default;

void RegistryStore::SetTestFile(const QString& iniFilePath)
{
  TestFile() = iniFilePath;
}

QString RegistryStore::NormalizeKeyPath(const QString& keyPath)
{
  QString path = keyPath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  path = parts.join(QLatin1Char('/'));
  if (path.compare(MainKeyPrefix(), Qt::CaseInsensitive) == 0) {
    return QString();
  }
  if (path.startsWith(MainKeyPrefix() + QLatin1Char('/'), Qt::CaseInsensitive)) {
    return path.mid(MainKeyPrefix().size() + 1);
  }
  return path;
}

bool RegistryStore::KeyExists(const QString& keyPath) const
{
  const QString group = NormalizeKeyPath(keyPath);
  if (group.isEmpty()) {
    return !Settings->allKeys().isEmpty();
  }
  Settings->beginGroup(group);
  const bool exists = !Settings->childKeys().isEmpty() || !Settings->childGroups().isEmpty();
  Settings->endGroup();
  return exists;
}

bool RegistryStore::OpenKey(const QString& keyPath, bool create)
{
  if (!create && !KeyExists(keyPath)) {
    return false;
  }
  CurrentGroup = NormalizeKeyPath(keyPath);
  return true;
}

void RegistryStore::CloseKey()
{
  CurrentGroup.clear();
}

QString RegistryStore::ValueKey(const QString& name) const
{
  return CurrentGroup.isEmpty() ? name : CurrentGroup + QLatin1Char('/') + name;
}

bool RegistryStore::ValueExists(const QString& name) const
{
  return !name.isEmpty() && Settings->contains(ValueKey(name));
}

std::optional<std::int32_t> RegistryStore::ReadInteger(const QString& name) const
{
  if (!ValueExists(name)) {
    return std::nullopt;
  }
  const QVariant value = Settings->value(ValueKey(name));
  switch (value.typeId()) {
  case QMetaType::QString:
    if (!IntegersMayBeText) {
      return std::nullopt;
    }
    return ParseInteger(value.toString());
  case QMetaType::Int:
  case QMetaType::Long:
  case QMetaType::LongLong:
  case QMetaType::Short:
    return IntegerFromWide(value.toLongLong(), false, 0);
  case QMetaType::UInt:
  case QMetaType::ULong:
  case QMetaType::ULongLong:
  case QMetaType::UShort:
    return IntegerFromWide(0, true, value.toULongLong());
  default:
    return std::nullopt;
  }
}

std::optional<bool> RegistryStore::ReadBoolean(const QString& name) const
{
  const std::optional<std::int32_t> value = ReadInteger(name);
  if (!value) {
    return std::nullopt;
  }
  return *value != 0;
}

std::optional<QString> RegistryStore::ReadText(const QString& name) const
{
  if (!ValueExists(name)) {
    return QString();
  }
  const QVariant value = Settings->value(ValueKey(name));
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  return value.toString();
}

void RegistryStore::WriteInteger(const QString& name, std::int32_t value)
{
  Settings->setValue(ValueKey(name), static_cast<int>(value));
}

void RegistryStore::WriteBoolean(const QString& name, bool value)
{
  WriteInteger(name, value ? 1 : 0);
}

void RegistryStore::WriteText(const QString& name, const QString& value)
{
  Settings->setValue(ValueKey(name), value);
}

void RegistryStore::DeleteKey(const QString& keyPath)
{
  const QString group = NormalizeKeyPath(keyPath);
  if (group.isEmpty()) {
    Settings->clear();
    return;
  }
  Settings->remove(group);
}

bool RegistryStore::Sync()
{
  Settings->sync();
  return Settings->status() == QSettings::NoError;
}

bool RegistryStore::Close()
{
  CloseKey();
  return Sync();
}

QSettings::Status RegistryStore::Status() const
{
  return Settings->status();
}

QString RegistryStore::Location() const
{
  return Settings->fileName();
}
