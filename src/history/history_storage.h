#pragma once

class HistoryList;
class RegistryStore;

/// The History subkey: one integer value per entry, named by its position in decimal ("0" is the
/// newest) and holding the entry's ColorRef. Nothing else is written there.

/// Empties list, then appends the values "0", "1", ... of the History key while they exist, at most
/// the 256 names "0".."255" (a key holding more loads those 256 and stops), and selects position 0.
/// Returns false when a value is not an integer: the entries read before it stay and nothing is
/// selected (the start-up then treats the settings read as failed). A missing History key loads
/// nothing and succeeds. The store's current key is the same afterwards.
bool LoadHistory(RegistryStore& store, HistoryList& list);

/// Deletes the History key and writes list's entries as "0".."n-1", then syncs the store. Returns
/// false when the store reports an error (the caller ignores it; the old content may then be lost).
/// The store's current key is the same afterwards.
bool SaveHistory(RegistryStore& store, const HistoryList& list);
