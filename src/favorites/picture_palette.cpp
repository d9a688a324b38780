#include "favorites/picture_palette.h"

#include "color/css_color_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Pixels are handled in blocks of this many, so the loops over them have a fixed length the compiler
/// turns into vector instructions.
constexpr int Block = 64;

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

/// Linear light of each 8-bit sRGB channel value.
const std::array<float, 256>& LinearTable()
{
  static const std::array<float, 256> table = [] {
    std::array<float, 256> values{};
    for (int i = 0; i < 256; ++i)
      values[std::size_t(i)] = float(SrgbToLinear(i / 255.0));
    return values;
  }();
  return table;
}

/// The cube root of x >= 0: a first guess from the bits of the float, then two Newton steps, which
/// bring it within about 1e-6 of the true root. Plain arithmetic, so a loop of it vectorises.
inline float CubeRoot(float x)
{
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  bits = bits / 3 + 0x2A514067u;
  float y = 0.0f;
  std::memcpy(&y, &bits, sizeof y);
  y = (2.0f * y + x / (y * y)) * (1.0f / 3.0f);
  y = (2.0f * y + x / (y * y)) * (1.0f / 3.0f);
  return y;
}

/// OKLab of linear sRGB, with Björn Ottosson's published matrices (linear sRGB to cone responses, and
/// the cube roots of those to OKLab).
inline void LinearToOkLab(float r, float g, float b, float& outL, float& outA, float& outB)
{
  const float l = CubeRoot(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
  const float m = CubeRoot(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
  const float s = CubeRoot(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
  outL = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
  outA = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
  outB = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
}

/// One block of pixels in OKLab, with which of them are opaque. Unused places hold black.
struct LabBlock
{
  alignas(32) float L[Block];
  alignas(32) float A[Block];
  alignas(32) float B[Block];
  bool Opaque[Block];
};

/// The OKLab of count (at most Block) QRgb pixels.
void ConvertPixels(const QRgb* pixels, int count, LabBlock& block)
{
  const std::array<float, 256>& linear = LinearTable();
  alignas(32) float r[Block];
  alignas(32) float g[Block];
  alignas(32) float b[Block];
  for (int i = 0; i < Block; ++i) {
    const QRgb pixel = i < count ? pixels[i] : 0u;
    r[i] = linear[qRed(pixel)];
    g[i] = linear[qGreen(pixel)];
    b[i] = linear[qBlue(pixel)];
    block.Opaque[i] = i < count && qAlpha(pixel) >= MinOpaqueAlpha;
  }
  for (int i = 0; i < Block; ++i)
    LinearToOkLab(r[i], g[i], b[i], block.L[i], block.A[i], block.B[i]);
}

/// The most centers a nearest-center search takes: a palette's colors, or the colors of a reduced
/// picture that an error measure compares with.
constexpr int MaxCenters = 256;

/// Cluster centers, one array per axis.
struct Centers
{
  std::vector<float> L;
  std::vector<float> A;
  std::vector<float> B;
  int Count() const { return int(L.size()); }
  void Add(float l, float a, float b)
  {
    L.push_back(l);
    A.push_back(a);
    B.push_back(b);
  }
};

/// For each of Block points, the nearest center and its squared distance. The distance is taken as
/// |c|^2 - 2 p.c, which orders the centers as the squared distance does with three fewer operations, and
/// |p|^2 is added at the end: within about 1e-6 of the squared distance, near enough to compare points,
/// while an error measure takes the distance to the chosen center itself. The work is done in local
/// arrays, which nothing else can point into, so the loop over the points becomes vector instructions.
///
/// With prune, only the centers that can be the nearest for some point of the block's bounding box are
/// tried: those no farther from the box than the smallest farthest distance of any center to the box.
/// The neighbouring pixels of a picture's row lie close together, so most centers drop out; the answer
/// is the same as without pruning, since the nearest center of every point is among those tried.
void NearestCenters(const float* pointL, const float* pointA, const float* pointB, const Centers& centers,
                    float* best, int* label, bool prune)
{
  alignas(32) float nearest[Block];
  alignas(32) int chosen[Block];
  alignas(32) float l[Block];
  alignas(32) float a[Block];
  alignas(32) float b[Block];
  for (int i = 0; i < Block; ++i) {
    nearest[i] = std::numeric_limits<float>::max();
    chosen[i] = 0;
    l[i] = pointL[i];
    a[i] = pointA[i];
    b[i] = pointB[i];
  }
  int tried[MaxCenters];
  int count = 0;
  if (prune) {
    float low[3] = {l[0], a[0], b[0]};
    float high[3] = {l[0], a[0], b[0]};
    for (int i = 1; i < Block; ++i) {
      low[0] = std::min(low[0], l[i]);
      high[0] = std::max(high[0], l[i]);
      low[1] = std::min(low[1], a[i]);
      high[1] = std::max(high[1], a[i]);
      low[2] = std::min(low[2], b[i]);
      high[2] = std::max(high[2], b[i]);
    }
    float nearestToBox[MaxCenters];
    float bound = std::numeric_limits<float>::max();
    for (int c = 0; c < centers.Count(); ++c) {
      const float center[3] = {centers.L[std::size_t(c)], centers.A[std::size_t(c)],
                               centers.B[std::size_t(c)]};
      float inside = 0.0f;
      float farthest = 0.0f;
      for (int axis = 0; axis < 3; ++axis) {
        const float outside = std::max({0.0f, low[axis] - center[axis], center[axis] - high[axis]});
        inside += outside * outside;
        const float far = std::max(std::abs(center[axis] - low[axis]), std::abs(center[axis] - high[axis]));
        farthest += far * far;
      }
      nearestToBox[c] = inside;
      bound = std::min(bound, farthest);
    }
    // A hair of slack for the rounding of the distances compared.
    bound = bound * 1.0001f + 1e-7f;
    for (int c = 0; c < centers.Count(); ++c)
      if (nearestToBox[c] <= bound)
        tried[count++] = c;
  } else {
    for (int c = 0; c < centers.Count(); ++c)
      tried[count++] = c;
  }
  for (int t = 0; t < count; ++t) {
    const int c = tried[t];
    const float cl = centers.L[std::size_t(c)];
    const float ca = centers.A[std::size_t(c)];
    const float cb = centers.B[std::size_t(c)];
    const float square = cl * cl + ca * ca + cb * cb;
    const float twiceL = 2.0f * cl;
    const float twiceA = 2.0f * ca;
    const float twiceB = 2.0f * cb;
    for (int i = 0; i < Block; ++i) {
      const float distance = square - twiceL * l[i] - twiceA * a[i] - twiceB * b[i];
      // A mask rather than a branch: all ones where this center is closer.
      const int closer = -int(distance < nearest[i]);
      chosen[i] = (chosen[i] & ~closer) | (c & closer);
      nearest[i] = std::min(distance, nearest[i]);
    }
  }
  for (int i = 0; i < Block; ++i) {
    best[i] = nearest[i] + l[i] * l[i] + a[i] * a[i] + b[i] * b[i];
    label[i] = chosen[i];
  }
}

/// The opaque pixels the iterations work on, one array per axis, padded to whole blocks.
struct Sample
{
  std::vector<float> L;
  std::vector<float> A;
  std::vector<float> B;
  int Size = 0;
};

/// The picture as 32-bit pixels that carry their alpha without premultiplication.
QImage PlainPixels(const QImage& picture)
{
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
    return picture;
  return picture.convertToFormat(QImage::Format_ARGB32);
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
  for (qint64 run = 0; run < wanted; ++run) {
    const qint64 start = run * total / wanted;
    const qint64 end = (run + 1) * total / wanted;
    const qint64 index = start + qint64(random.Next() % std::uint64_t(end - start));
    const QRgb pixel = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(index / width)))[index % width];
    if (qAlpha(pixel) >= MinOpaqueAlpha)
      taken.push_back(pixel);
  }
  Sample sample;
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

inline float SquaredDistance(const Sample& sample, int i, float l, float a, float b)
{
  const float dl = sample.L[std::size_t(i)] - l;
  const float da = sample.A[std::size_t(i)] - a;
  const float db = sample.B[std::size_t(i)] - b;
  return dl * dl + da * da + db * db;
}

/// k-means++: the first center a sample taken at random, each next one a sample taken with a chance in
/// proportion to its squared distance from the nearest center so far. Stops early when every sample
/// already is a center's color, which leaves fewer centers than asked for a picture of fewer colors.
Centers SeedCenters(const Sample& sample, int count, SplitMix64& random, const std::atomic<bool>* cancel)
{
  Centers centers;
  const int first = int(random.Next() % std::uint64_t(sample.Size));
  centers.Add(sample.L[std::size_t(first)], sample.A[std::size_t(first)], sample.B[std::size_t(first)]);
  std::vector<float> nearest(std::size_t(sample.Size), std::numeric_limits<float>::max());
  while (centers.Count() < count) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return centers;
    const std::size_t last = std::size_t(centers.Count() - 1);
    double total = 0.0;
    for (int i = 0; i < sample.Size; ++i) {
      const float distance = SquaredDistance(sample, i, centers.L[last], centers.A[last], centers.B[last]);
      nearest[std::size_t(i)] = std::min(nearest[std::size_t(i)], distance);
      total += nearest[std::size_t(i)];
    }
    if (total <= 0.0)
      break;
    double target = random.Unit() * total;
    int chosen = -1;
    for (int i = 0; i < sample.Size; ++i) {
      if (nearest[std::size_t(i)] <= 0.0f)
        continue;
      // Rounding may leave target a hair above the whole sum: the last candidate is taken then.
      chosen = i;
      target -= nearest[std::size_t(i)];
      if (target < 0.0)
        break;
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

/// Lloyd's iterations on the sample until (almost) no sample changes its cluster. Progress goes from
/// first to last percent. Returns early when cancelled.
void Iterate(const Sample& sample, Centers& centers, const std::atomic<bool>* cancel,
             const PaletteProgress& progress, int& reported, int first, int last)
{
  const int count = centers.Count();
  std::vector<int> labels(sample.L.size(), -1);
  std::vector<double> sums(std::size_t(count) * 3);
  std::vector<qint64> members(static_cast<std::size_t>(count));
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  // A few samples may swap between two nearly equal centers for a long time without changing anything
  // anyone could see; the iterations end when fewer than this many move.
  const int settled = sample.Size / 10000;
  for (int round = 0; round < MaxPaletteIterations; ++round) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return;
    std::fill(sums.begin(), sums.end(), 0.0);
    std::fill(members.begin(), members.end(), 0);
    int moved = 0;
    for (std::size_t at = 0; at < sample.L.size(); at += Block) {
      NearestCenters(&sample.L[at], &sample.A[at], &sample.B[at], centers, best, label, false);
      const int used = int(std::min<std::size_t>(Block, std::size_t(sample.Size) - at));
      for (int i = 0; i < used; ++i) {
        const std::size_t index = at + std::size_t(i);
        const std::size_t c = std::size_t(label[i]);
        moved += labels[index] != label[i] ? 1 : 0;
        labels[index] = label[i];
        sums[c * 3] += sample.L[index];
        sums[c * 3 + 1] += sample.A[index];
        sums[c * 3 + 2] += sample.B[index];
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

/// Where a cluster stands after every pixel was given to its nearest center.
struct Assignment
{
  qint64 Pixels = 0;
  float Closest = std::numeric_limits<float>::max();
  QPoint Position;
};

/// Every opaque pixel to its nearest center: each cluster's pixels and the pixel closest to its center.
/// Progress goes from first to 100 percent. Empty when cancelled.
std::vector<Assignment> AssignAll(const QImage& pixels, const Centers& centers,
                                  const std::atomic<bool>* cancel, const PaletteProgress& progress,
                                  int& reported, int first)
{
  std::vector<Assignment> clusters(std::size_t(centers.Count()));
  LabBlock block;
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  const int width = pixels.width();
  const int height = pixels.height();
  for (int y = 0; y < height; ++y) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
      return {};
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < width; x += Block) {
      const int count = std::min(Block, width - x);
      ConvertPixels(line + x, count, block);
      NearestCenters(block.L, block.A, block.B, centers, best, label, true);
      for (int i = 0; i < count; ++i) {
        if (!block.Opaque[i])
          continue;
        Assignment& cluster = clusters[std::size_t(label[i])];
        ++cluster.Pixels;
        if (best[i] < cluster.Closest) {
          cluster.Closest = best[i];
          cluster.Position = QPoint(x + i, y);
        }
      }
    }
    Report(progress, first + (100 - first) * (y + 1) / height, reported);
  }
  return clusters;
}

} // namespace

OkLabPoint FastOkLab(int red, int green, int blue)
{
  const std::array<float, 256>& linear = LinearTable();
  OkLabPoint point;
  LinearToOkLab(linear[std::size_t(red & 0xFF)], linear[std::size_t(green & 0xFF)],
                linear[std::size_t(blue & 0xFF)], point.L, point.A, point.B);
  return point;
}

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
  const std::vector<Assignment> clusters = AssignAll(pixels, centers, cancel, progress, reported, 40);
  if (cancelled())
    return result;

  // Centers that round to the same 8-bit color are one color of the palette.
  qint64 opaque = 0;
  std::vector<std::pair<PictureColor, float>> found;
  for (int c = 0; c < centers.Count(); ++c) {
    const Assignment& cluster = clusters[std::size_t(c)];
    if (cluster.Pixels == 0)
      continue;
    opaque += cluster.Pixels;
    const ColorRef color =
        OkLabToColor({centers.L[std::size_t(c)], centers.A[std::size_t(c)], centers.B[std::size_t(c)]});
    auto same = std::find_if(found.begin(), found.end(),
                             [color](const auto& entry) { return entry.first.Color == color; });
    if (same == found.end()) {
      found.push_back({PictureColor{color, cluster.Pixels, 0.0, cluster.Position}, cluster.Closest});
      continue;
    }
    same->first.Pixels += cluster.Pixels;
    if (cluster.Closest < same->second) {
      same->second = cluster.Closest;
      same->first.Position = cluster.Position;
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
  const QImage pixels = PlainPixels(picture);
  LabBlock block;
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  double sum = 0.0;
  qint64 opaque = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); x += Block) {
      const int count = std::min(Block, pixels.width() - x);
      ConvertPixels(line + x, count, block);
      NearestCenters(block.L, block.A, block.B, centers, best, label, true);
      for (int i = 0; i < count; ++i) {
        if (!block.Opaque[i])
          continue;
        const std::size_t c = std::size_t(label[i]);
        const double dl = double(block.L[i]) - centers.L[c];
        const double da = double(block.A[i]) - centers.A[c];
        const double db = double(block.B[i]) - centers.B[c];
        sum += std::sqrt(dl * dl + da * da + db * db);
        ++opaque;
      }
    }
  }
  return opaque > 0 ? sum / double(opaque) : -1.0;
}

double MeanPixelError(const QImage& picture, const QImage& reduced)
{
  if (picture.isNull() || picture.size() != reduced.size())
    return -1.0;
  const QImage pixels = PlainPixels(picture);
  const QImage others = PlainPixels(reduced);
  LabBlock block;
  LabBlock other;
  double sum = 0.0;
  qint64 opaque = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    const QRgb* otherLine = reinterpret_cast<const QRgb*>(others.constScanLine(y));
    for (int x = 0; x < pixels.width(); x += Block) {
      const int count = std::min(Block, pixels.width() - x);
      ConvertPixels(line + x, count, block);
      ConvertPixels(otherLine + x, count, other);
      for (int i = 0; i < count; ++i) {
        if (!block.Opaque[i])
          continue;
        const double dl = double(block.L[i]) - other.L[i];
        const double da = double(block.A[i]) - other.A[i];
        const double db = double(block.B[i]) - other.B[i];
        sum += std::sqrt(dl * dl + da * da + db * db);
        ++opaque;
      }
    }
  }
  return opaque > 0 ? sum / double(opaque) : -1.0;
}
