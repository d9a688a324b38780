// Any bytes as a template: the first three bytes are also the color (red, green, blue). The next bytes
// also build one well-formed token of any model, whose rendered text must have the shape its notation
// and scale promise.
#include "copyformat/copy_format_renderer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::array<const char*, 10> Models{"RGB",   "CMY",   "HSV",    "HSL",    "XYZ",
                                             "OKLAB", "OKLCH", "CIELAB", "CIELCH", "HWB"};
constexpr std::array<const char*, 10> Letters{"RGB", "CMY", "HSV", "HSL", "XYZ",
                                              "LAB", "LCH", "LAB", "LCH", "HWB"};

bool IsDigit(QChar c)
{
  return c >= u'0' && c <= u'9';
}

/// "-"? digits, then "." and exactly decimals digits when decimals > 0; no "-" on a zero.
bool IsFixed(const QString& text, int decimals)
{
  qsizetype position = text.startsWith(u'-') ? 1 : 0;
  const qsizetype start = position;
  while (position < text.size() && IsDigit(text[position])) {
    ++position;
  }
  if (position == start) {
    return false;
  }
  if (decimals > 0) {
    if (position >= text.size() || text[position] != u'.') {
      return false;
    }
    ++position;
    const qsizetype fraction = position;
    while (position < text.size() && IsDigit(text[position])) {
      ++position;
    }
    if (position - fraction != decimals) {
      return false;
    }
  }
  if (position != text.size()) {
    return false;
  }
  const bool zero = text.mid(start).count(u'0') + text.count(u'.') == text.size() - start;
  return !(start == 1 && zero);
}

bool IsHex(const QString& text, bool upperCase)
{
  if (text.size() < 2) {
    return false;
  }
  for (const QChar c : text) {
    const bool digit = IsDigit(c) || (upperCase ? (c >= u'A' && c <= u'F') : (c >= u'a' && c <= u'f'));
    if (!digit) {
      return false;
    }
  }
  return true;
}

void CheckBuiltToken(const std::uint8_t* data, std::size_t size, RgbTriple color)
{
  if (size < 12) {
    return;
  }
  const std::size_t model = data[3] % Models.size();
  const char letter = Letters[model][data[4] % 3];
  std::int32_t scale = 0;
  std::memcpy(&scale, data + 5, sizeof scale);
  const int decimals = data[9] % 11; // 10: no decimals asked for
  const int notation = data[10] % 3;
  const char* notationText = notation == 0 ? "D" : notation == 1 ? "H" : "h";
  QString token =
      QStringLiteral("{%1.%2.%3").arg(QLatin1String(Models[model]), QLatin1String(notationText)).arg(scale);
  if (decimals < 10) {
    token += QStringLiteral(":%1").arg(decimals);
  }
  token += QStringLiteral(".%1}").arg(QLatin1Char(letter));
  const QString rendered = RenderCopyFormat(token, color, u',');
  if (notation != 0) {
    if (!IsHex(rendered, notation == 1)) {
      __builtin_trap();
    }
  } else if (decimals < 10) {
    if (!IsFixed(rendered, decimals)) {
      __builtin_trap();
    }
  } else if (scale != 1 && !IsFixed(rendered, 0)) {
    __builtin_trap();
  } else if (rendered.isEmpty()) {
    __builtin_trap();
  }
}

} // namespace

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
  CheckBuiltToken(data, size, color);
  return 0;
}
