// The favorites stream and the colors model at a size no person reaches by hand: 100,000 nodes.
// Figures: bytes_per_second of writing and reading, the time to load the model, and the memory each
// node costs beyond its record (name included).
#include "favorites/favorite_colors_model.h"
#include "favorites/favorites_stream.h"
#include "favorites/hex_color_name.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vector>

namespace {

constexpr int NodeCount = 100'000;

// Sets of 24 entries each, every eighth set nested in the one before; entries keep their automatic
// names, a few carry longer names of their own.
FavoriteColorTree SampleTree()
{
  FavoriteColorTree tree;
  FavoriteNode<TDRec>* set = nullptr;
  int made = 0;
  while (made < NodeCount) {
    TDRec setRecord;
    setRecord.Name = QStringLiteral("Palette %1").arg(made);
    setRecord.Kind = TDRec::SetKind;
    set = tree.Append(set != nullptr && made % 8 == 0 ? set : nullptr, setRecord);
    ++made;
    for (int entry = 0; entry < 24 && made < NodeCount; ++entry, ++made) {
      TDRec record;
      record.Color = ColorRef(made * 2654435761u) & 0xFFFFFF;
      record.Name =
          entry % 6 == 0 ? QStringLiteral("Brand colour %1").arg(entry) : HexColorName(record.Color);
      tree.Append(set, record);
    }
  }
  return tree;
}

const QByteArray& SampleStream()
{
  static const QByteArray bytes = WriteFavoritesStream(SampleTree(), {}, DefaultTemplateColors);
  return bytes;
}

// Heap memory in use, allocator overhead included. Unlike the resident size it does not depend on
// whether memory freed earlier is reused, so two measurements in one run compare fairly.
qint64 HeapBytesInUse()
{
  return qint64(mallinfo2().uordblks);
}

void WriteStream100k(benchmark::State& state)
{
  const FavoriteColorTree tree = SampleTree();
  qint64 bytes = 0;
  for (auto _ : state) {
    QByteArray out = WriteFavoritesStream(tree, {}, DefaultTemplateColors);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(bytes);
  state.counters["stream_bytes"] = double(SampleStream().size());
}
BENCHMARK(WriteStream100k)->Unit(benchmark::kMillisecond);

void ReadStream100k(benchmark::State& state)
{
  const QByteArray& bytes = SampleStream();
  for (auto _ : state) {
    FavoriteColorTree colors;
    FavoriteTemplateTree templates;
    const FavoritesReadResult result = ReadFavoritesStream(bytes, colors, templates);
    if (!result.Ok || colors.Count() != NodeCount)
      state.SkipWithError("the sample stream did not read back");
    benchmark::DoNotOptimize(colors.Root());
  }
  state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(ReadStream100k)->Unit(benchmark::kMillisecond);

// What opening a project of 100,000 colors costs: reading the file's bytes into a tree and handing it
// to the model the tree view shows.
void LoadColorsModel100k(benchmark::State& state)
{
  const QByteArray& bytes = SampleStream();
  FavoriteColorsModel model;
  for (auto _ : state) {
    FavoriteColorTree colors;
    FavoriteTemplateTree templates;
    ReadFavoritesStream(bytes, colors, templates);
    model.ReplaceTree(std::move(colors));
    benchmark::DoNotOptimize(model.rowCount());
  }
  model.Clear();

  // Memory: the records alone (fresh names, as a load makes them) against the loaded model.
  FavoriteColorTree parsed;
  FavoriteTemplateTree templates;
  ReadFavoritesStream(bytes, parsed, templates);
  std::vector<TDRec> flat;
  flat.reserve(NodeCount);
  parsed.VisitAll([&flat](const FavoriteNode<TDRec>* node, int) {
    TDRec record = node->Data;
    record.Name = QString(node->Data.Name.constData(), node->Data.Name.size()); // its own copy
    flat.push_back(std::move(record));
  });
  parsed.Clear();
  const qint64 beforeRecords = HeapBytesInUse();
  std::vector<TDRec> records = flat;
  for (TDRec& record : records)
    record.Name = QString(record.Name.constData(), record.Name.size());
  const qint64 recordBytes = HeapBytesInUse() - beforeRecords;
  records.clear();
  records.shrink_to_fit();

  const qint64 beforeModel = HeapBytesInUse();
  {
    FavoriteColorTree colors;
    ReadFavoritesStream(bytes, colors, templates);
    model.ReplaceTree(std::move(colors));
  }
  const qint64 modelBytes = HeapBytesInUse() - beforeModel;
  state.counters["record_bytes_per_node"] = double(recordBytes) / NodeCount;
  state.counters["bytes_per_node_beyond_records"] = double(modelBytes - recordBytes) / NodeCount;
}
BENCHMARK(LoadColorsModel100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
