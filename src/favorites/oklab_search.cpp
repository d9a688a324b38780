#include "favorites/oklab_search.h"

#include "color/css_color_spaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace OkLabSearch {

namespace {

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

} // namespace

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

void Centers::Add(float l, float a, float b)
{
  if (Number == Padded()) {
    // Far from every color, so that no search takes one of the places after the last center.
    constexpr float Far = 1.0e6f;
    L.resize(L.size() + CenterGroup, Far);
    A.resize(A.size() + CenterGroup, Far);
    B.resize(B.size() + CenterGroup, Far);
  }
  L[std::size_t(Number)] = l;
  A[std::size_t(Number)] = a;
  B[std::size_t(Number)] = b;
  ++Number;
}

Box BoundsOf(const float* pointL, const float* pointA, const float* pointB)
{
  Box box{{pointL[0], pointA[0], pointB[0]}, {pointL[0], pointA[0], pointB[0]}};
  for (int i = 1; i < Block; ++i) {
    box.Low[0] = std::min(box.Low[0], pointL[i]);
    box.High[0] = std::max(box.High[0], pointL[i]);
    box.Low[1] = std::min(box.Low[1], pointA[i]);
    box.High[1] = std::max(box.High[1], pointA[i]);
    box.Low[2] = std::min(box.Low[2], pointB[i]);
    box.High[2] = std::max(box.High[2], pointB[i]);
  }
  return box;
}

/// The centers that can be the nearest for some point of box, in their order, into tried; how many.
/// Those are the ones no farther from the box than the smallest farthest distance of any center to it:
/// the nearest center of every point in the box is among them. Colors that lie close together, as the
/// neighbouring pixels of a picture's row mostly do, leave one or two.
int CandidateCenters(const Box& box, const Centers& centers, int* tried)
{
  const int count = centers.Count();
  alignas(32) float nearestToBox[MaxCenters];
  alignas(32) float farthestFromBox[MaxCenters];
  for (int group = 0; group < centers.Padded(); group += CenterGroup) {
    alignas(32) float nearest[CenterGroup] = {};
    alignas(32) float farthest[CenterGroup] = {};
    const float* axes[3] = {&centers.L[std::size_t(group)], &centers.A[std::size_t(group)],
                            &centers.B[std::size_t(group)]};
    for (int axis = 0; axis < 3; ++axis) {
      const float low = box.Low[axis];
      const float high = box.High[axis];
      const float* center = axes[axis];
      for (int c = 0; c < CenterGroup; ++c) {
        const float outside = std::max(std::max(0.0f, low - center[c]), center[c] - high);
        nearest[c] += outside * outside;
        const float far = std::max(std::abs(center[c] - low), std::abs(center[c] - high));
        farthest[c] += far * far;
      }
    }
    std::copy_n(nearest, CenterGroup, nearestToBox + group);
    std::copy_n(farthest, CenterGroup, farthestFromBox + group);
  }
  float bound = std::numeric_limits<float>::max();
  for (int c = 0; c < count; ++c)
    bound = std::min(bound, farthestFromBox[c]);
  // A hair of slack for the rounding of the distances compared.
  bound = bound * 1.0001f + 1e-7f;
  int candidates = 0;
  for (int c = 0; c < count; ++c)
    if (nearestToBox[c] <= bound)
      tried[candidates++] = c;
  return candidates;
}

/// For each of Block points, the nearest of the tried centers and its squared distance. The distance is
/// taken as |c|^2 - 2 p.c, which orders the centers as the squared distance does with three fewer
/// operations, and |p|^2 is added at the end: within about 1e-6 of the squared distance, near enough to
/// compare points, while an error measure takes the distance to the chosen center itself. The work is
/// done in local arrays, which nothing else can point into, so the loop over the points becomes vector
/// instructions.
void NearestAmong(const float* pointL, const float* pointA, const float* pointB, const Centers& centers,
                  const int* tried, int count, float* best, int* label)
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

/// For each of Block points, the nearest center and its squared distance, trying only the centers that
/// can be the nearest for some point of the block.
void NearestCenters(const float* pointL, const float* pointA, const float* pointB, const Centers& centers,
                    float* best, int* label)
{
  int tried[MaxCenters];
  const int count = CandidateCenters(BoundsOf(pointL, pointA, pointB), centers, tried);
  NearestAmong(pointL, pointA, pointB, centers, tried, count, best, label);
}

} // namespace OkLabSearch

OkLabPoint FastOkLab(int red, int green, int blue)
{
  const std::array<float, 256>& linear = OkLabSearch::LinearTable();
  OkLabPoint point;
  OkLabSearch::LinearToOkLab(linear[std::size_t(red & 0xFF)], linear[std::size_t(green & 0xFF)],
                             linear[std::size_t(blue & 0xFF)], point.L, point.A, point.B);
  return point;
}
