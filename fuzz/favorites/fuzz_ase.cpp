// Any bytes as an Adobe swatch file: reading must end cleanly with the entries or with a message; what it
// read must write a file that reads back to the same colors and groups in the same order, and a file this
// program wrote must read back to exactly its entries, names included.
#include "favorites/ase_file.h"

#include <cstddef>
#include <cstdint>

namespace {

/// Writes entries and reads them again; traps when the file does not read or leaves entries out. (A
/// written entry takes at most about twice the bytes it was read from, a group's start and end a few
/// dozen, and the fuzzer's inputs stay below a quarter of the largest palette, so nothing may be left
/// out for size.)
PaletteReadResult WriteAndRead(const std::vector<PaletteEntry>& entries)
{
  PaletteExportCuts cuts;
  const QByteArray written = WriteAseFile(entries, &cuts);
  if (written.size() > MaxPaletteFileBytes || cuts.LeftOut != 0)
    __builtin_trap();
  PaletteReadResult again = ReadAseFile(written);
  if (!again.Ok() || again.Entries.size() != entries.size())
    __builtin_trap();
  return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (bytes.size() > MaxPaletteFileBytes / 4)
    return 0;
  const PaletteReadResult result = ReadAseFile(bytes);
  if (!result.Ok()) {
    if (result.ErrorLine != 0 || result.Error.isEmpty() || !result.Entries.empty())
      __builtin_trap();
    return 0;
  }
  if (result.Entries.size() > std::size_t(MaxPaletteEntries))
    __builtin_trap();
  for (const PaletteEntry& entry : result.Entries)
    if ((entry.Color & 0xFF000000u) != 0 || entry.Name.contains(QChar(0)) || entry.Group.contains(QChar(0)))
      __builtin_trap();

  // Names may be cut on the way out; colors never change, and an entry stays in a group or outside one.
  const PaletteReadResult again = WriteAndRead(result.Entries);
  for (std::size_t index = 0; index < again.Entries.size(); ++index) {
    const PaletteEntry& before = result.Entries[index];
    const PaletteEntry& after = again.Entries[index];
    if (after.Color != before.Color || after.Group.isEmpty() != before.Group.isEmpty())
      __builtin_trap();
  }
  // What came out of a written file goes out and comes back unchanged.
  if (WriteAndRead(again.Entries).Entries != again.Entries)
    __builtin_trap();
  return 0;
}
