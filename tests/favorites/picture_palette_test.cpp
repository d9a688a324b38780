#include "color/css_color_spaces.h"
#include "favorites/picture_palette.h"
#include "support/test_noise.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

struct Region
{
  QRect Area;
  ColorRef Color;
};

QRgb Opaque(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

/// A picture of plain rectangles, each later one painted over the earlier ones.
QImage Regions(QSize size, const std::vector<Region>& regions, QImage::Format format = QImage::Format_RGB32)
{
  QImage picture(size, format);
  picture.fill(Qt::black);
  for (const Region& region : regions)
    for (int y = region.Area.top(); y <= region.Area.bottom(); ++y)
      for (int x = region.Area.left(); x <= region.Area.right(); ++x)
        picture.setPixel(x, y, Opaque(region.Color));
  return picture;
}

std::vector<ColorRef> ColorsOf(const PicturePalette& palette)
{
  std::vector<ColorRef> colors;
  for (const PictureColor& color : palette.Colors)
    colors.push_back(color.Color);
  return colors;
}

double OkLabDistance(ColorRef first, ColorRef second)
{
  const CssCoordinates a = RgbToOkLab(ColorRefToRgb(first));
  const CssCoordinates b = RgbToOkLab(ColorRefToRgb(second));
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

const ColorRef Red = MakeColorRef(220, 30, 40);
const ColorRef Green = MakeColorRef(40, 180, 70);
const ColorRef Blue = MakeColorRef(30, 60, 200);
const ColorRef Yellow = MakeColorRef(250, 220, 60);

TEST(PicturePaletteTest, FastOkLabAgreesWithTheStyleSheetConversion)
{
  for (int red = 0; red < 256; red += 15)
    for (int green = 0; green < 256; green += 15)
      for (int blue = 0; blue < 256; blue += 15) {
        const OkLabPoint fast = FastOkLab(red, green, blue);
        const CssCoordinates exact =
            RgbToOkLab(MakeRgb(std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)));
        ASSERT_NEAR(fast.L, exact[0], 2e-4) << red << ' ' << green << ' ' << blue;
        ASSERT_NEAR(fast.A, exact[1], 2e-4) << red << ' ' << green << ' ' << blue;
        ASSERT_NEAR(fast.B, exact[2], 2e-4) << red << ' ' << green << ' ' << blue;
      }
}

TEST(PicturePaletteTest, EveryColorComesBackFromItsOkLab)
{
  for (int red = 0; red < 256; red += 5)
    for (int green = 0; green < 256; green += 5)
      for (int blue = 0; blue < 256; blue += 5) {
        const ColorRef color = MakeColorRef(red, green, blue);
        ASSERT_EQ(OkLabToColor(FastOkLab(red, green, blue)), color) << red << ' ' << green << ' ' << blue;
      }
  // A point outside the sRGB cube is brought into it.
  EXPECT_EQ(OkLabToColor({1.5f, 0.0f, 0.0f}), MakeColorRef(255, 255, 255));
  EXPECT_EQ(OkLabToColor({-0.2f, 0.0f, 0.0f}), MakeColorRef(0, 0, 0));
}

TEST(PicturePaletteTest, FindsTheExactColorsOfPlainAreasInCoverageOrder)
{
  // 100 x 60: yellow covers 45 %, blue 30 %, green 15 %, red 10 %.
  const QImage picture = Regions({100, 60}, {{QRect(0, 0, 100, 60), Yellow},
                                             {QRect(0, 0, 50, 36), Blue},
                                             {QRect(50, 0, 25, 36), Green},
                                             {QRect(75, 0, 25, 24), Red}});
  const PicturePalette palette = FindPicturePalette(picture, 4);
  ASSERT_EQ(palette.Status, PicturePaletteStatus::Found);
  EXPECT_EQ(ColorsOf(palette), (std::vector<ColorRef>{Yellow, Blue, Green, Red}));
  const qint64 pixels[] = {2700, 1800, 900, 600};
  for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
    const PictureColor& color = palette.Colors[i];
    EXPECT_EQ(color.Pixels, pixels[i]);
    EXPECT_DOUBLE_EQ(color.Coverage, double(pixels[i]) / 6000.0);
    // The marker stands on a pixel of the color itself.
    ASSERT_TRUE(picture.rect().contains(color.Position));
    EXPECT_EQ(picture.pixel(color.Position), Opaque(color.Color)) << i;
  }
}

TEST(PicturePaletteTest, EveryPixelCountsInTheCoverageOfALargePicture)
{
  // Over a million pixels, four times the sample: the counts are exact only when every pixel is
  // assigned. A thin stripe of 2 % is found all the same.
  const QSize size(1280, 1000);
  const QImage picture = Regions(
      size,
      {{QRect(0, 0, 1280, 1000), Blue}, {QRect(0, 0, 1280, 333), Yellow}, {QRect(0, 980, 1280, 20), Red}});
  const PicturePalette palette = FindPicturePalette(picture, 3);
  ASSERT_EQ(palette.Status, PicturePaletteStatus::Found);
  ASSERT_EQ(ColorsOf(palette), (std::vector<ColorRef>{Blue, Yellow, Red}));
  EXPECT_EQ(palette.Colors[0].Pixels, 1280 * 647);
  EXPECT_EQ(palette.Colors[1].Pixels, 1280 * 333);
  EXPECT_EQ(palette.Colors[2].Pixels, 1280 * 20);
}

TEST(PicturePaletteTest, NoisyClustersGiveTheirMeanColors)
{
  // Three areas whose pixels scatter around their color; the palette has each color within a level or
  // two, ordered by area.
  QImage picture(120, 90, QImage::Format_RGB32);
  TestNoise noise(12345);
  const ColorRef centers[] = {Green, Red, Blue};
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const ColorRef center = centers[x < 60 ? 0 : (x < 100 ? 1 : 2)];
      picture.setPixel(x, y,
                       qRgb(RedOf(center) + noise.Next(12), GreenOf(center) + noise.Next(12),
                            BlueOf(center) + noise.Next(12)));
    }
  const PicturePalette palette = FindPicturePalette(picture, 3);
  ASSERT_EQ(palette.Status, PicturePaletteStatus::Found);
  ASSERT_EQ(palette.Colors.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(OkLabDistance(palette.Colors[std::size_t(i)].Color, centers[i]), 0.01) << i;
    EXPECT_EQ(palette.Colors[std::size_t(i)].Pixels,
              qint64(picture.height()) * (i == 0 ? 60 : (i == 1 ? 40 : 20)));
  }
}

TEST(PicturePaletteTest, TheSamePictureGivesTheSamePaletteEveryTime)
{
  // A picture of many colors, large enough to be sampled, where the seeding's choices matter.
  QImage picture(700, 500, QImage::Format_RGB32);
  TestNoise noise(12345);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y,
                       qRgb((x * 255) / 699, (y * 255) / 499, std::clamp(128 + noise.Next(100), 0, 255)));
  const PicturePalette first = FindPicturePalette(picture, 12);
  ASSERT_EQ(first.Status, PicturePaletteStatus::Found);
  ASSERT_EQ(first.Colors.size(), 12u);
  for (int run = 0; run < 2; ++run) {
    const PicturePalette again = FindPicturePalette(picture, 12);
    ASSERT_EQ(ColorsOf(again), ColorsOf(first));
    for (std::size_t i = 0; i < first.Colors.size(); ++i) {
      EXPECT_EQ(again.Colors[i].Pixels, first.Colors[i].Pixels);
      EXPECT_EQ(again.Colors[i].Position, first.Colors[i].Position);
    }
  }
  // Ordered by coverage, and the coverage adds up to the whole picture.
  qint64 pixels = 0;
  for (std::size_t i = 0; i < first.Colors.size(); ++i) {
    pixels += first.Colors[i].Pixels;
    if (i > 0) {
      EXPECT_GE(first.Colors[i - 1].Pixels, first.Colors[i].Pixels);
    }
  }
  EXPECT_EQ(pixels, qint64(700) * 500);
}

TEST(PicturePaletteTest, TransparentPixelsAreLeftOut)
{
  struct Case
  {
    int Alpha;
    bool Counted;
  };
  const Case cases[] = {{0, false}, {MinOpaqueAlpha - 1, false}, {MinOpaqueAlpha, true}, {255, true}};
  for (const Case& test : cases) {
    // Red covers most of the picture, at the alpha under test; blue and green are opaque.
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(qRgba(RedOf(Red), GreenOf(Red), BlueOf(Red), test.Alpha));
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 40; ++x)
        picture.setPixel(x, y, x < 25 ? Opaque(Blue) : Opaque(Green));
    const PicturePalette palette = FindPicturePalette(picture, 3);
    ASSERT_EQ(palette.Status, PicturePaletteStatus::Found) << test.Alpha;
    const std::vector<ColorRef> colors = ColorsOf(palette);
    if (test.Counted) {
      EXPECT_EQ(colors, (std::vector<ColorRef>{Red, Blue, Green})) << test.Alpha;
    } else {
      EXPECT_EQ(colors, (std::vector<ColorRef>{Blue, Green})) << test.Alpha;
      EXPECT_DOUBLE_EQ(palette.Colors[0].Coverage, 250.0 / 400.0);
    }
  }
  // A premultiplied picture is read by its colors, not its premultiplied channels.
  QImage premultiplied(10, 10, QImage::Format_ARGB32_Premultiplied);
  premultiplied.fill(QColor(200, 100, 50, 200));
  const PicturePalette palette = FindPicturePalette(premultiplied, 2);
  ASSERT_EQ(palette.Colors.size(), 1u);
  EXPECT_LT(OkLabDistance(palette.Colors[0].Color, MakeColorRef(200, 100, 50)), 0.01);

  QImage clear(20, 20, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  EXPECT_EQ(FindPicturePalette(clear, 4).Status, PicturePaletteStatus::NoOpaquePixels);

  // A small mark on a large clear picture: the even sample, one pixel in every few, may miss it, but
  // the picture is not without opaque pixels.
  QImage mark(2400, 1000, QImage::Format_ARGB32);
  mark.fill(Qt::transparent);
  for (int y = 500; y < 502; ++y)
    for (int x = 1200; x < 1202; ++x)
      mark.setPixel(x, y, Opaque(Red));
  mark.setPixel(17, 3, Opaque(Blue));
  const PicturePalette marked = FindPicturePalette(mark, 4);
  ASSERT_EQ(marked.Status, PicturePaletteStatus::Found);
  EXPECT_EQ(ColorsOf(marked), (std::vector<ColorRef>{Red, Blue}));
  EXPECT_EQ(marked.Colors[0].Pixels, 4);
  EXPECT_EQ(marked.Colors[1].Position, QPoint(17, 3));
}

TEST(PicturePaletteTest, APictureOfFewerColorsGivesFewerColorsWithoutDuplicates)
{
  const QImage picture = Regions(
      {30, 30}, {{QRect(0, 0, 30, 30), Yellow}, {QRect(0, 0, 10, 30), Blue}, {QRect(10, 0, 5, 30), Red}});
  for (int count : {3, 4, 8, MaxPictureColors}) {
    const PicturePalette palette = FindPicturePalette(picture, count);
    EXPECT_EQ(ColorsOf(palette), (std::vector<ColorRef>{Yellow, Blue, Red})) << count;
  }
  QImage plain(16, 16, QImage::Format_RGB32);
  plain.fill(Opaque(Green));
  EXPECT_EQ(ColorsOf(FindPicturePalette(plain, 8)), std::vector<ColorRef>{Green});
}

TEST(PicturePaletteTest, TheCountIsKeptWithinItsLimits)
{
  // 64 different colors in stripes.
  QImage picture(64, 8, QImage::Format_RGB32);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 8; ++y)
      picture.setPixel(x, y, qRgb((x % 4) * 80, ((x / 4) % 4) * 80, (x / 16) * 80));
  struct Case
  {
    int Asked;
    std::size_t Found;
  };
  const Case cases[] = {{-5, 2}, {1, 2}, {2, 2}, {8, 8}, {32, 32}, {33, 32}, {1000, 32}};
  for (const Case& test : cases) {
    const PicturePalette palette = FindPicturePalette(picture, test.Asked);
    EXPECT_EQ(palette.Colors.size(), test.Found) << test.Asked;
    const std::vector<ColorRef> colors = ColorsOf(palette);
    EXPECT_EQ(std::set<ColorRef>(colors.begin(), colors.end()).size(), colors.size()) << test.Asked;
  }
}

TEST(PicturePaletteTest, TooLargeAndEmptyPicturesAreRefused)
{
  // One bit a pixel keeps the picture small in memory while it has more pixels than are read.
  QImage huge(10001, 10000, QImage::Format_Mono);
  ASSERT_FALSE(huge.isNull());
  EXPECT_EQ(FindPicturePalette(huge, 8).Status, PicturePaletteStatus::TooLarge);
  EXPECT_TRUE(FindPicturePalette(huge, 8).Colors.empty());
  EXPECT_EQ(FindPicturePalette(QImage(), 8).Status, PicturePaletteStatus::NoPicture);
}

TEST(PicturePaletteTest, CancellingStopsTheWorkAndGivesNoColors)
{
  QImage picture(800, 400, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));

  std::atomic<bool> cancel{true};
  EXPECT_EQ(FindPicturePalette(picture, 8, &cancel).Status, PicturePaletteStatus::Cancelled);

  // Raised while the pixels are assigned: nothing more is reported after the next check.
  for (int at : {3, 20, 60, 99}) {
    cancel = false;
    std::vector<int> reports;
    const PicturePalette palette = FindPicturePalette(picture, 8, &cancel, [&](int percent) {
      reports.push_back(percent);
      if (percent >= at)
        cancel = true;
    });
    EXPECT_EQ(palette.Status, PicturePaletteStatus::Cancelled) << at;
    EXPECT_TRUE(palette.Colors.empty()) << at;
    ASSERT_FALSE(reports.empty());
    EXPECT_LT(reports.back(), 100) << at;
  }

  // Uncancelled, the progress rises to 100.
  cancel = false;
  std::vector<int> reports;
  EXPECT_EQ(FindPicturePalette(picture, 8, &cancel, [&](int percent) { reports.push_back(percent); }).Status,
            PicturePaletteStatus::Found);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.front(), 0);
  EXPECT_EQ(reports.back(), 100);
}

TEST(PicturePaletteTest, TheErrorMeasuresAreOkLabDistances)
{
  const QImage picture = Regions({20, 10}, {{QRect(0, 0, 20, 10), Blue}, {QRect(0, 0, 10, 10), Yellow}});
  EXPECT_NEAR(MeanPaletteError(picture, {Blue, Yellow, Red}), 0.0, 1e-6);
  // Half the pixels are Blue, which is nearer to Red than to Yellow; the other half are exact.
  const double blueToRed = OkLabDistance(Blue, Red);
  ASSERT_LT(blueToRed, OkLabDistance(Blue, Yellow));
  EXPECT_NEAR(MeanPaletteError(picture, {Yellow, Red}), blueToRed / 2, 1e-4);
  EXPECT_EQ(MeanPaletteError(picture, {}), -1.0);

  const QImage reduced = Regions({20, 10}, {{QRect(0, 0, 20, 10), Green}, {QRect(0, 0, 10, 10), Yellow}});
  EXPECT_NEAR(MeanPixelError(picture, reduced), OkLabDistance(Blue, Green) / 2, 1e-4);
  EXPECT_NEAR(MeanPixelError(picture, picture), 0.0, 1e-9);
  EXPECT_EQ(MeanPixelError(picture, reduced.copy(0, 0, 10, 10)), -1.0);
}

TEST(PicturePaletteTest, TheNearestColorIsFoundForEveryPixel)
{
  // Smooth areas with noise, as a photo has, against a palette of colors spread over the cube: the mean
  // error equals the one taken by trying every palette color for every pixel.
  QImage picture(300, 200, QImage::Format_RGB32);
  TestNoise noise(12345);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y,
                       qRgb(std::clamp(x * 255 / 299 + noise.Next(4), 0, 255),
                            std::clamp(y * 255 / 199 + noise.Next(4), 0, 255),
                            std::clamp((x / 40) * 30 + noise.Next(4), 0, 255)));
  std::vector<ColorRef> palette;
  for (int i = 0; i < 32; ++i)
    palette.push_back(MakeColorRef((i * 97) % 256, (i * 57) % 256, (i * 151) % 256));
  double sum = 0.0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const OkLabPoint point = FastOkLab(qRed(pixel), qGreen(pixel), qBlue(pixel));
      double nearest = 1e9;
      for (const ColorRef color : palette) {
        const OkLabPoint other = FastOkLab(RedOf(color), GreenOf(color), BlueOf(color));
        nearest = std::min(nearest, std::hypot(double(point.L) - other.L, double(point.A) - other.A,
                                               double(point.B) - other.B));
      }
      sum += nearest;
    }
  EXPECT_NEAR(MeanPaletteError(picture, palette), sum / (300.0 * 200.0), 1e-6);
}

} // namespace
