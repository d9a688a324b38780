// DrawWheel's cost on the refresh path: the sixteen scheme colors plus the picture, into a reused image.

#include "color/color_types.h"
#include "wheel/scheme_colors.h"
#include "wheel/wheel_renderer.h"

#include <benchmark/benchmark.h>

namespace {

void DrawWheelBench(benchmark::State& state)
{
  const int schemeKind = int(state.range(0));
  QImage image;
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(60, 125, 210)), schemeKind); // builds the caches
  int step = 0;
  for (auto _ : state) {
    // A different color each time, as while a slider is dragged.
    const ColorRef color = MakeColorRef(60 + step % 150, 125, 210 - step % 90);
    ++step;
    RenderWheel(image, ComputeSchemeColors(color), schemeKind);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(DrawWheelBench)->Arg(0)->Arg(5)->Arg(7)->Unit(benchmark::kMicrosecond);

// The same on a high-density screen: ratio 2 fills four times the pixels, 1.5 two and a quarter times,
// and the arrows are drawn smooth. Argument: the ratio in hundredths; the scheme is Tetrad (most arrows).
void DrawWheelAtRatioBench(benchmark::State& state)
{
  const double ratio = double(state.range(0)) / 100.0;
  QImage image;
  RenderWheel(image, ComputeSchemeColors(MakeColorRef(60, 125, 210)), SchemeTetrad, ratio);
  int step = 0;
  for (auto _ : state) {
    const ColorRef color = MakeColorRef(60 + step % 150, 125, 210 - step % 90);
    ++step;
    RenderWheel(image, ComputeSchemeColors(color), SchemeTetrad, ratio);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["device_pixels"] = double(image.width()) * image.height();
}
BENCHMARK(DrawWheelAtRatioBench)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void SchemeColorsBench(benchmark::State& state)
{
  int step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSchemeColors(MakeColorRef(step % 256, 125, 210)));
    ++step;
  }
}
BENCHMARK(SchemeColorsBench)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
