#include "copyformat/copy_format_renderer.h"

#include "color/channel_space.h"
#include "color/color_names.h"
#include "color/css_color_spaces.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

/// One model of the token language: its name, where its values come from, and for each channel letter
/// the axis it reads. The classic models read the integer axes of a channel space; the style-sheet
/// models read real coordinates, and Full gives for each letter the value that SCALE stands for.
struct TokenModel
{
  std::u16string_view Name;
  ChannelSpace Space;
  CssCoordinates (*Convert)(RgbTriple);
  char16_t Letters[3];
  int Axes[3];
  double Full[3];
};

// HSL reads the HLS channel space, whose axis 1 is lightness and axis 2 saturation.
//
// The style-sheet models measure a, b and chroma in the unit of their own lightness: in the OK spaces
// lightness 1 is white, so SCALE 1 writes every axis as a style sheet's number (0.628, 0.258) and 100 the
// lightness as a percentage; in CIELAB and CIE LCH lightness 100 is white, so SCALE 100 writes the
// numbers (54.29, 80.8). Hues are full at 360 degrees, HWB's whiteness and blackness at 100 percent.
// Plain "LAB" and "LCH" stay literal text as they always were; the CIE prefix also tells them from the
// OK spaces at a glance.
constexpr std::array<TokenModel, 10> TokenModels{{
    {u"RGB", ChannelSpace::Rgb, nullptr, {u'R', u'G', u'B'}, {0, 1, 2}, {}},
    {u"CMY", ChannelSpace::Cmy, nullptr, {u'C', u'M', u'Y'}, {0, 1, 2}, {}},
    {u"HSV", ChannelSpace::Hsv, nullptr, {u'H', u'S', u'V'}, {0, 1, 2}, {}},
    {u"HSL", ChannelSpace::Hls, nullptr, {u'H', u'S', u'L'}, {0, 2, 1}, {}},
    {u"XYZ", ChannelSpace::Xyz, nullptr, {u'X', u'Y', u'Z'}, {0, 1, 2}, {}},
    {u"OKLAB", ChannelSpace::Rgb, RgbToOkLab, {u'L', u'A', u'B'}, {0, 1, 2}, {1.0, 1.0, 1.0}},
    {u"OKLCH", ChannelSpace::Rgb, RgbToOkLch, {u'L', u'C', u'H'}, {0, 1, 2}, {1.0, 1.0, 360.0}},
    {u"CIELAB", ChannelSpace::Rgb, RgbToCieLab, {u'L', u'A', u'B'}, {0, 1, 2}, {100.0, 100.0, 100.0}},
    {u"CIELCH", ChannelSpace::Rgb, RgbToCieLch, {u'L', u'C', u'H'}, {0, 1, 2}, {100.0, 100.0, 360.0}},
    {u"HWB", ChannelSpace::Rgb, RgbToHwb, {u'H', u'W', u'B'}, {0, 1, 2}, {360.0, 100.0, 100.0}},
}};

/// A SCALE field: the scale, and the count of decimals written when it ends in ":" and one digit.
struct ScaleField
{
  std::int32_t Scale = 0;
  std::optional<int> Decimals;
};

std::optional<ScaleField> ParseScaleField(QStringView text)
{
  const qsizetype colon = text.indexOf(u':');
  const std::optional<std::int32_t> scale = ParseScale(colon < 0 ? text : text.first(colon));
  if (!scale) {
    return std::nullopt;
  }
  if (colon < 0) {
    return ScaleField{*scale, std::nullopt};
  }
  const QStringView decimals = text.sliced(colon + 1);
  if (decimals.size() != 1 || decimals[0] < u'0' || decimals[0] > u'9') {
    return std::nullopt;
  }
  return ScaleField{*scale, int(decimals[0].unicode() - u'0')};
}

// Only ASCII letters fold: a Unicode upper-casing would let characters such as the long s match "S".
constexpr char16_t AsciiUpper(char16_t c)
{
  return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

/// The model whose opening ("{RGB.", "{OKLCH." and so on, any case) starts text at position, or -1;
/// length receives the opening's length.
int MatchOpening(QStringView text, qsizetype position, qsizetype& length)
{
  for (int model = 0; model < int(TokenModels.size()); ++model) {
    const std::u16string_view name = TokenModels[std::size_t(model)].Name;
    const qsizetype nameSize = qsizetype(name.size());
    if (text.size() - position < nameSize + 2 || text[position + 1 + nameSize] != u'.') {
      continue;
    }
    bool same = true;
    for (qsizetype i = 0; i < nameSize && same; ++i) {
      same = AsciiUpper(text[position + 1 + i].unicode()) == name[std::size_t(i)];
    }
    if (same) {
      length = nameSize + 2;
      return model;
    }
  }
  return -1;
}

/// True when the name token "{NAME}" (any case) starts text at position.
bool MatchesNameToken(QStringView text, qsizetype position)
{
  constexpr std::u16string_view token = u"{NAME}";
  if (text.size() - position < qsizetype(token.size())) {
    return false;
  }
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (AsciiUpper(text[position + qsizetype(i)].unicode()) != token[i]) {
      return false;
    }
  }
  return true;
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
void AppendFraction(QString& out, double quotient, QChar decimalSeparator)
{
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

/// x written with a fixed count of decimals (0..9), the correctly rounded decimal of the double as
/// printf("%.*f") gives it; a result that rounds to zero carries no minus sign. The separator is always
/// a point: decimals are asked for by formats meant for style sheets and code, which read nothing else.
void AppendFixed(QString& out, double x, int decimals)
{
  // The largest magnitude reaching here is 360 * 2^31, about 7.7e11: 12 digits, a point and 9 decimals.
  char buffer[64];
  const std::to_chars_result result =
      std::to_chars(std::begin(buffer), std::end(buffer), x, std::chars_format::fixed, decimals);
  const char* start = buffer;
  if (*start == '-' && std::all_of(start + 1, static_cast<const char*>(result.ptr),
                                   [](char c) { return c == '0' || c == '.'; })) {
    ++start;
  }
  for (const char* c = start; c < result.ptr; ++c) {
    out.append(QLatin1Char(*c));
  }
}

/// x rounded to the nearest integer, a tie going to the even neighbour. |x| stays below 2^40.
std::int64_t RoundHalfEven(double x)
{
  return std::int64_t(std::nearbyint(x));
}

void AppendInteger(QString& out, std::int64_t rescaled, bool hexadecimal, bool upperCase)
{
  if (hexadecimal) {
    AppendUnsigned(out, std::uint64_t(rescaled), 16, rescaled < 0 ? 16 : 2, upperCase);
    return;
  }
  if (rescaled < 0) {
    out.append(u'-');
    AppendUnsigned(out, std::uint64_t(0) - std::uint64_t(rescaled), 10, 1, true);
  } else {
    AppendUnsigned(out, std::uint64_t(rescaled), 10, 1, true);
  }
}

/// A style-sheet coordinate rescaled from 0..full to 0..scale, in the notation's form: hexadecimal
/// writes the rounded integer, decimals the fixed count when the scale names one, otherwise the
/// rules of the integer channels (scale 1 a fraction with two decimals, any other a rounded integer).
void AppendCoordinate(QString& out, double value, QStringView notation, const ScaleField& scale, double full,
                      QChar decimalSeparator)
{
  const double x = value * double(scale.Scale) / full;
  const bool hexadecimal = notation == u"H" || notation == u"h";
  if (hexadecimal) {
    AppendInteger(out, RoundHalfEven(x), true, notation != u"h");
  } else if (scale.Decimals) {
    AppendFixed(out, x, *scale.Decimals);
  } else if (scale.Scale == 1) {
    AppendFraction(out, x, decimalSeparator);
  } else {
    AppendInteger(out, RoundHalfEven(x), false, true);
  }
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
    AppendFraction(out, double(value) / double(max), decimalSeparator);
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
  // Each model's values are computed once, on its first token.
  struct ModelValues
  {
    ChannelColor Channels{};
    CssCoordinates Coordinates{};
    bool Computed = false;
  };
  std::array<ModelValues, TokenModels.size()> values{};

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
    qsizetype openingLength = 0;
    const int model = MatchOpening(templateText, position, openingLength);
    if (model < 0) {
      // The name is looked for only where no model opens, so templates without it pay nothing more.
      if (MatchesNameToken(templateText, position)) {
        out.append(NearestCssColor(color).Name);
        position += 6;
        continue;
      }
      out.append(u'{');
      ++position;
      continue;
    }
    position += openingLength;
    const QStringView notation = TakeField(templateText, position, u'.');
    const QStringView scaleText = TakeField(templateText, position, u'.');
    const QStringView channel = TakeField(templateText, position, u'}');

    const std::optional<ScaleField> scale = ParseScaleField(scaleText);
    if (!scale || channel.size() != 1) {
      continue;
    }
    const TokenModel& tokenModel = TokenModels[std::size_t(model)];
    const char16_t letter = AsciiUpper(channel[0].unicode());
    int index = -1;
    for (int i = 0; i < 3; ++i) {
      if (tokenModel.Letters[i] == letter) {
        index = i;
      }
    }
    if (index < 0) {
      continue;
    }
    ModelValues& modelValues = values[std::size_t(model)];
    if (!modelValues.Computed) {
      if (tokenModel.Convert != nullptr) {
        modelValues.Coordinates = tokenModel.Convert(color);
      } else {
        modelValues.Channels = FromColor(tokenModel.Space, colorRef);
      }
      modelValues.Computed = true;
    }
    const int axis = tokenModel.Axes[index];
    if (tokenModel.Convert != nullptr) {
      AppendCoordinate(out, modelValues.Coordinates[std::size_t(axis)], notation, *scale,
                       tokenModel.Full[index], decimalSeparator);
      continue;
    }
    const int value = modelValues.Channels.Axis[std::size_t(axis)];
    const int max = AxisMax(tokenModel.Space, axis);
    const bool hexadecimal = notation == u"H" || notation == u"h";
    if (scale->Decimals && !hexadecimal) {
      AppendFixed(out, double(std::int64_t(value) * std::int64_t(scale->Scale)) / double(max),
                  *scale->Decimals);
    } else {
      AppendChannelValue(out, value, notation, scale->Scale, max, decimalSeparator);
    }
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

QList<CopyFormatExample> StyleSheetFormatExamples()
{
  return {
      {QStringLiteral("oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H})"),
       QCoreApplication::translate(
           "CopyFormatExamples",
           "OKLCH: lightness L (scale 100 gives a percentage), chroma C (scale 1 gives the number), "
           "hue H in degrees at scale 360")},
      {QStringLiteral("oklab({OKLAB.D.1:3.L} {OKLAB.D.1:3.A} {OKLAB.D.1:3.B})"),
       QCoreApplication::translate(
           "CopyFormatExamples",
           "OKLab: lightness L, green to red A, blue to yellow B; scale 1 gives the numbers")},
      {QStringLiteral("lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B})"),
       QCoreApplication::translate("CopyFormatExamples",
                                   "CIELAB under D50: lightness L, A and B; scale 100 gives the numbers")},
      {QStringLiteral("lch({CIELCH.D.100:2.L}% {CIELCH.D.100:2.C} {CIELCH.D.360:2.H})"),
       QCoreApplication::translate(
           "CopyFormatExamples",
           "CIE LCH under D50: lightness L and chroma C at scale 100, hue H in degrees at scale 360")},
      {QStringLiteral("hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)"),
       QCoreApplication::translate(
           "CopyFormatExamples",
           "HWB: hue H in degrees, whiteness W and blackness B as percentages at scale 100")},
  };
}
