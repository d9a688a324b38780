#include "favorites/palette_assignment.h"
#include "support/test_noise.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using OkLabSearch::Block;
using OkLabSearch::Centers;

Centers CentersOf(const std::vector<QRgb>& colors)
{
  Centers centers;
  for (const QRgb color : colors) {
    const OkLabPoint point = FastOkLab(qRed(color), qGreen(color), qBlue(color));
    centers.Add(point.L, point.A, point.B);
  }
  return centers;
}

/// Every pixel measured on its own against every center: what the assigner must come to.
std::vector<ClusterAssignment> MeasureEveryPixel(const QImage& picture, const Centers& centers,
                                                 std::vector<ClusterAssignment> clusters)
{
  std::vector<int> all(std::size_t(centers.Count()));
  std::iota(all.begin(), all.end(), 0);
  OkLabSearch::LabBlock block;
  alignas(32) float best[Block];
  alignas(32) int label[Block];
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); x += Block) {
      const int count = std::min(Block, pixels.width() - x);
      OkLabSearch::ConvertPixels(line + x, count, block);
      OkLabSearch::NearestAmong(block.L, block.A, block.B, centers, all.data(), centers.Count(), best, label);
      for (int i = 0; i < count; ++i) {
        if (!block.Opaque[i])
          continue;
        ClusterAssignment& cluster = clusters[std::size_t(label[i])];
        ++cluster.Pixels;
        const qint64 at = qint64(y) * pixels.width() + x + i;
        if (best[i] < cluster.Closest || (best[i] == cluster.Closest && at < cluster.Place)) {
          cluster.Closest = best[i];
          cluster.Place = at;
        }
      }
    }
  }
  return clusters;
}

std::vector<ClusterAssignment> Assign(const QImage& picture, const Centers& centers,
                                      std::vector<ClusterAssignment> clusters)
{
  PixelAssigner assigner(centers, std::move(clusters));
  for (int y = 0; y < picture.height(); ++y)
    assigner.AddRow(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width(),
                    qint64(y) * picture.width(), picture.format() == QImage::Format_RGB32);
  return assigner.Finish();
}

/// Soft gradients with noise, as a photo has: most cells lie inside one cluster, many on a boundary.
QImage NoisyGradients(QImage::Format format)
{
  QImage picture(240, 160, format);
  TestNoise noise(777);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const int alpha = format == QImage::Format_RGB32 || (x + y) % 7 != 0 ? 255 : (x % 3 == 0 ? 0 : 127);
      picture.setPixel(x, y,
                       qRgba(std::clamp(x * 255 / 239 + noise.Next(5), 0, 255),
                             std::clamp(y * 255 / 159 + noise.Next(5), 0, 255),
                             std::clamp((x / 30) * 36 + noise.Next(5), 0, 255), alpha));
    }
  return picture;
}

/// Every color of a stretch of the cube, each once: every cell whole, and two colors of one cell often
/// on two sides of a boundary.
QImage EveryColorOfAStretch()
{
  QImage picture(256, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgb(96 + y, x, 200 - y));
  return picture;
}

std::vector<QRgb> SpreadColors(int count)
{
  std::vector<QRgb> colors;
  for (int i = 0; i < count; ++i)
    colors.push_back(qRgb((i * 97 + 13) % 256, (i * 57 + 101) % 256, (i * 151 + 40) % 256));
  return colors;
}

TEST(PaletteAssignmentTest, GivesEveryPixelWhereMeasuringItAloneWould)
{
  struct Case
  {
    const char* Name;
    QImage Picture;
    int Centers;
    /// Whether the clusters start from the closest pixels of a first look, as from a sample.
    bool StartFromSample;
  };
  const Case cases[] = {
      {"noisy gradients, 2 centers", NoisyGradients(QImage::Format_RGB32), 2, false},
      {"noisy gradients, 32 centers", NoisyGradients(QImage::Format_RGB32), 32, false},
      {"noisy gradients, 32 centers, from a sample", NoisyGradients(QImage::Format_RGB32), 32, true},
      {"transparent pixels, 8 centers", NoisyGradients(QImage::Format_ARGB32), 8, true},
      {"every color of a stretch, 32 centers", EveryColorOfAStretch(), 32, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const Centers centers = CentersOf(SpreadColors(test.Centers));
    std::vector<ClusterAssignment> start(std::size_t(test.Centers));
    if (test.StartFromSample) {
      // Every thirteenth pixel looked at first, as the palette's sample is.
      QImage sample = test.Picture.copy();
      for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
          if ((y * sample.width() + x) % 13 != 0)
            sample.setPixel(x, y, qRgba(0, 0, 0, 0));
      start = MeasureEveryPixel(sample, centers, start);
      for (ClusterAssignment& cluster : start)
        cluster.Pixels = 0;
    }
    const std::vector<ClusterAssignment> expected = MeasureEveryPixel(test.Picture, centers, start);
    const std::vector<ClusterAssignment> found = Assign(test.Picture, centers, start);
    ASSERT_EQ(found.size(), expected.size());
    qint64 total = 0;
    for (std::size_t c = 0; c < found.size(); ++c) {
      EXPECT_EQ(found[c].Pixels, expected[c].Pixels) << "center " << c;
      EXPECT_EQ(found[c].Place, expected[c].Place) << "center " << c;
      EXPECT_EQ(found[c].Closest, expected[c].Closest) << "center " << c;
      total += found[c].Pixels;
    }
    // The pictures use most of the centers, so the comparison means something.
    EXPECT_GT(
        std::count_if(found.begin(), found.end(), [](const ClusterAssignment& c) { return c.Pixels > 0; }),
        test.Centers / 4);
    EXPECT_GT(total, 0);
  }
}

} // namespace
