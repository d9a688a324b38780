// Any bytes as a format file: reading must not crash, and what is read writes back and reads again
// to the same entries.
#include "copyformat/copy_format_list.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<QStringList> entries = ReadFormatLines(bytes);
  // The reader that says why it refused agrees with the plain one.
  const FormatLinesResult checked = ReadFormatLinesChecked(bytes);
  if (checked.Refusal.has_value() == entries.has_value() || (entries && checked.Entries != *entries)) {
    __builtin_trap();
  }
  if (!entries) {
    return 0;
  }
  const QByteArray written = WriteFormatLines(*entries);
  // Windows-1252 text grows when written as UTF-8; past the size limit it is neither saved nor read.
  if (written.size() > MaxCopyFormatFileBytes) {
    return 0;
  }
  const std::optional<QStringList> again = ReadFormatLines(written);
  if (!again || *again != *entries) {
    __builtin_trap();
  }
  return 0;
}
