// Generates resources/spectrum.png, the Spectrum palette picture: a 345 x 55 hue-by-lightness band.
//
// The band is fitted to a grid of reference pixels (rows 0, 10, 27, 45, 54 by columns 0, 57, 115, 172,
// 230, 287, 344). Each reference is taken apart into hue, saturation and value; every other pixel
// interpolates those three piecewise linearly between the neighbouring reference rows and columns and is
// put together again. Interpolating hue instead of red, green and blue keeps the colors between two
// references pure (yellow stays yellow instead of turning olive), while the references themselves come
// out within rounding.
//
// The same band is made for high-density screens at twice (or any whole multiple of) the size: each
// device pixel takes the band at its centre, in the 345 x 55 picture's own coordinates, so both pictures
// show one and the same band, the larger one with finer steps.
//
// Usage: make_spectrum <output.png> [scale]     (scale 1 by default; 2 makes spectrum@2x.png)

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 345;
constexpr int Height = 55;
constexpr std::array<int, 5> SampleRows{0, 10, 27, 45, 54};
constexpr std::array<int, 7> SampleColumns{0, 57, 115, 172, 230, 287, 344};

struct Rgb
{
  int Red, Green, Blue;
};

// clang-format off
constexpr std::array<std::array<Rgb, 7>, 5> Samples{{
    {{{253, 236, 235}, {254, 247, 233}, {246, 254, 234}, {235, 254, 246}, {234, 247, 253}, {238, 238, 252}, {251, 236, 238}}},
    {{{254, 142, 142}, {255, 208, 142}, {199, 253, 142}, {145, 252, 209}, {142, 211, 246}, {153, 151, 241}, {238, 147, 157}}},
    {{{251, 1, 0},     {251, 145, 0},   {128, 247, 1},   {7, 247, 145},   {1, 152, 236},   {25, 17, 222},   {214, 6, 32}}},
    {{{95, 1, 0},      {95, 56, 0},     {49, 95, 0},     {3, 96, 58},     {0, 58, 90},     {10, 7, 85},     {82, 3, 14}}},
    {{{18, 0, 0},      {17, 12, 0},     {8, 19, 0},      {1, 18, 10},     {0, 11, 17},     {2, 1, 15},      {14, 1, 1}}},
}};
// clang-format on

struct Hsv
{
  double Hue;        // degrees, unwrapped (may leave 0..360)
  double Saturation; // 0..1
  double Value;      // 0..1
};

Hsv ToHsv(Rgb rgb)
{
  const double red = rgb.Red / 255.0;
  const double green = rgb.Green / 255.0;
  const double blue = rgb.Blue / 255.0;
  const double high = std::max({red, green, blue});
  const double low = std::min({red, green, blue});
  const double range = high - low;
  double hue = 0.0;
  if (range > 0.0) {
    if (high == red)
      hue = 60.0 * (green - blue) / range;
    else if (high == green)
      hue = 120.0 + 60.0 * (blue - red) / range;
    else
      hue = 240.0 + 60.0 * (red - green) / range;
  }
  return {hue, high > 0.0 ? range / high : 0.0, high};
}

Rgb ToRgb(Hsv hsv)
{
  double hue = std::fmod(hsv.Hue, 360.0);
  if (hue < 0.0)
    hue += 360.0;
  const double saturation = std::clamp(hsv.Saturation, 0.0, 1.0);
  const double value = std::clamp(hsv.Value, 0.0, 1.0);
  const int sector = std::min(int(hue / 60.0), 5);
  const double fraction = hue / 60.0 - sector;
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * fraction);
  const double t = value * (1.0 - saturation * (1.0 - fraction));
  const std::array<std::array<double, 3>, 6> sectors{
      {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}}};
  const auto& channels = sectors[std::size_t(sector)];
  auto toByte = [](double unit) { return int(std::nearbyint(std::clamp(unit, 0.0, 1.0) * 255.0)); };
  return {toByte(channels[0]), toByte(channels[1]), toByte(channels[2])};
}

/// Reference colors as HSV, each hue unwrapped to lie within 180 degrees of the full-color row's hue of
/// its column, and those hues rising from left to right; so interpolation never takes the long way
/// round the circle.
std::array<std::array<Hsv, 7>, 5> UnwrappedSamples()
{
  std::array<std::array<Hsv, 7>, 5> result{};
  constexpr std::size_t fullRow = 2;
  double previous = -1e9;
  std::array<double, 7> columnHue{};
  for (std::size_t c = 0; c < SampleColumns.size(); ++c) {
    double hue = ToHsv(Samples[fullRow][c]).Hue;
    while (hue < previous)
      hue += 360.0;
    columnHue[c] = previous = hue;
  }
  for (std::size_t r = 0; r < SampleRows.size(); ++r) {
    for (std::size_t c = 0; c < SampleColumns.size(); ++c) {
      Hsv hsv = ToHsv(Samples[r][c]);
      while (hsv.Hue < columnHue[c] - 180.0)
        hsv.Hue += 360.0;
      while (hsv.Hue > columnHue[c] + 180.0)
        hsv.Hue -= 360.0;
      result[r][c] = hsv;
    }
  }
  return result;
}

/// Index of the interval [grid[i], grid[i + 1]] holding position, and the fraction within it.
template <std::size_t N>
std::pair<std::size_t, double> Locate(const std::array<int, N>& grid, double position)
{
  std::size_t i = 0;
  while (i + 2 < N && position > grid[i + 1])
    ++i;
  return {i, (position - grid[i]) / double(grid[i + 1] - grid[i])};
}

/// The position in the 1x picture's pixels of the centre of device pixel `device` at `scale`, kept
/// within the band (the outermost half pixels repeat the edge). At scale 1 it is the pixel itself.
double BandPosition(int device, int scale, int extent)
{
  const double position = (device + 0.5) / scale - 0.5;
  return std::clamp(position, 0.0, double(extent - 1));
}

Hsv Mix(const Hsv& a, const Hsv& b, double t)
{
  return {a.Hue + (b.Hue - a.Hue) * t, a.Saturation + (b.Saturation - a.Saturation) * t,
          a.Value + (b.Value - a.Value) * t};
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_spectrum <output.png> [scale]\n");
    return 2;
  }
  const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
  if (scale < 1 || scale > 8) {
    std::fprintf(stderr, "make_spectrum: the scale is a whole number from 1 to 8\n");
    return 2;
  }
  const auto samples = UnwrappedSamples();
  QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const auto [row, rowFraction] = Locate(SampleRows, BandPosition(y, scale, Height));
    for (int x = 0; x < image.width(); ++x) {
      const auto [column, columnFraction] = Locate(SampleColumns, BandPosition(x, scale, Width));
      const Hsv upper = Mix(samples[row][column], samples[row][column + 1], columnFraction);
      const Hsv lower = Mix(samples[row + 1][column], samples[row + 1][column + 1], columnFraction);
      const Rgb rgb = ToRgb(Mix(upper, lower, rowFraction));
      image.setPixel(x, y, qRgb(rgb.Red, rgb.Green, rgb.Blue));
    }
  }
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    std::fprintf(stderr, "make_spectrum: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
