#pragma once

#include "favorites/oklab_search.h"

#include <QRgb>
#include <QtGlobal>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

/// Where a cluster of a palette stands as the pixels of a picture are given to their nearest centers.
struct ClusterAssignment
{
  qint64 Pixels = 0;
  /// The squared OKLab distance of the closest pixel found so far, and where it is (y * width + x);
  /// of two pixels equally close, the first.
  float Closest = std::numeric_limits<float>::max();
  qint64 Place = -1;
};

/// Gives every opaque pixel of a picture, a row at a time, to its nearest center: each cluster's pixels
/// and its pixel closest to the center, exactly as measuring every pixel would, at a fraction of the
/// cost. The colors are taken in cells of 4 x 4 x 4 sRGB values; the first pixel that falls in a cell
/// has the cell judged once, and a picture has far fewer cells than pixels.
class PixelAssigner
{
public:
  /// The most centers it takes.
  static constexpr int MaxCenters = 63;

  /// Starts from clusters (one for each center) that may already hold the closest pixels known, as
  /// found in a sample of the picture.
  PixelAssigner(const OkLabSearch::Centers& centers, std::vector<ClusterAssignment> clusters);
  ~PixelAssigner();
  PixelAssigner(const PixelAssigner&) = delete;
  PixelAssigner& operator=(const PixelAssigner&) = delete;

  /// The next row of the picture, which starts at place rowStart; allOpaque when no pixel of it can be
  /// transparent.
  void AddRow(const QRgb* line, int width, qint64 rowStart, bool allOpaque);
  /// The clusters, every row added counted.
  std::vector<ClusterAssignment> Finish();

private:
  class CellTable;

  template <bool AllOpaque> void Row(const QRgb* line, int width, qint64 rowStart);
  template <bool AllOpaque> void Take(QRgb pixel, qint64 at, qint64* counts);
  void TakeFlagged(QRgb pixel, qint64 at);

  std::unique_ptr<CellTable> Cells;
  /// What Cells holds, at hand for every pixel: the row of labels of each cell, and the rows.
  const int* Rows = nullptr;
  const std::uint8_t* Labels = nullptr;
  std::vector<ClusterAssignment> Clusters;
  /// Two sets of counts, for even and odd places, so that two neighbours of one cluster do not wait
  /// for each other's count.
  qint64 Counted[2][MaxCenters] = {};
};
