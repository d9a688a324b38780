// The palette of a 24-megapixel picture, and ImageMagick's "-colors" on the same picture in the same run.
//
// The picture is made here, the same on every run: a sky gradient over a hill gradient, soft-edged discs
// and boxes of many hues, and noise on every pixel, so it has the millions of distinct colors of a photo.
// Our figure excludes decoding (the picture is in memory). ImageMagick runs as a process on the picture
// saved as PNG, so its time includes reading the PNG and writing the reduced one (small and quick with
// a few colors); "convert in.png null:", which only reads, is measured too. It runs with one thread
// (MAGICK_THREAD_LIMIT=1) and without dithering (+dither), so each pixel is its palette color;
// "process_cpu_ms" is the processor time the process took, which a busy machine stretches less than the
// wall time.
//
// Counters: "error" is the mean OKLab distance of each pixel to its palette color (ours: the nearest
// color of the palette; ImageMagick's: the pixel it wrote), "nearest_error" for ImageMagick the same
// measure as ours, each pixel to the nearest color of the palette it chose.

#include "favorites/picture_palette.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;

class Lcg
{
public:
  std::uint32_t Next()
  {
    State = State * 1664525u + 1013904223u;
    return State;
  }
  /// A number in [0, 1).
  double Unit() { return (Next() >> 8) / 16777216.0; }

private:
  std::uint32_t State = 20240601u;
};

int Channel(double value)
{
  return std::clamp(int(std::lround(value)), 0, 255);
}

QImage MakePhotoLikePicture()
{
  QImage picture(Width, Height, QImage::Format_RGB32);
  // Sky above a horizon at two fifths, hills below.
  for (int y = 0; y < Height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const double t = double(y) / Height;
    for (int x = 0; x < Width; ++x) {
      const double s = double(x) / Width;
      if (t < 0.4)
        line[x] = qRgb(Channel(90 + 120 * t + 30 * s), Channel(140 + 150 * t), Channel(230 - 40 * t));
      else
        line[x] = qRgb(Channel(60 + 80 * (t - 0.4) + 40 * s), Channel(110 + 60 * std::sin(6 * s + 3 * t)),
                       Channel(40 + 30 * s));
    }
  }
  // Soft-edged shapes of random hues and sizes.
  Lcg random;
  for (int shape = 0; shape < 60; ++shape) {
    const int cx = int(random.Unit() * Width);
    const int cy = int(random.Unit() * Height);
    const int radius = 80 + int(random.Unit() * 500);
    const double red = random.Unit() * 255;
    const double green = random.Unit() * 255;
    const double blue = random.Unit() * 255;
    const bool disc = shape % 2 == 0;
    for (int y = std::max(0, cy - radius); y < std::min(Height, cy + radius); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = std::max(0, cx - radius); x < std::min(Width, cx + radius); ++x) {
        const double distance = disc ? std::hypot(x - cx, y - cy) / radius
                                     : std::max(std::abs(x - cx), std::abs(y - cy)) / double(radius);
        if (distance >= 1.0)
          continue;
        // Shaded from the centre, and blended into what lies below near the edge.
        const double shade = 1.0 - 0.35 * distance;
        const double cover = std::min(1.0, (1.0 - distance) * 8);
        const QRgb below = line[x];
        line[x] = qRgb(Channel(cover * red * shade + (1 - cover) * qRed(below)),
                       Channel(cover * green * shade + (1 - cover) * qGreen(below)),
                       Channel(cover * blue * shade + (1 - cover) * qBlue(below)));
      }
    }
  }
  // Sensor noise.
  for (int y = 0; y < Height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < Width; ++x) {
      const std::uint32_t bits = random.Next();
      const auto noise = [bits](int shift) { return int((bits >> shift) & 7u) - 3; };
      line[x] =
          qRgb(std::clamp(qRed(line[x]) + noise(8), 0, 255), std::clamp(qGreen(line[x]) + noise(14), 0, 255),
               std::clamp(qBlue(line[x]) + noise(20), 0, 255));
    }
  }
  return picture;
}

const QImage& Picture()
{
  static const QImage picture = MakePhotoLikePicture();
  return picture;
}

/// The picture saved as PNG in a temporary folder, once.
struct SavedPicture
{
  QTemporaryDir Folder;
  QString Path;
};

const SavedPicture& PictureFile()
{
  static const std::unique_ptr<SavedPicture> saved = [] {
    auto file = std::make_unique<SavedPicture>();
    file->Path = file->Folder.filePath(QStringLiteral("picture.png"));
    if (!Picture().save(file->Path, "PNG", 90))
      file->Path.clear();
    return file;
  }();
  return *saved;
}

void BM_PaletteFromPicture(benchmark::State& state)
{
  const QImage& picture = Picture();
  const int count = int(state.range(0));
  PicturePalette palette;
  for (auto _ : state) {
    palette = FindPicturePalette(picture, count);
    benchmark::DoNotOptimize(palette.Colors.data());
  }
  std::vector<ColorRef> colors;
  for (const PictureColor& color : palette.Colors)
    colors.push_back(color.Color);
  state.counters["colors"] = double(colors.size());
  state.counters["error"] = MeanPaletteError(picture, colors);
}
BENCHMARK(BM_PaletteFromPicture)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// The processor time, user and system, of the finished child processes so far in milliseconds; -1
/// where it cannot be had.
double ChildrenCpuMs()
{
#ifdef Q_OS_UNIX
  rusage usage{};
  if (getrusage(RUSAGE_CHILDREN, &usage) == 0)
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0 +
           (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
#endif
  return -1.0;
}

/// Runs ImageMagick's convert on the saved picture with the arguments between input and output; false
/// when it is not there or fails.
bool RunConvert(const QStringList& arguments, const QString& output)
{
  const QString program = QStandardPaths::findExecutable(QStringLiteral("convert"));
  if (program.isEmpty())
    return false;
  QProcess convert;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
  convert.setProcessEnvironment(environment);
  convert.start(program, QStringList{PictureFile().Path} + arguments + QStringList{output});
  return convert.waitForFinished(600000) && convert.exitStatus() == QProcess::NormalExit &&
         convert.exitCode() == 0;
}

void BM_ImageMagickColors(benchmark::State& state)
{
  if (PictureFile().Path.isEmpty()) {
    state.SkipWithError("the picture could not be saved");
    return;
  }
  const int count = int(state.range(0));
  // Without a count the picture is only read (ImageMagick's "null:" writes nothing): what every run
  // spends before quantizing.
  const QString output =
      count > 0 ? PictureFile().Folder.filePath(QStringLiteral("reduced.png")) : QStringLiteral("null:");
  const QStringList arguments =
      count > 0 ? QStringList{QStringLiteral("+dither"), QStringLiteral("-colors"), QString::number(count)}
                : QStringList{};
  const double cpuBefore = ChildrenCpuMs();
  for (auto _ : state) {
    if (!RunConvert(arguments, output)) {
      state.SkipWithError("ImageMagick's convert is not installed or failed");
      return;
    }
  }
  // The processor time of the process, apart from the wall time the machine's other work stretches.
  if (cpuBefore >= 0.0)
    state.counters["process_cpu_ms"] = (ChildrenCpuMs() - cpuBefore) / double(state.iterations());
  if (count == 0)
    return;
  const QImage reduced = QImage(output).convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> seen;
  std::vector<ColorRef> colors;
  for (int y = 0; y < reduced.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(reduced.constScanLine(y));
    for (int x = 0; x < reduced.width(); ++x)
      if (!seen.contains(line[x])) {
        seen.insert(line[x]);
        colors.push_back(MakeColorRef(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
      }
  }
  state.counters["colors"] = double(colors.size());
  state.counters["error"] = MeanPixelError(Picture(), reduced);
  state.counters["nearest_error"] = MeanPaletteError(Picture(), colors);
}
// 0: the PNG only read, what the other runs spend before quantizing.
BENCHMARK(BM_ImageMagickColors)
    ->Arg(0)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
