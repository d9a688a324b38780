#include "favorites/picture_palette.h"

#include "favorites/palette_assignment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

using namespace OkLabSearch;

namespace {

/// The seed of the k-means++ choices and the sample's offsets: fixed, so a picture always gives the same
/// palette.
constexpr std::uint64_t PaletteSeed = 0x5EED0F5A11E77E5ull;

/// splitmix64: a small generator whose sequence is the same with every compiler and library.
class SplitMix64
{
public:
  explicit SplitMix64(std::uint64_t seed) : State(seed) {}
  std::uint64_t Next()
  {
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A number in [0, 1) with 53 random bits.
  double Unit() { return double(Next() >> 11) * 0x1.0p-53; }

private:
  std::uint64_t State;
};

/// The opaque pixels the iterations work on, one array per axis, padded to whole blocks, and where in
/// the picture each was taken (y * width + x).
struct Sample
{
  std::vector<float> L;
  std::vector<float> A;
  std::vector<float> B;
  std::vector<qint64> Places;
  int Size = 0;
};

/// The picture as 32-bit pixels that carry their alpha without premultiplication.
QImage PlainPixels(const QImage& picture)
{
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
    return picture;
  return picture.convertToFormat(QImage::Format_ARGB32);
}

/// The 24 bits of a color interleaved, red's, green's and blue's highest first: colors near each other
/// in the cube mostly lie near each other in this order.
std::uint32_t InterleavedBits(QRgb pixel)
{
  static const std::array<std::uint32_t, 256> spread = [] {
    std::array<std::uint32_t, 256> values{};
    for (std::uint32_t value = 0; value < 256; ++value)
      for (int bit = 0; bit < 8; ++bit)
        values[value] |= ((value >> bit) & 1u) << (3 * bit);
    return values;
  }();
  return spread[std::size_t(qRed(pixel))] << 2 | spread[std::size_t(qGreen(pixel))] << 1 |
         spread[std::size_t(qBlue(pixel))];
}

/// Puts the sampled pixels (and where each was taken) in the order of their interleaved bits, so that
/// each block of the sample holds colors close together and the nearest-center search can leave out
/// the centers far from all of them. A radix sort in two passes of 12 bits: linear, and stable, so the
/// order is the same on every run.
void OrderByColor(std::vector<QRgb>& pixels, std::vector<qint64>& places)
{
  constexpr int Bits = 12;
  constexpr std::size_t Buckets = std::size_t(1) << Bits;
  // Each item is its key above its first place, so that a pass reads the items in a row.
  std::vector<std::uint64_t> items(pixels.size());
  std::vector<std::uint64_t> sorted(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i)
    items[i] = std::uint64_t(InterleavedBits(pixels[i])) << 32 | i;
  std::vector<std::size_t> starts(Buckets);
  for (int shift = 32; shift < 32 + 2 * Bits; shift += Bits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const std::uint64_t item : items)
      ++starts[(item >> shift) & (Buckets - 1)];
    std::size_t next = 0;
    for (std::size_t& bucketStart : starts)
      next += std::exchange(bucketStart, next);
    for (const std::uint64_t item : items)
      sorted[starts[(item >> shift) & (Buckets - 1)]++] = item;
    items.swap(sorted);
  }
  std::vector<QRgb> orderedPixels(pixels.size());
  std::vector<qint64> orderedPlaces(places.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t from = std::size_t(items[i] & 0xFFFFFFFFu);
    orderedPixels[i] = pixels[from];
    orderedPlaces[i] = places[from];
  }
  pixels.swap(orderedPixels);
  places.swap(orderedPlaces);
}

/// An even sample of at most MaxSampledPixels opaque pixels: the picture is cut into as many runs as
/// pixels are wanted, and one pixel at a fixed pseudo-random place in each run is taken, so stripes of
/// the picture's own do not line up with the sample.
Sample TakeSample(const QImage& pixels, SplitMix64& random)
{
  const qint64 width = pixels.width();
  const qint64 total = width * pixels.height();
  const qint64 wanted = std::min(total, MaxSampledPixels);
  std::vector<QRgb> taken;
  taken.reserve(std::size_t(wanted));
  Sample sample;
  sample.Places.reserve(std::size_t(wanted));
  // Run r covers the pixels from r * total / wanted on; the runs' lengths and the row of each pixel
  // are followed step by step rather than divided out for each of the many pixels.
  const qint64 step = total / wanted;
  const qint64 extra = total % wanted;
  qint64 start = 0;
  qint64 carry = 0;
  int row = 0;
  qint64 rowStart = 0;
  for (qint64 run = 0; run < wanted; ++run) {
    qint64 length = step;
    carry += extra;
    if (carry >= wanted) {
      carry -= wanted;
      ++length;
    }
    // A place in the run from the random number's top 32 bits, without a division.
    const qint64 index = start + qint64(((random.Next() >> 32) * std::uint64_t(length)) >> 32);
    start += length;
    while (index >= rowStart + width) {
      rowStart += width;
      ++row;
    }
    const QRgb pixel = reinterpret_cast<const QRgb*>(pixels.constScanLine(row))[index - rowStart];
    if (qAlpha(pixel) >= MinOpaqueAlpha) {
      taken.push_back(pixel);
      sample.Places.push_back(index);
    }
  }
  if (taken.empty() && wanted < total) {
    // Opaque pixels so few that the runs missed them all, as a small mark on a large clear picture has:
    // they are taken one by one.
    for (int y = 0; y < pixels.height() && qint64(taken.size()) < wanted; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
      for (int x = 0; x < pixels.width() && qint64(taken.size()) < wanted; ++x)
        if (qAlpha(line[x]) >= MinOpaqueAlpha) {
          taken.push_back(line[x]);
          sample.Places.push_back(y * width + x);
        }
    }
  }
  OrderByColor(taken, sample.Places);
  sample.Size = int(taken.size());
  const std::size_t padded = (taken.size() + Block - 1) / Block * Block;
  sample.L.resize(padded);
  sample.A.resize(padded);
  sample.B.resize(padded);
  LabBlock block;
  for (std::size_t at = 0; at < taken.size(); at += Block) {
    const int count = int(std::min<std::size_t>(Block, taken.size() - at));
    ConvertPixels(taken.data() + at, count, block);
    std::copy_n(block.L, Block, sample.L.begin() + qsizetype(at));
    std::copy_n(block.A, Block, sample.A.begin() + qsizetype(at));
    std::copy_n(block.B, Block, sample.B.begin() + qsizetype(at));
  }
  return sample;
}

/// k-means++: the first center a sample taken at random, each next one a sample taken with a chance in
/// proportion to its squared distance from the nearest center so far. Stops early when every sample
/// already is a center's color, which leaves fewer centers than asked for a picture of fewer colors.
Centers SeedCenters(const Sample& sample, int count, SplitMix64& random, const std::atomic<bool>* cancel)
{
  Centers centers;
  const int first = int(random.Next() % std::uint64_t(sample.Size));
  centers.Add(sample.L[std::size_t(first)], sample.A[std::size_t(first)], sample.B[std::size_t(first)]);
  // Each sample's squared distance to the nearest center so far, and the sum of those in each block,
  // so that a choice passes over whole blocks. The places after the last sample stay at zero and are
  // never chosen.
  const std::size_t padded = sample.L.size();
  std::vector<float> nearest(padded, 0.0f);
  std::fill_n(nearest.begin(), sample.Size, std::numeric_limits<float>::max());
  std::vector<double> blockTotals(padded / Block);
  while (centers.Count() < count) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return centers;
    const std::size_t last = std::size_t(centers.Count() - 1);
    const float l = centers.L[last];
    const float a = centers.A[last];
    const float b = centers.B[last];
    double total = 0.0;
    std::size_t lastWithDistance = 0;
    for (std::size_t at = 0; at < padded; at += Block) {
      float* const distances = &nearest[at];
      for (int i = 0; i < Block; ++i) {
        const float dl = sample.L[at + std::size_t(i)] - l;
        const float da = sample.A[at + std::size_t(i)] - a;
        const float db = sample.B[at + std::size_t(i)] - b;
        distances[i] = std::min(distances[i], dl * dl + da * da + db * db);
      }
      // Four sums side by side, which do not wait for one another.
      double sums[4] = {};
      for (int i = 0; i < Block; i += 4)
        for (int j = 0; j < 4; ++j)
          sums[j] += distances[i + j];
      blockTotals[at / Block] = (sums[0] + sums[1]) + (sums[2] + sums[3]);
      total += blockTotals[at / Block];
      if (blockTotals[at / Block] > 0.0)
        lastWithDistance = at / Block;
    }
    if (total <= 0.0)
      break;
    // The sample where the running sum passes target; rounding may leave target a hair above the whole
    // sum, and the last sample with a distance is taken then.
    double target = random.Unit() * total;
    int chosen = -1;
    for (std::size_t block = 0; block < blockTotals.size() && chosen < 0; ++block) {
      if (blockTotals[block] <= 0.0)
        continue;
      if (target >= blockTotals[block] && block != lastWithDistance) {
        target -= blockTotals[block];
        continue;
      }
      for (std::size_t i = block * Block; i < (block + 1) * Block; ++i) {
        if (nearest[i] <= 0.0f)
          continue;
        chosen = int(i);
        target -= nearest[i];
        if (target < 0.0)
          break;
      }
    }
    if (chosen < 0)
      break;
    centers.Add(sample.L[std::size_t(chosen)], sample.A[std::size_t(chosen)], sample.B[std::size_t(chosen)]);
  }
  return centers;
}

void Report(const PaletteProgress& progress, int percent, int& reported)
{
  if (progress && percent != reported) {
    reported = percent;
    progress(percent);
  }
}

/// What the iterations keep of each block of the sample: its bounding box, and the sums of its points.
struct SampleBlock
{
  Box Bounds;
  double Sums[3] = {};
  int Used = 0;
  /// The one center all its points went to in the last round, or -1.
  int Center = -1;
};

/// Lloyd's iterations on the sample until (almost) no sample changes its cluster. Progress goes from
/// first to last percent. Returns early when cancelled.
void Iterate(const Sample& sample, Centers& centers, const std::atomic<bool>* cancel,
             const PaletteProgress& progress, int& reported, int first, int last)
{
  const int count = centers.Count();
  std::vector<int> labels(sample.L.size(), -1);
  std::vector<double> sums(std::size_t(count) * 3);
  std::vector<qint64> members(static_cast<std::size_t>(count));
  std::vector<SampleBlock> blocks(sample.L.size() / Block);
  for (std::size_t at = 0, index = 0; at < sample.L.size(); at += Block, ++index) {
    SampleBlock& block = blocks[index];
    block.Bounds = BoundsOf(&sample.L[at], &sample.A[at], &sample.B[at]);
    block.Used = int(std::min<std::size_t>(Block, std::size_t(sample.Size) - at));
    for (std::size_t i = at; i < at + std::size_t(block.Used); ++i) {
      block.Sums[0] += sample.L[i];
      block.Sums[1] += sample.A[i];
      block.Sums[2] += sample.B[i];
    }
  }
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  int tried[MaxCenters];
  // A few samples may swap between two nearly equal centers for a long time without changing anything
  // anyone could see; the iterations end when fewer than this many move.
  const int settled = sample.Size / 10000;
  for (int round = 0; round < MaxPaletteIterations; ++round) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return;
    std::fill(sums.begin(), sums.end(), 0.0);
    std::fill(members.begin(), members.end(), 0);
    int moved = 0;
    for (std::size_t at = 0, index = 0; at < sample.L.size(); at += Block, ++index) {
      SampleBlock& block = blocks[index];
      const int candidates = CandidateCenters(block.Bounds, centers, tried);
      if (candidates == 1) {
        // The whole block goes to one center: its sums count at once.
        const int c = tried[0];
        if (block.Center != c) {
          for (std::size_t i = at; i < at + std::size_t(block.Used); ++i) {
            moved += labels[i] != c ? 1 : 0;
            labels[i] = c;
          }
          block.Center = c;
        }
        sums[std::size_t(c) * 3] += block.Sums[0];
        sums[std::size_t(c) * 3 + 1] += block.Sums[1];
        sums[std::size_t(c) * 3 + 2] += block.Sums[2];
        members[std::size_t(c)] += block.Used;
        continue;
      }
      block.Center = -1;
      NearestAmong(&sample.L[at], &sample.A[at], &sample.B[at], centers, tried, candidates, best, label);
      for (int i = 0; i < block.Used; ++i) {
        const std::size_t point = at + std::size_t(i);
        const std::size_t c = std::size_t(label[i]);
        moved += labels[point] != label[i] ? 1 : 0;
        labels[point] = label[i];
        sums[c * 3] += sample.L[point];
        sums[c * 3 + 1] += sample.A[point];
        sums[c * 3 + 2] += sample.B[point];
        ++members[c];
      }
    }
    for (std::size_t c = 0; c < std::size_t(count); ++c) {
      if (members[c] == 0)
        continue; // an empty cluster keeps its place; the final assignment drops it if it stays empty
      centers.L[c] = float(sums[c * 3] / double(members[c]));
      centers.A[c] = float(sums[c * 3 + 1] / double(members[c]));
      centers.B[c] = float(sums[c * 3 + 2] / double(members[c]));
    }
    Report(progress, first + (last - first) * (round + 1) / MaxPaletteIterations, reported);
    if (moved <= settled)
      break;
  }
}

/// The sample's pixel closest to each center among those nearest to it: where the final assignment
/// starts, so that it need look closely only at pixels that may come closer still.
std::vector<ClusterAssignment> ClosestInSample(const Sample& sample, const Centers& centers)
{
  std::vector<ClusterAssignment> clusters(std::size_t(centers.Count()));
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  for (std::size_t at = 0; at < sample.L.size(); at += Block) {
    NearestCenters(&sample.L[at], &sample.A[at], &sample.B[at], centers, best, label);
    const int used = int(std::min<std::size_t>(Block, std::size_t(sample.Size) - at));
    for (int i = 0; i < used; ++i) {
      ClusterAssignment& cluster = clusters[std::size_t(label[i])];
      const qint64 place = sample.Places[at + std::size_t(i)];
      if (best[i] < cluster.Closest || (best[i] == cluster.Closest && place < cluster.Place)) {
        cluster.Closest = best[i];
        cluster.Place = place;
      }
    }
  }
  return clusters;
}

/// Every opaque pixel to its nearest center, starting from clusters that hold the closest pixels known
/// so far. Progress goes from first to 100 percent. Empty when cancelled.
std::vector<ClusterAssignment> AssignAll(const QImage& pixels, const Centers& centers,
                                         std::vector<ClusterAssignment> clusters,
                                         const std::atomic<bool>* cancel, const PaletteProgress& progress,
                                         int& reported, int first)
{
  PixelAssigner assigner(centers, std::move(clusters));
  const bool allOpaque = pixels.format() == QImage::Format_RGB32;
  const int width = pixels.width();
  const int height = pixels.height();
  for (int y = 0; y < height; ++y) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return {};
    assigner.AddRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)), width, qint64(y) * width,
                    allOpaque);
    Report(progress, first + (100 - first) * (y + 1) / height, reported);
  }
  return assigner.Finish();
}

/// The mean OKLab distance of every opaque pixel of picture to the point that reference gives it, or
/// -1 when no pixel is opaque. reference(x, y, block, points) fills points with those of the Block
/// pixels from (x, y) on, whose own colors are in block.
template <typename Reference> double MeanDistance(const QImage& picture, Reference&& reference)
{
  const QImage pixels = PlainPixels(picture);
  LabBlock block;
  LabBlock points;
  double sum = 0.0;
  qint64 opaque = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); x += Block) {
      const int count = std::min(Block, pixels.width() - x);
      ConvertPixels(line + x, count, block);
      reference(x, y, block, points);
      for (int i = 0; i < count; ++i) {
        if (!block.Opaque[i])
          continue;
        const double dl = double(block.L[i]) - points.L[i];
        const double da = double(block.A[i]) - points.A[i];
        const double db = double(block.B[i]) - points.B[i];
        sum += std::sqrt(dl * dl + da * da + db * db);
        ++opaque;
      }
    }
  }
  return opaque > 0 ? sum / double(opaque) : -1.0;
}

} // namespace

ColorRef OkLabToColor(OkLabPoint point)
{
  const double lab[3] = {point.L, point.A, point.B};
  const double l = lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2];
  const double m = lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2];
  const double s = lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2];
  const double l3 = l * l * l;
  const double m3 = m * m * m;
  const double s3 = s * s * s;
  const double linear[3] = {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
                            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
                            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
  int channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    const double value = std::clamp(linear[i], 0.0, 1.0);
    const double encoded = value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1.0 / 2.4) - 0.055;
    channels[i] = int(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
  }
  return MakeColorRef(channels[0], channels[1], channels[2]);
}

PicturePalette FindPicturePalette(const QImage& picture, int count, const std::atomic<bool>* cancel,
                                  const PaletteProgress& progress)
{
  PicturePalette result;
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    return result;
  if (qint64(picture.width()) * picture.height() > MaxPicturePixels) {
    result.Status = PicturePaletteStatus::TooLarge;
    return result;
  }
  count = std::clamp(count, MinPictureColors, MaxPictureColors);
  int reported = -1;
  Report(progress, 0, reported);
  const auto cancelled = [cancel, &result] {
    if (cancel == nullptr || !cancel->load(std::memory_order_relaxed))
      return false;
    result.Status = PicturePaletteStatus::Cancelled;
    result.Colors.clear();
    return true;
  };

  const QImage pixels = PlainPixels(picture);
  SplitMix64 random(PaletteSeed);
  const Sample sample = TakeSample(pixels, random);
  if (sample.Size == 0) {
    result.Status = PicturePaletteStatus::NoOpaquePixels;
    return result;
  }
  Centers centers = SeedCenters(sample, count, random, cancel);
  if (cancelled())
    return result;
  Report(progress, 5, reported);
  Iterate(sample, centers, cancel, progress, reported, 5, 40);
  if (cancelled())
    return result;
  const std::vector<ClusterAssignment> clusters =
      AssignAll(pixels, centers, ClosestInSample(sample, centers), cancel, progress, reported, 40);
  if (cancelled())
    return result;

  // Centers that round to the same 8-bit color are one color of the palette.
  qint64 opaque = 0;
  std::vector<std::pair<PictureColor, float>> found;
  const auto position = [&pixels](qint64 place) {
    return QPoint(int(place % pixels.width()), int(place / pixels.width()));
  };
  for (int c = 0; c < centers.Count(); ++c) {
    const ClusterAssignment& cluster = clusters[std::size_t(c)];
    if (cluster.Pixels == 0)
      continue;
    opaque += cluster.Pixels;
    const ColorRef color =
        OkLabToColor({centers.L[std::size_t(c)], centers.A[std::size_t(c)], centers.B[std::size_t(c)]});
    auto same = std::find_if(found.begin(), found.end(),
                             [color](const auto& entry) { return entry.first.Color == color; });
    if (same == found.end()) {
      found.push_back({PictureColor{color, cluster.Pixels, 0.0, position(cluster.Place)}, cluster.Closest});
      continue;
    }
    same->first.Pixels += cluster.Pixels;
    if (cluster.Closest < same->second) {
      same->second = cluster.Closest;
      same->first.Position = position(cluster.Place);
    }
  }
  if (opaque == 0) {
    result.Status = PicturePaletteStatus::NoOpaquePixels;
    return result;
  }
  for (auto& [color, closest] : found) {
    color.Coverage = double(color.Pixels) / double(opaque);
    result.Colors.push_back(color);
  }
  std::sort(result.Colors.begin(), result.Colors.end(), [](const PictureColor& a, const PictureColor& b) {
    return a.Pixels != b.Pixels ? a.Pixels > b.Pixels : a.Color < b.Color;
  });
  result.Status = PicturePaletteStatus::Found;
  return result;
}

double MeanPaletteError(const QImage& picture, const std::vector<ColorRef>& palette)
{
  if (palette.empty() || palette.size() > std::size_t(MaxCenters) || picture.isNull())
    return -1.0;
  Centers centers;
  for (ColorRef color : palette) {
    const OkLabPoint point = FastOkLab(RedOf(color), GreenOf(color), BlueOf(color));
    centers.Add(point.L, point.A, point.B);
  }
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  return MeanDistance(picture, [&](int, int, const LabBlock& block, LabBlock& nearest) {
    NearestCenters(block.L, block.A, block.B, centers, best, label);
    for (int i = 0; i < Block; ++i) {
      const std::size_t c = std::size_t(label[i]);
      nearest.L[i] = centers.L[c];
      nearest.A[i] = centers.A[c];
      nearest.B[i] = centers.B[c];
    }
  });
}

double MeanPixelError(const QImage& picture, const QImage& reduced)
{
  if (picture.isNull() || picture.size() != reduced.size())
    return -1.0;
  const QImage others = PlainPixels(reduced);
  return MeanDistance(picture, [&](int x, int y, const LabBlock&, LabBlock& same) {
    const int count = std::min(Block, others.width() - x);
    ConvertPixels(reinterpret_cast<const QRgb*>(others.constScanLine(y)) + x, count, same);
  });
}
