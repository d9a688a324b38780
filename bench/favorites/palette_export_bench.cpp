// Exporting palettes at the most a palette file holds: 65,536 entries that all carry the same name, in
// each format (for CSS every entry needs a property name of its own, "sky", "sky-2", ...), and a project
// whose sets nest 30,000 deep with a color at every level. Figure: the wall time of one export (the goal
// is under 100 ms for each format).
#include "favorites/palette_files.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const std::vector<PaletteEntry>& EqualNames()
{
  static const std::vector<PaletteEntry> entries(MaxPaletteEntries,
                                                 PaletteEntry{QStringLiteral("Sky Blue"), 0x00D27D3C});
  return entries;
}

void ExportEqualNames(benchmark::State& state)
{
  const auto format = static_cast<PaletteFormat>(state.range(0));
  qint64 bytes = 0;
  for (auto _ : state) {
    PaletteExportCuts cuts;
    const QByteArray written = WritePalette(format, QStringLiteral("Sky"), EqualNames(), &cuts);
    if (cuts.LeftOut != 0)
      state.SkipWithError("entries were left out");
    bytes += written.size();
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(bytes);
  state.SetLabel(PaletteExtension(format).toStdString());
}
BENCHMARK(ExportEqualNames)
    ->Arg(int(PaletteFormat::Gimp))
    ->Arg(int(PaletteFormat::Css))
    ->Arg(int(PaletteFormat::HexList))
    ->Unit(benchmark::kMillisecond);

// The whole export of a deeply nested project: naming the entries with their set paths, then writing.
void ExportDeeplyNestedProject(benchmark::State& state)
{
  constexpr int Depth = 30000;
  FavoriteColorTree tree;
  FavoriteColorTree::Node* parent = nullptr;
  for (int level = 0; level < Depth; ++level) {
    TDRec set;
    set.Name = QStringLiteral("Set %1").arg(level);
    set.Kind = TDRec::SetKind;
    parent = tree.Append(parent, set);
    TDRec color;
    color.Name = QStringLiteral("Color %1").arg(level);
    color.Color = ColorRef(level) & 0xFFFFFF;
    tree.Append(parent, color);
  }
  const auto format = static_cast<PaletteFormat>(state.range(0));
  for (auto _ : state) {
    const QByteArray written = WritePalette(format, QStringLiteral("Deep"), FlattenColorTree(tree));
    benchmark::DoNotOptimize(written.data());
    state.counters["file_bytes"] = double(written.size());
  }
  state.SetLabel(PaletteExtension(format).toStdString());
}
BENCHMARK(ExportDeeplyNestedProject)
    ->Arg(int(PaletteFormat::Gimp))
    ->Arg(int(PaletteFormat::Css))
    ->Arg(int(PaletteFormat::HexList))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
