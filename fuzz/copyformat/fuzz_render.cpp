// Any bytes as a template: the first three bytes are also the color (red, green, blue).
#include "copyformat/copy_format_renderer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const RgbTriple color = MakeRgb(size > 0 ? data[0] : 0, size > 1 ? data[1] : 0, size > 2 ? data[2] : 0);
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // Both decodings: Latin-1 reaches every 8-bit character, UTF-8 reaches surrogates and wide characters.
  const QString latin1 = QString::fromLatin1(bytes);
  const QString utf8 = QString::fromUtf8(bytes);
  const QString first = RenderCopyFormat(latin1, color, u'.');
  const QString second = RenderCopyFormat(utf8, color, u',');
  // Tokens only ever replace themselves: the literal text without braces passes through unchanged.
  if (!latin1.contains(u'{') && first != latin1) {
    __builtin_trap();
  }
  if (!utf8.contains(u'{') && second != utf8) {
    __builtin_trap();
  }
  return 0;
}
