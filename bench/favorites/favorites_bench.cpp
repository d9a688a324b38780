// The favorites stream and the colors model at a size no person reaches by hand: 100,000 nodes.
// Figures: bytes_per_second of writing and reading, the time to load the model, and the memory each
// node costs beyond its record (name included). Then a file near the node limit (144 MB): the peak
// memory of reading it, against the file's size.
#include "favorites/favorite_colors_model.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_stream.h"
#include "favorites/hex_color_name.h"

#include <QFile>
#include <QTemporaryDir>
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
  // A record's copy holds its own name, as a load makes it.
  parsed.VisitAll([&flat](const FavoriteNode<TDRec>* node, int) { flat.push_back(node->Data); });
  parsed.Clear();
  const qint64 beforeRecords = HeapBytesInUse();
  std::vector<TDRec> records = flat;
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

// ---- a file near the node limit --------------------------------------------------------------------

constexpr int NearLimitNodes = MaxFavoriteNodesPerList - 1000;

void AppendInt(QByteArray& out, std::int32_t value)
{
  const auto bits = static_cast<std::uint32_t>(value);
  if (value >= -128 && value <= 127) {
    out.append(char(0x02)).append(char(bits & 0xFF));
  } else if (value >= -32768 && value <= 32767) {
    out.append(char(0x03)).append(char(bits & 0xFF)).append(char((bits >> 8) & 0xFF));
  } else {
    out.append(char(0x04));
    for (int shift = 0; shift < 32; shift += 8)
      out.append(char((bits >> shift) & 0xFF));
  }
}

// Written piece by piece, so making the file costs no memory worth speaking of: sets of 24 entries,
// each node named with 25 characters, as a collection of brand colours grown over the years would be.
QString WriteNearLimitFile(const QTemporaryDir& folder)
{
  const QString path = folder.filePath(QStringLiteral("FavData.tvd"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return {};
  QByteArray piece;
  piece.append(char(0x01));
  AppendInt(piece, NearLimitNodes);
  for (int node = 0; node < NearLimitNodes; ++node) {
    const bool set = node % 25 == 0;
    AppendInt(piece, set ? 0 : 1);
    const QByteArray name = (set ? QByteArrayLiteral("Brand kit set ") : QByteArrayLiteral("Brand colour ")) +
                            QByteArray::number(node).rightJustified(12 - (set ? 1 : 0), '0');
    piece.append(char(0x06)).append(char(name.size())).append(name);
    AppendInt(piece, set ? 0 : std::int32_t(ColorRef(node * 2654435761u) & 0xFFFFFF));
    AppendInt(piece, set ? 1 : 0);
    if (piece.size() > (1 << 20)) {
      file.write(piece);
      piece.clear();
    }
  }
  piece.append(char(0x00));
  piece.append(char(0x01));
  AppendInt(piece, 0);
  for (std::size_t role = 0; role < TemplateRoleCount; ++role)
    AppendInt(piece, 0);
  piece.append(char(0x00));
  file.write(piece);
  return file.error() == QFileDevice::NoError ? path : QString();
}

// Resident memory from /proc/self/status: the current size, or the peak since the last reset.
double ResidentMegabytes(const char* field)
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

void ResetPeakResident()
{
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly))
    clear.write("5");
}

// Reading the file into two trees as the start does. Figures: the file's size, and the peak of
// resident memory during the read beyond what was resident before it, as a multiple of the file and
// for each node.
void ReadFileNearNodeLimit(benchmark::State& state)
{
  QTemporaryDir folder;
  const QString path = WriteNearLimitFile(folder);
  if (path.isEmpty()) {
    state.SkipWithError("the file could not be written");
    return;
  }
  const double fileMegabytes = double(QFile(path).size()) / (1024 * 1024);
  double peakBeyond = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const double before = ResidentMegabytes("VmRSS:");
    ResetPeakResident();
    {
      FavoriteColorTree colors;
      FavoriteTemplateTree templates;
      const FavoritesReadResult result = ReadFavoritesFile(path, colors, templates);
      if (!result.Ok || colors.Count() != NearLimitNodes)
        state.SkipWithError("the file did not read back");
      peakBeyond = std::max(peakBeyond, ResidentMegabytes("VmHWM:") - before);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["file_MB"] = fileMegabytes;
  state.counters["peak_MB"] = peakBeyond;
  state.counters["peak_per_file_byte"] = peakBeyond / fileMegabytes;
  state.counters["peak_bytes_per_node"] = peakBeyond * 1024 * 1024 / NearLimitNodes;
}
BENCHMARK(ReadFileNearNodeLimit)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
