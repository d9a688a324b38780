#include "history/history_storage.h"

#include "history/history_list.h"
#include "settings/registry_store.h"

namespace {

const QString& HistoryKey()
{
  static const QString key = QStringLiteral("History");
  return key;
}

// The original counter was 8 bits wide; a key holding all 256 names would make it wrap and read for
// ever, so reading stops after name 255.
constexpr int kMaxNames = 256;

// Puts the store's current key back however the function is left.
class CurrentKeyGuard
{
public:
  explicit CurrentKeyGuard(RegistryStore& store) : Store(store), Saved(store.CurrentKey()) {}
  ~CurrentKeyGuard()
  {
    if (Saved.isEmpty()) {
      Store.CloseKey();
    } else {
      Store.OpenKey(Saved, true);
    }
  }
  CurrentKeyGuard(const CurrentKeyGuard&) = delete;
  CurrentKeyGuard& operator=(const CurrentKeyGuard&) = delete;

private:
  RegistryStore& Store;
  QString Saved;
};

} // namespace

bool LoadHistory(RegistryStore& store, HistoryList& list)
{
  list.Clear();
  const CurrentKeyGuard guard(store);
  store.OpenKey(HistoryKey(), true);
  for (int index = 0; index < kMaxNames; ++index) {
    const QString name = QString::number(index);
    if (!store.ValueExists(name)) {
      break;
    }
    const std::optional<std::int32_t> value = store.ReadInteger(name);
    if (!value) {
      return false;
    }
    list.Append(static_cast<ColorRef>(static_cast<std::uint32_t>(*value)));
  }
  list.SelectPosition(0);
  return true;
}

bool SaveHistory(RegistryStore& store, const HistoryList& list)
{
  const CurrentKeyGuard guard(store);
  store.DeleteKey(HistoryKey());
  store.OpenKey(HistoryKey(), true);
  for (int position = 0; position < list.Count(); ++position) {
    store.WriteInteger(QString::number(position), static_cast<std::int32_t>(list.At(position).Color));
  }
  store.CloseKey();
  return store.Sync();
}
