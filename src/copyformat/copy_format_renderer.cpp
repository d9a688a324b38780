#include "copyformat/copy_format_renderer.h"

#include "color/channel_space.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>

namespace {

/// One model of the token language: its opening letters, its channel space, and for each channel
/// letter the axis it reads.
struct TokenModel
{
  char16_t Name[3];
  ChannelSpace Space;
  char16_t Letters[3];
  int Axes[3];
};

// HSL reads the HLS channel space, whose axis 1 is lightness and axis 2 saturation.
constexpr std::array<TokenModel, 5> TokenModels{{
    {{u'R', u'G', u'B'}, ChannelSpace::Rgb, {u'R', u'G', u'B'}, {0, 1, 2}},
    {{u'C', u'M', u'Y'}, ChannelSpace::Cmy, {u'C', u'M', u'Y'}, {0, 1, 2}},
    {{u'H', u'S', u'V'}, ChannelSpace::Hsv, {u'H', u'S', u'V'}, {0, 1, 2}},
    {{u'H', u'S', u'L'}, ChannelSpace::Hls, {u'H', u'S', u'L'}, {0, 2, 1}},
    {{u'X', u'Y', u'Z'}, ChannelSpace::Xyz, {u'X', u'Y', u'Z'}, {0, 1, 2}},
}};

// Only ASCII letters fold: a Unicode upper-casing would let characters such as the long s match "S".
constexpr char16_t AsciiUpper(char16_t c)
{
  return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

/// The model whose opening ("{RGB." and so on, any case) starts text at position, or -1.
int MatchOpening(QStringView text, qsizetype position)
{
  if (text.size() - position < 5 || text[position + 4] != u'.') {
    return -1;
  }
  for (int model = 0; model < int(TokenModels.size()); ++model) {
    const TokenModel& candidate = TokenModels[model];
    if (AsciiUpper(text[position + 1].unicode()) == candidate.Name[0] &&
        AsciiUpper(text[position + 2].unicode()) == candidate.Name[1] &&
        AsciiUpper(text[position + 3].unicode()) == candidate.Name[2]) {
      return model;
    }
  }
  return -1;
}

/// The text from position up to the delimiter, moving position past the delimiter; without a delimiter
/// the field is the whole rest and position moves to the end.
QStringView TakeField(QStringView text, qsizetype& position, char16_t delimiter)
{
  const qsizetype end = text.indexOf(QChar(delimiter), position);
  if (end < 0) {
    QStringView field = text.sliced(position);
    position = text.size();
    return field;
  }
  QStringView field = text.sliced(position, end - position);
  position = end + 1;
  return field;
}

/// numerator / denominator rounded to the nearest integer, a tie going to the even neighbour.
/// |numerator| <= 2^62 and 0 < |denominator| <= 2^58, so nothing here can overflow.
std::int64_t RoundDivHalfEven(std::int64_t numerator, std::int64_t denominator)
{
  const bool negative = (numerator < 0) != (denominator < 0);
  const std::uint64_t magnitude = numerator < 0 ? std::uint64_t(-numerator) : std::uint64_t(numerator);
  const std::uint64_t divisor = denominator < 0 ? std::uint64_t(-denominator) : std::uint64_t(denominator);
  std::uint64_t quotient = magnitude / divisor;
  const std::uint64_t twiceRemainder = 2 * (magnitude % divisor);
  if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) {
    ++quotient;
  }
  return negative ? -std::int64_t(quotient) : std::int64_t(quotient);
}

void AppendUnsigned(QString& out, std::uint64_t value, unsigned base, int minimumDigits, bool upperCase)
{
  const char16_t* digits = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
  char16_t buffer[24];
  int start = int(std::size(buffer));
  do {
    buffer[--start] = digits[value % base];
    value /= base;
  } while (value != 0);
  while (int(std::size(buffer)) - start < minimumDigits) {
    buffer[--start] = u'0';
  }
  out.append(QStringView(buffer + start, qsizetype(std::size(buffer)) - start));
}

/// Scale 1 in decimal: x = value / max as a double, written with two decimals after rounding to two
/// decimal places and to at most two significant digits. The digits are the correctly rounded decimal
/// of that double, as printf("%.2f") writes it: 6 / 240 is stored as 0.025000000000000001 and so gives
/// 0.03, while 30 / 240 is exactly 0.125 and gives 0.12 (an exact tie goes to the even digit).
void AppendFraction(QString& out, int value, int max, QChar decimalSeparator)
{
  const double quotient = double(value) / double(max);
  const double magnitude = quotient < 0 ? -quotient : quotient;
  // At most 2147483647 / 1: "2.1e+09" or "0.99" fit easily.
  char buffer[32];
  QString digits;
  if (magnitude < 1.0) {
    const std::to_chars_result result =
        std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::fixed, 2);
    // "0.49" or, rounded up, "1.00".
    digits = QString::fromLatin1(buffer, result.ptr - buffer);
  } else {
    // Two significant digits d.d times 10 to the NN: "d.d0" for NN = 0, else dd followed by NN - 1 zeros.
    const std::to_chars_result result =
        std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::scientific, 1);
    // buffer holds "d.de+NN"; the sign is "+" because magnitude >= 1.
    int exponent = 0;
    for (const char* digit = buffer + 5; digit < result.ptr; ++digit) {
      exponent = exponent * 10 + (*digit - '0');
    }
    const int zeros = exponent - 1;
    digits.append(QLatin1Char(buffer[0]));
    if (zeros < 0) {
      digits.append(u'.');
      digits.append(QLatin1Char(buffer[2]));
      digits.append(u'0');
    } else {
      digits.append(QLatin1Char(buffer[2]));
      digits.append(QString(zeros, u'0'));
      digits.append(QStringLiteral(".00"));
    }
  }
  const bool zero = digits == u"0.00";
  if (quotient < 0 && !zero) {
    out.append(u'-');
  }
  digits.replace(u'.', decimalSeparator);
  out.append(digits);
}

} // namespace

std::optional<std::int32_t> ParseScale(QStringView text)
{
  qsizetype position = 0;
  const qsizetype size = text.size();
  while (position < size && text[position] == u' ') {
    ++position;
  }
  bool negative = false;
  if (position < size && (text[position] == u'+' || text[position] == u'-')) {
    negative = text[position] == u'-';
    ++position;
  }
  unsigned base = 10;
  if (position < size && text[position] == u'$') {
    base = 16;
    ++position;
  } else if (position + 1 < size && text[position] == u'0' &&
             (text[position + 1] == u'x' || text[position + 1] == u'X')) {
    base = 16;
    position += 2;
  }
  if (position == size) {
    return std::nullopt;
  }
  constexpr std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1;
  std::uint64_t magnitude = 0;
  for (; position < size; ++position) {
    const char16_t c = text[position].unicode();
    unsigned digit = 0;
    if (c >= u'0' && c <= u'9') {
      digit = unsigned(c - u'0');
    } else if (base == 16 && c >= u'a' && c <= u'f') {
      digit = unsigned(c - u'a' + 10);
    } else if (base == 16 && c >= u'A' && c <= u'F') {
      digit = unsigned(c - u'A' + 10);
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  if (negative) {
    return std::int32_t(-std::int64_t(magnitude));
  }
  if (magnitude == limit) {
    return std::nullopt;
  }
  return std::int32_t(magnitude);
}

void AppendChannelValue(QString& out, int value, QStringView notation, int scale, int max,
                        QChar decimalSeparator)
{
  if (max == 0) {
    return;
  }
  const bool hexadecimal = notation == u"H" || notation == u"h";
  if (!hexadecimal && scale == 1) {
    AppendFraction(out, value, max, decimalSeparator);
    return;
  }
  const std::int64_t rescaled = RoundDivHalfEven(std::int64_t(value) * std::int64_t(scale), max);
  if (hexadecimal) {
    const bool upperCase = notation != u"h";
    if (rescaled < 0) {
      AppendUnsigned(out, std::uint64_t(rescaled), 16, 16, upperCase);
    } else {
      AppendUnsigned(out, std::uint64_t(rescaled), 16, 2, upperCase);
    }
    return;
  }
  if (rescaled < 0) {
    out.append(u'-');
    AppendUnsigned(out, std::uint64_t(0) - std::uint64_t(rescaled), 10, 1, true);
  } else {
    AppendUnsigned(out, std::uint64_t(rescaled), 10, 1, true);
  }
}

QString FormatChannelValue(int value, QStringView notation, int scale, int max, QChar decimalSeparator)
{
  QString out;
  AppendChannelValue(out, value, notation, scale, max, decimalSeparator);
  return out;
}

QString RenderCopyFormat(QStringView templateText, RgbTriple color, QChar decimalSeparator)
{
  const ColorRef colorRef = RgbToColorRef(color);
  // Each model's channels are computed once, on its first token.
  std::array<ChannelColor, TokenModels.size()> channels{};
  std::array<bool, TokenModels.size()> computed{};

  QString out;
  out.reserve(templateText.size() + 8);
  qsizetype position = 0;
  for (;;) {
    const qsizetype brace = templateText.indexOf(u'{', position);
    if (brace < 0) {
      break;
    }
    out.append(templateText.sliced(position, brace - position));
    position = brace;
    const int model = MatchOpening(templateText, position);
    if (model < 0) {
      out.append(u'{');
      ++position;
      continue;
    }
    position += 5;
    const QStringView notation = TakeField(templateText, position, u'.');
    const QStringView scaleText = TakeField(templateText, position, u'.');
    const QStringView channel = TakeField(templateText, position, u'}');

    const std::optional<std::int32_t> scale = ParseScale(scaleText);
    if (!scale || channel.size() != 1) {
      continue;
    }
    const TokenModel& tokenModel = TokenModels[model];
    const char16_t letter = AsciiUpper(channel[0].unicode());
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      if (tokenModel.Letters[i] == letter) {
        axis = tokenModel.Axes[i];
      }
    }
    if (axis < 0) {
      continue;
    }
    if (!computed[model]) {
      channels[model] = FromColor(tokenModel.Space, colorRef);
      computed[model] = true;
    }
    AppendChannelValue(out, channels[model].Axis[axis], notation, *scale, AxisMax(tokenModel.Space, axis),
                       decimalSeparator);
  }
  out.append(templateText.sliced(position));
  return out;
}

QString RenderCopyFormat(QStringView templateText, RgbTriple color)
{
  return RenderCopyFormat(templateText, color, SystemDecimalSeparator());
}

QChar SystemDecimalSeparator()
{
  const QString separator = QLocale::system().decimalPoint();
  return separator.isEmpty() ? QChar(u'.') : separator.at(0);
}
