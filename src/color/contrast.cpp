#include "color/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The 256 linearised channel values, computed once: the ratings run on every drop and layout change.
const std::array<double, 256>& LinearChannels()
{
  static const std::array<double, 256> table = [] {
    std::array<double, 256> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
      const double channel = static_cast<double>(index) / 255.0;
      values[index] = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return table;
}

} // namespace

double RelativeLuminance(ColorRef color)
{
  const auto& linear = LinearChannels();
  return 0.2126 * linear[static_cast<std::size_t>(RedOf(color))] +
         0.7152 * linear[static_cast<std::size_t>(GreenOf(color))] +
         0.0722 * linear[static_cast<std::size_t>(BlueOf(color))];
}

double ContrastRatio(ColorRef first, ColorRef second)
{
  const double one = RelativeLuminance(first);
  const double other = RelativeLuminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double MinimumRatioAA(TextSize size)
{
  return size == TextSize::Large ? 3.0 : 4.5;
}

double MinimumRatioAAA(TextSize size)
{
  return size == TextSize::Large ? 4.5 : 7.0;
}

ContrastRating RateContrast(ColorRef text, ColorRef background, TextSize size)
{
  ContrastRating rating;
  rating.Ratio = ContrastRatio(text, background);
  rating.PassesAA = rating.Ratio >= MinimumRatioAA(size);
  rating.PassesAAA = rating.Ratio >= MinimumRatioAAA(size);
  return rating;
}

QString ContrastRatioText(double ratio)
{
  // Real ratios lie in 1..21; anything else (not a number included) is kept to a range that formats.
  ratio = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1e6);
  // Hundredths, cut. The product is rounded in binary: 1.13 * 100 comes out just below 113, and the
  // number just below 1.34 times 100 comes out as 134 exactly; so the count is put right against the
  // ratio itself.
  auto hundredths = static_cast<long long>(std::floor(ratio * 100.0));
  while (hundredths > 0 && static_cast<double>(hundredths) / 100.0 > ratio)
    --hundredths;
  while (static_cast<double>(hundredths + 1) / 100.0 <= ratio)
    ++hundredths;
  return QStringLiteral("%1.%2:1").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
