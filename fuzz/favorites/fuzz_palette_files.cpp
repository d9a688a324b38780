// Any bytes as a palette file of each kind: reading must end cleanly with the entries or with a message
// and a line, and what it read must write a palette that reads back to the same colors in the same order.
#include "favorites/palette_files.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
    return 0;
  constexpr std::array formats{PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList};
  // The first byte picks the kind of file, the rest is its content.
  const PaletteFormat format = formats[data[0] % formats.size()];
  const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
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

  const QByteArray written = WritePalette(format, QStringLiteral("Fuzz"), result.Entries);
  const PaletteReadResult again = ReadPalette(format, written);
  if (!again.Ok() || again.Entries.size() != result.Entries.size())
    __builtin_trap();
  for (std::size_t index = 0; index < again.Entries.size(); ++index)
    if (again.Entries[index].Color != result.Entries[index].Color)
      __builtin_trap();
  return 0;
}
