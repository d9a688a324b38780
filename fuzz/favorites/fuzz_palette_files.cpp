// Any bytes as a palette file of each kind: reading must end cleanly with the entries or with a message
// and a line; what it read must write a palette that reads back to the same colors in the same order,
// and a palette this program wrote must read back to exactly its entries, names included.
#include "favorites/palette_files.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

/// Writes entries as format and reads them again; traps when the file does not read or leaves entries
/// out. (A written line is at most about ten times the bytes it was read from, and the fuzzer's inputs
/// are far below a tenth of the largest palette, so nothing may be left out for size.)
PaletteReadResult WriteAndRead(PaletteFormat format, const std::vector<PaletteEntry>& entries)
{
  PaletteExportCuts cuts;
  const QByteArray written = WritePalette(format, QStringLiteral("Fuzz"), entries, &cuts);
  if (written.size() > MaxPaletteFileBytes || cuts.LeftOut != 0)
    __builtin_trap();
  PaletteReadResult again = ReadPalette(format, written);
  if (!again.Ok() || again.Entries.size() != entries.size())
    __builtin_trap();
  return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
    return 0;
  constexpr std::array formats{PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList};
  // The first byte picks the kind of file, the rest is its content.
  const PaletteFormat format = formats[data[0] % formats.size()];
  const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (bytes.size() > MaxPaletteFileBytes / 16)
    return 0;
  const PaletteReadResult result = ReadPalette(format, bytes);
  if (!result.Ok()) {
    if (result.ErrorLine < 0 || result.Error.isEmpty() || !result.Entries.empty())
      __builtin_trap();
    return 0;
  }
  if (result.Entries.size() > std::size_t(MaxPaletteEntries))
    __builtin_trap();
  for (const PaletteEntry& entry : result.Entries)
    if ((entry.Color & 0xFF000000u) != 0)
      __builtin_trap();

  // Names may change on the way out (a line break becomes a space, "*/" cannot stay in a CSS comment),
  // colors never.
  const PaletteReadResult again = WriteAndRead(format, result.Entries);
  for (std::size_t index = 0; index < again.Entries.size(); ++index)
    if (again.Entries[index].Color != result.Entries[index].Color)
      __builtin_trap();
  // What came out of a written file goes out and comes back unchanged.
  if (WriteAndRead(format, again.Entries).Entries != again.Entries)
    __builtin_trap();
  return 0;
}
