#include "color/channel_space.h"
#include "color/color_names.h"
#include "color/color_scale.h"
#include "color/color_views.h"
#include "color/color_vision.h"
#include "color/conversions.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

// A spread of colors so branches and sextants vary the way a slider drag makes them vary.
std::array<ColorRef, 256> SampleColors()
{
  std::array<ColorRef, 256> colors{};
  ColorRef state = 0x2545F491;
  for (ColorRef& color : colors) {
    state = state * 1664525u + 1013904223u;
    color = state >> 8;
  }
  return colors;
}

const std::array<ColorRef, 256> Colors = SampleColors();

constexpr ChannelSpace Spaces[] = {ChannelSpace::Rgb, ChannelSpace::Cmy, ChannelSpace::Hsv, ChannelSpace::Hls,
                                   ChannelSpace::Xyz};

void BM_FromColor(benchmark::State& state)
{
  const ChannelSpace space = Spaces[state.range(0)];
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FromColor(space, Colors[index++ & 255]));
  }
}
BENCHMARK(BM_FromColor)->DenseRange(0, 4)->ArgName("space(0=RGB,1=CMY,2=HSV,3=HLS,4=XYZ)");

void BM_ToColor(benchmark::State& state)
{
  const ChannelSpace space = Spaces[state.range(0)];
  std::array<ChannelColor, 256> channels{};
  for (std::size_t index = 0; index < channels.size(); ++index) {
    channels[index] = FromColor(space, Colors[index]);
  }
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToColor(space, channels[index++ & 255]));
  }
}
BENCHMARK(BM_ToColor)->DenseRange(0, 4)->ArgName("space(0=RGB,1=CMY,2=HSV,3=HLS,4=XYZ)");

void BM_RgbToHsl(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RgbToHsl(ColorRefToRgb(Colors[index++ & 255])));
  }
}
BENCHMARK(BM_RgbToHsl);

void BM_HslToRgb(benchmark::State& state)
{
  std::array<HslTriple, 256> triples{};
  for (std::size_t index = 0; index < triples.size(); ++index) {
    triples[index] = RgbToHsl(ColorRefToRgb(Colors[index]));
  }
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HslToRgb(triples[index++ & 255]));
  }
}
BENCHMARK(BM_HslToRgb);

void BM_RgbToHsvAndBack(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HsvToRgb(RgbToHsv(ColorRefToRgb(Colors[index++ & 255]))));
  }
}
BENCHMARK(BM_RgbToHsvAndBack);

void BM_ComputeColorViews(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeColorViews(Colors[index++ & 255]));
  }
}
BENCHMARK(BM_ComputeColorViews);

} // namespace

// Naming one color: the nearest of the CSS named colors in OKLab, as a tool tip or the status bar asks.
void BM_NearestCssColor(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NearestCssColor(ColorRefToRgb(Colors[index++ & 255])));
  }
}
BENCHMARK(BM_NearestCssColor);

// The whole text a tool tip shows: the name, "close to" where it is not exact, and the hex value.
void BM_ColorNameText(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ColorNameText(ColorRefToRgb(Colors[index++ & 255])));
  }
}
BENCHMARK(BM_ColorNameText);

// The tints and shades the refresh makes for the Scale page on every change of the main color: ten
// gamut-mapped steps.
void BM_MakeColorScale(benchmark::State& state)
{
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeColorScale(Colors[index++ & 255]));
  }
}
BENCHMARK(BM_MakeColorScale);

// One color as a color-blind visitor sees it; the template window does twelve per change.
void BM_SimulateVision(benchmark::State& state)
{
  const auto vision = static_cast<VisionDeficiency>(state.range(0));
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateVision(Colors[index++ & 255], vision));
  }
}
BENCHMARK(BM_SimulateVision)->DenseRange(1, 4)->ArgName("vision(1=protan,2=deutan,3=tritan,4=achromat)");

BENCHMARK_MAIN();
