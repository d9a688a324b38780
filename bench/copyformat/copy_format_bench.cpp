#include "copyformat/copy_format_list.h"
#include "copyformat/copy_format_renderer.h"

#include <benchmark/benchmark.h>

namespace {

// One copy of the "HTML Code" format, the most used entry: the whole cost of a menu click's rendering.
void RenderHtmlCode(benchmark::State& state)
{
  const QString htmlCode = DefaultCopyFormats().FormatTexts.first();
  const RgbTriple color = MakeRgb(60, 125, 210);
  for (auto _ : state) {
    QString text = RenderCopyFormat(htmlCode, color, u'.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RenderHtmlCode);

// A template touching every model, so the slower channel spaces (HLS, XYZ) are in the figure too.
void RenderAllModels(benchmark::State& state)
{
  const QString allModels = QStringLiteral("rgb({RGB.D.255.R},{RGB.D.255.G},{RGB.D.255.B}) "
                                           "cmy({CMY.D.100.C},{CMY.D.100.M},{CMY.D.100.Y}) "
                                           "hsv({HSV.D.360.H},{HSV.D.100.S},{HSV.D.100.V}) "
                                           "hsl({HSL.D.360.H},{HSL.D.1.S},{HSL.D.1.L}) "
                                           "xyz({XYZ.H.255.X},{XYZ.H.255.Y},{XYZ.H.255.Z})");
  const RgbTriple color = MakeRgb(60, 125, 210);
  for (auto _ : state) {
    QString text = RenderCopyFormat(allModels, color, u'.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RenderAllModels);

// The style-sheet models: every one of them with decimals, each computed once per render as a copy does.
void RenderStyleSheetModels(benchmark::State& state)
{
  const QString styleSheet = QStringLiteral("oklch({OKLCH.D.100:1.L}% {OKLCH.D.1:3.C} {OKLCH.D.360:2.H}) "
                                            "oklab({OKLAB.D.1:3.L} {OKLAB.D.1:3.A} {OKLAB.D.1:3.B}) "
                                            "lab({CIELAB.D.100:2.L}% {CIELAB.D.100:2.A} {CIELAB.D.100:2.B}) "
                                            "lch({CIELCH.D.100:2.L}% {CIELCH.D.100:2.C} {CIELCH.D.360:2.H}) "
                                            "hwb({HWB.D.360:1.H} {HWB.D.100:1.W}% {HWB.D.100:1.B}%)");
  const RgbTriple color = MakeRgb(60, 125, 210);
  for (auto _ : state) {
    QString text = RenderCopyFormat(styleSheet, color, u'.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RenderStyleSheetModels);

// The default "CSS oklch()" entry alone: one menu click's rendering of the new kind.
void RenderOklchDefault(benchmark::State& state)
{
  const QString oklch = DefaultCopyFormats().FormatTexts.at(5);
  const RgbTriple color = MakeRgb(60, 125, 210);
  for (auto _ : state) {
    QString text = RenderCopyFormat(oklch, color, u'.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RenderOklchDefault);

// A format that names the color beside its hex value: the name's search over the CSS table included.
void RenderNameToken(benchmark::State& state)
{
  const QString named = QStringLiteral("{NAME} #{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}");
  const RgbTriple color = MakeRgb(60, 125, 210);
  for (auto _ : state) {
    QString text = RenderCopyFormat(named, color, u'.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RenderNameToken);

} // namespace

BENCHMARK_MAIN();
