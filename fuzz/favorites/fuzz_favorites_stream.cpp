// Any bytes as a favorites or project file: reading must end cleanly, and whatever it kept (all of a
// good file, the whole nodes of a damaged one) must write a stream that reads back to the same trees
// and writes the same bytes again.
#include "favorites/favorites_stream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesStream(bytes, colors, templates);
  if (!result.Ok &&
      (result.ErrorOffset < 0 || result.ErrorOffset > qint64(size) || result.ErrorText.isEmpty()))
    __builtin_trap();
  if (result.TemplatesReached != result.ColorsRead)
    __builtin_trap();

  const TemplateColors windowColors = result.WindowColors.value_or(DefaultTemplateColors);
  const QByteArray written = WriteFavoritesStream(colors, templates, windowColors);
  FavoriteColorTree colorsAgain;
  FavoriteTemplateTree templatesAgain;
  const FavoritesReadResult again = ReadFavoritesStream(written, colorsAgain, templatesAgain);
  if (!again.Ok || !(colorsAgain == colors) || !(templatesAgain == templates) ||
      again.WindowColors != windowColors)
    __builtin_trap();
  if (WriteFavoritesStream(colorsAgain, templatesAgain, *again.WindowColors) != written)
    __builtin_trap();
  return 0;
}
