#include "favorites/palette_assignment.h"

#include "color/css_color_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace OkLabSearch;

namespace {

/// The colors are taken in cells of 4 x 4 x 4 sRGB values, a block's worth, so that the colors of a cell
/// are measured together.
constexpr int CellShift = 2;
constexpr int CellSide = 1 << CellShift;
constexpr int CellsPerAxis = 256 / CellSide;
constexpr int CellCount = CellsPerAxis * CellsPerAxis * CellsPerAxis;
static_assert(CellSide * CellSide * CellSide == Block);

/// Each cell points at a row of Block labels, one for each of its colors: the color's nearest center,
/// or one of the flags. Every cell not seen yet points at the row of UnknownFlag; every cell whose colors
/// all go to one center, none of which may come closer to it than the closest pixel known, at that
/// center's row; a cell of several centers, or of colors that may come closer, at a row of its own,
/// with NearerFlag on the colors that may come closer. The closest distance known only shrinks, so a
/// color without the flag never becomes the closest pixel. A pixel then costs two look-ups and a count
/// whatever its cell, and the rows stay few enough to be at hand.
constexpr std::uint8_t UnknownFlag = 0x40;
constexpr std::uint8_t NearerFlag = 0x80;
constexpr std::uint8_t CenterBits = 0x3F;
static_assert(PixelAssigner::MaxCenters <= CenterBits);

/// The squared distances of a cell's colors to their centers, kept for the cells with a row of their
/// own and looked at only for colors with NearerFlag.
struct CellDistances
{
  float Of[Block];
};

/// Linear sRGB to the cone responses, and their cube roots to OKLab (Björn Ottosson's matrices).
constexpr double LinearToCone[3][3] = {{0.4122214708, 0.5363325363, 0.0514459929},
                                       {0.2119034982, 0.6806995451, 0.1073969566},
                                       {0.0883024619, 0.2817188376, 0.6299787005}};
constexpr double ConeRootToLab[3][3] = {{0.2104542553, 0.7936177850, -0.0040720468},
                                        {1.9779984951, -2.4285922050, 0.4505937099},
                                        {0.0259040371, 0.7827717662, -0.8086757660}};

/// Which cell a color falls in, and where in the cell it lies: red's, green's and blue's top six bits,
/// and their lowest two.
static_assert(CellShift == 2);
inline int CellOf(QRgb pixel)
{
  return int(((pixel >> 6) & 0x3F000u) | ((pixel >> 4) & 0xFC0u) | ((pixel >> 2) & 0x3Fu));
}
inline int PlaceInCell(QRgb pixel)
{
  return int(((pixel >> 12) & 0x30u) | ((pixel >> 6) & 0xCu) | (pixel & 0x3u));
}

} // namespace

class PixelAssigner::CellTable
{
public:
  explicit CellTable(const Centers& centers) : TheCenters(centers), RowOf(CellCount, 0)
  {
    // Room for every row there can be, set aside at once so that the rows never move.
    Labels.reserve(std::size_t(1 + centers.Count() + CellCount) * Block);
    Labels.resize(std::size_t(1 + centers.Count()) * Block, UnknownFlag);
    for (int c = 0; c < centers.Count(); ++c)
      std::fill_n(Labels.begin() + qsizetype(1 + c) * Block, Block, std::uint8_t(c));
    // Between centers near and other, the colors nearer to near are those whose cube-rooted cone
    // responses x have 2 (other - near) . ConeRootToLab x < |other|^2 - |near|^2: a plane in x.
    const int count = centers.Count();
    Planes.resize(std::size_t(count * count));
    for (int near = 0; near < count; ++near)
      for (int other = 0; other < count; ++other) {
        const double a[3] = {centers.L[std::size_t(near)], centers.A[std::size_t(near)],
                             centers.B[std::size_t(near)]};
        const double b[3] = {centers.L[std::size_t(other)], centers.A[std::size_t(other)],
                             centers.B[std::size_t(other)]};
        Plane& plane = Planes[std::size_t(near * count + other)];
        for (int column = 0; column < 3; ++column) {
          plane.Weight[column] = 0.0;
          for (int row = 0; row < 3; ++row)
            plane.Weight[column] += 2.0 * (b[row] - a[row]) * ConeRootToLab[row][column];
        }
        plane.Limit = (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]) - (a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      }
  }

  const int* Rows() const { return RowOf.data(); }
  const std::uint8_t* LabelRows() const { return Labels.data(); }
  const CellDistances& DistancesOf(int row) const
  {
    return Distances[std::size_t(row - 1 - TheCenters.Count())];
  }

  /// Gives cell its row: a center's when the cell lies plainly on its side of every boundary and
  /// plainly farther from it than the closest pixel known, its own when its colors had to be measured.
  Q_NEVER_INLINE void Judge(int cell, const std::vector<ClusterAssignment>& clusters)
  {
    const int center = PlainCenter(cell, clusters);
    if (center >= 0)
      RowOf[std::size_t(cell)] = 1 + center;
    else
      Measure(cell, clusters);
  }

private:
  struct Plane
  {
    double Weight[3];
    double Limit;
  };

  /// The center every color of cell goes to, found without converting its colors one by one, when the
  /// cell lies wholly on that center's side of every boundary by a margin that the single precision
  /// measure of a pixel cannot cross, and no color of it can come as close to the center as the closest
  /// pixel known. -1 when that cannot be shown, and the colors are to be measured.
  int PlainCenter(int cell, const std::vector<ClusterAssignment>& clusters) const
  {
    static const std::array<double, 256> linear = [] {
      std::array<double, 256> values{};
      for (int i = 0; i < 256; ++i)
        values[std::size_t(i)] = SrgbToLinear(i / 255.0);
      return values;
    }();
    const int corner[3] = {(cell / (CellsPerAxis * CellsPerAxis)) * CellSide,
                           (cell / CellsPerAxis % CellsPerAxis) * CellSide, (cell % CellsPerAxis) * CellSide};
    // Every coefficient of the linear sRGB to cone matrix is positive and the cube root rises, so each
    // cube-rooted cone response of the cell's colors lies between its values at the darkest and the
    // lightest corner. The slack covers the pixels' single precision conversion.
    constexpr double Slack = 2e-5;
    double low[3];
    double high[3];
    for (int row = 0; row < 3; ++row) {
      double darkest = 0.0;
      double lightest = 0.0;
      for (int column = 0; column < 3; ++column) {
        darkest += LinearToCone[row][column] * linear[std::size_t(corner[column])];
        lightest += LinearToCone[row][column] * linear[std::size_t(corner[column] + CellSide - 1)];
      }
      low[row] = std::cbrt(darkest) - Slack;
      high[row] = std::cbrt(lightest) + Slack;
    }
    // The box in OKLab that holds the cell.
    double labLow[3];
    double labHigh[3];
    for (int row = 0; row < 3; ++row) {
      labLow[row] = 0.0;
      labHigh[row] = 0.0;
      for (int column = 0; column < 3; ++column) {
        const double a = ConeRootToLab[row][column] * low[column];
        const double b = ConeRootToLab[row][column] * high[column];
        labLow[row] += std::min(a, b);
        labHigh[row] += std::max(a, b);
      }
    }
    const Centers& centers = TheCenters;
    const int count = centers.Count();
    int near = 0;
    double nearest = std::numeric_limits<double>::max();
    for (int c = 0; c < count; ++c) {
      const double dl = (labLow[0] + labHigh[0]) / 2 - centers.L[std::size_t(c)];
      const double da = (labLow[1] + labHigh[1]) / 2 - centers.A[std::size_t(c)];
      const double db = (labLow[2] + labHigh[2]) / 2 - centers.B[std::size_t(c)];
      const double distance = dl * dl + da * da + db * db;
      if (distance < nearest) {
        nearest = distance;
        near = c;
      }
    }
    // Each plane's largest value on the box is at one of its corners.
    constexpr double Margin = 1e-5;
    for (int other = 0; other < count; ++other) {
      if (other == near)
        continue;
      const Plane& plane = Planes[std::size_t(near * count + other)];
      double largest = 0.0;
      for (int column = 0; column < 3; ++column)
        largest += std::max(plane.Weight[column] * low[column], plane.Weight[column] * high[column]);
      if (largest >= plane.Limit - Margin)
        return -1;
    }
    const double center[3] = {centers.L[std::size_t(near)], centers.A[std::size_t(near)],
                              centers.B[std::size_t(near)]};
    double inside = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
      const double outside = std::max({0.0, labLow[axis] - center[axis], center[axis] - labHigh[axis]});
      inside += outside * outside;
    }
    if (inside - Margin <= double(clusters[std::size_t(near)].Closest))
      return -1;
    return near;
  }

  /// Measures every color of cell and gives it its row.
  void Measure(int cell, const std::vector<ClusterAssignment>& clusters)
  {
    const int red = (cell / (CellsPerAxis * CellsPerAxis)) * CellSide;
    const int green = (cell / CellsPerAxis % CellsPerAxis) * CellSide;
    const int blue = (cell % CellsPerAxis) * CellSide;
    QRgb colors[Block];
    for (int i = 0; i < Block; ++i)
      colors[i] = qRgb(red + i / (CellSide * CellSide), green + i / CellSide % CellSide, blue + i % CellSide);
    LabBlock block;
    ConvertPixels(colors, Block, block);
    CellDistances distances;
    alignas(32) int label[Block];
    NearestCenters(block.L, block.A, block.B, TheCenters, distances.Of, label);
    std::uint8_t labels[Block];
    bool plain = true;
    for (int i = 0; i < Block; ++i) {
      const bool nearer = distances.Of[i] <= clusters[std::size_t(label[i])].Closest;
      labels[i] = std::uint8_t(label[i] | (nearer ? NearerFlag : 0));
      plain = plain && label[i] == label[0] && !nearer;
    }
    if (plain) {
      RowOf[std::size_t(cell)] = 1 + label[0];
      return;
    }
    RowOf[std::size_t(cell)] = int(Labels.size() / Block);
    Labels.insert(Labels.end(), labels, labels + Block);
    Distances.push_back(distances);
  }

  const Centers& TheCenters;
  std::vector<Plane> Planes;
  std::vector<int> RowOf;
  std::vector<std::uint8_t> Labels;
  std::vector<CellDistances> Distances;
};

PixelAssigner::PixelAssigner(const Centers& centers, std::vector<ClusterAssignment> clusters)
    : Cells(std::make_unique<CellTable>(centers)), Rows(Cells->Rows()), Labels(Cells->LabelRows()),
      Clusters(std::move(clusters))
{
  Q_ASSERT(centers.Count() <= MaxCenters && std::size_t(centers.Count()) == Clusters.size());
}

PixelAssigner::~PixelAssigner() = default;

void PixelAssigner::AddRow(const QRgb* line, int width, qint64 rowStart, bool allOpaque)
{
  if (allOpaque)
    Row<true>(line, width, rowStart);
  else
    Row<false>(line, width, rowStart);
}

std::vector<ClusterAssignment> PixelAssigner::Finish()
{
  for (std::size_t c = 0; c < Clusters.size(); ++c)
    Clusters[c].Pixels += Counted[0][c] + Counted[1][c];
  return std::move(Clusters);
}

template <bool AllOpaque> void PixelAssigner::Row(const QRgb* line, int width, qint64 rowStart)
{
  qint64* const even = Counted[0];
  qint64* const odd = Counted[1];
  int x = 0;
  for (; x + 1 < width; x += 2) {
    Take<AllOpaque>(line[x], rowStart + x, even);
    Take<AllOpaque>(line[x + 1], rowStart + x + 1, odd);
  }
  if (x < width)
    Take<AllOpaque>(line[x], rowStart + x, even);
}

/// Most pixels fall in a cell judged before, and one of a single center: they are only counted.
template <bool AllOpaque> void PixelAssigner::Take(QRgb pixel, qint64 at, qint64* counts)
{
  if (!AllOpaque && qAlpha(pixel) < MinOpaqueAlpha)
    return;
  const std::uint8_t label =
      Labels[std::size_t(Rows[CellOf(pixel)]) * Block + std::size_t(PlaceInCell(pixel))];
  if ((label & (UnknownFlag | NearerFlag)) == 0)
    ++counts[label];
  else
    TakeFlagged(pixel, at);
}

/// A pixel of a cell not seen before, or one that may come closer to its center than the closest pixel
/// known.
Q_NEVER_INLINE void PixelAssigner::TakeFlagged(QRgb pixel, qint64 at)
{
  const int cell = CellOf(pixel);
  if (Rows[cell] == 0)
    Cells->Judge(cell, Clusters);
  const int row = Rows[cell];
  const std::uint8_t label = Labels[std::size_t(row) * Block + std::size_t(PlaceInCell(pixel))];
  const std::size_t center = label & CenterBits;
  ++Counted[0][center];
  if ((label & NearerFlag) == 0)
    return;
  ClusterAssignment& cluster = Clusters[center];
  const float best = Cells->DistancesOf(row).Of[PlaceInCell(pixel)];
  if (best < cluster.Closest || (best == cluster.Closest && at < cluster.Place)) {
    cluster.Closest = best;
    cluster.Place = at;
  }
}
