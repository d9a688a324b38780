/*
 * Tests the palette lookups and the pictures made from them. The standard and websafe lookups are
 * compared with their images pixel by pixel and checked at known cells. The spectrum picture is
 * checked at reference pixels within a tolerance, and for the shape of its hue band. Points
 * outside any picture must give no color. The status and tooltip texts are checked for a color.
 * Images made for a device pixel ratio must show, at each device pixel, the color that the lookup
 * gives for the logical pixel it falls in.
 */
#include "color/color_text.h"
#include "support/picture_ratio.h"
#include "wheel/palettes.h"
#include "wheel/ui/spectrum_picture.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Short alias for MakeColorRef that keeps the case tables narrow.
ColorRef Rgb(int red, int green, int blue)
{
  return MakeColorRef(red, green, blue);
}

// A lookup point and the color expected there.
struct PointColor
{
  int X, Y;
  ColorRef Expected;
};

TEST(StandardPalette, KnownCells)
{
  const PointColor cases[] = {
      {0, 0, Rgb(0, 0, 0)},         {319, 0, Rgb(248, 248, 248)}, {319, 53, Rgb(255, 0, 0)},
      {0, 53, Rgb(255, 48, 0)},     {75, 53, Rgb(128, 255, 0)},   {159, 53, Rgb(0, 255, 255)},
      {319, 7, Rgb(255, 219, 219)}, {0, 7, Rgb(255, 225, 219)},   {9, 6, Rgb(0, 0, 0)},
      {10, 6, Rgb(8, 8, 8)},
  };
  for (const PointColor& c : cases) {
    const auto color = StandardColorAt(c.X, c.Y);
    ASSERT_TRUE(color.has_value()) << c.X << "," << c.Y;
    EXPECT_EQ(*color, c.Expected) << c.X << "," << c.Y;
  }
}

TEST(StandardPalette, PictureMatchesTheLookupEverywhere)
{
  const QImage image = StandardPaletteImage();
  ASSERT_EQ(image.size(), QSize(320, 54));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto color = StandardColorAt(x, y);
      ASSERT_TRUE(color.has_value());
      // Converting with ColorRefFromRgb lets the image's QRgb be compared with the lookup's
      // ColorRef.
      ASSERT_EQ(ColorRefFromRgb(image.pixel(x, y)), *color) << x << "," << y;
    }
  }
}

TEST(WebsafePalette, KnownCells)
{
  // The cases fit cells 9 pixels square, where blue is (x/9)%6 times 51, green is (x/9)/6 times 51
  // and red is (y/9) times 51. For example, (170, 30) gives x/9 = 18, so blue 0 and green 153, and
  // y/9 = 3, so red 153.
  const PointColor cases[] = {
      {0, 0, Rgb(0, 0, 0)},       {45, 0, Rgb(0, 0, 255)},     {54, 0, Rgb(0, 51, 0)},
      {323, 0, Rgb(0, 255, 255)}, {0, 9, Rgb(51, 0, 0)},       {323, 53, Rgb(255, 255, 255)},
      {8, 8, Rgb(0, 0, 0)},       {170, 30, Rgb(153, 153, 0)},
  };
  for (const PointColor& c : cases) {
    const auto color = WebsafeColorAt(c.X, c.Y);
    ASSERT_TRUE(color.has_value()) << c.X << "," << c.Y;
    EXPECT_EQ(*color, c.Expected) << c.X << "," << c.Y;
  }
}

TEST(WebsafePalette, PictureMatchesTheLookupAndHoldsAll216Colors)
{
  const QImage image = WebsafePaletteImage();
  ASSERT_EQ(image.size(), QSize(324, 54));
  QSet<ColorRef> seen;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto color = WebsafeColorAt(x, y);
      ASSERT_TRUE(color.has_value());
      ASSERT_EQ(ColorRefFromRgb(image.pixel(x, y)), *color) << x << "," << y;
      seen.insert(*color);
    }
  }
  // 36 columns by 6 rows of cells give 216 = 6 × 6 × 6 distinct colors.
  EXPECT_EQ(seen.size(), 216);
}

TEST(Palettes, PointsOutsideThePicturesGiveNoColor)
{
  const QImage& spectrum = SpectrumPicture();
  for (const QPoint p :
       {QPoint(-1, 0), QPoint(0, -1), QPoint(-1000, -1000), QPoint(400, 20), QPoint(20, 400)}) {
    EXPECT_FALSE(StandardColorAt(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_FALSE(WebsafeColorAt(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_FALSE(SpectrumColorAt(spectrum, p.x(), p.y())) << p.x() << "," << p.y();
  }
  // The first coordinate past each edge gives no color: 320 and 324 wide, 54 high for both
  // palettes.
  EXPECT_FALSE(StandardColorAt(320, 0));
  EXPECT_FALSE(StandardColorAt(0, 54));
  EXPECT_FALSE(WebsafeColorAt(324, 0));
  EXPECT_FALSE(WebsafeColorAt(0, 54));
  // The spectrum ends at column 344 and row 54.
  EXPECT_FALSE(SpectrumColorAt(spectrum, 345, 0));
  EXPECT_FALSE(SpectrumColorAt(spectrum, 0, 55));
  // A null image gives no color rather than a read outside it.
  EXPECT_FALSE(SpectrumColorAt(QImage(), 0, 0));
}

TEST(SpectrumPicture, MatchesTheReferencePixels)
{
  const QImage& picture = SpectrumPicture();
  ASSERT_EQ(picture.size(), QSize(SpectrumPictureWidth, SpectrumPictureHeight));
  // Rows and columns are spread from one edge to the other, so the whole band is checked.
  const int rows[] = {0, 10, 27, 45, 54};
  const int columns[] = {0, 57, 115, 172, 230, 287, 344};
  const int samples[5][7][3] = {
      {{253, 236, 235},
       {254, 247, 233},
       {246, 254, 234},
       {235, 254, 246},
       {234, 247, 253},
       {238, 238, 252},
       {251, 236, 238}},
      {{254, 142, 142},
       {255, 208, 142},
       {199, 253, 142},
       {145, 252, 209},
       {142, 211, 246},
       {153, 151, 241},
       {238, 147, 157}},
      {{251, 1, 0}, {251, 145, 0}, {128, 247, 1}, {7, 247, 145}, {1, 152, 236}, {25, 17, 222}, {214, 6, 32}},
      {{95, 1, 0}, {95, 56, 0}, {49, 95, 0}, {3, 96, 58}, {0, 58, 90}, {10, 7, 85}, {82, 3, 14}},
      {{18, 0, 0}, {17, 12, 0}, {8, 19, 0}, {1, 18, 10}, {0, 11, 17}, {2, 1, 15}, {14, 1, 1}},
  };
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 7; ++c) {
      const auto color = SpectrumColorAt(picture, columns[c], rows[r]);
      ASSERT_TRUE(color.has_value());
      // A tolerance of 6 per channel accepts small differences in how the band is produced.
      EXPECT_LE(std::abs(RedOf(*color) - samples[r][c][0]), 6)
          << "row " << rows[r] << " column " << columns[c];
      EXPECT_LE(std::abs(GreenOf(*color) - samples[r][c][1]), 6)
          << "row " << rows[r] << " column " << columns[c];
      EXPECT_LE(std::abs(BlueOf(*color) - samples[r][c][2]), 6)
          << "row " << rows[r] << " column " << columns[c];
    }
  }
}

TEST(SpectrumPicture, IsAHueBandBetweenTheReferences)
{
  const QImage& picture = SpectrumPicture();
  // The full-color row runs through pure yellow, green, cyan, blue and magenta, not muddy mixes.
  int yellowish = 0, cyanish = 0, magentaish = 0;
  for (int x = 0; x < picture.width(); ++x) {
    // Row 27 is the middle, full-color row.
    const QRgb pixel = picture.pixel(x, 27);
    if (qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) < 20)
      ++yellowish;
    if (qGreen(pixel) > 200 && qBlue(pixel) > 200 && qRed(pixel) < 20)
      ++cyanish;
    if (qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 30)
      ++magentaish;
  }
  EXPECT_GT(yellowish, 0);
  EXPECT_GT(cyanish, 0);
  EXPECT_GT(magentaish, 0);
  // Lighter towards the top, darker towards the bottom, in every column.
  for (int x = 0; x < picture.width(); x += 7) {
    // qGray is the brightness: the top row is lighter than the middle, and the middle lighter than
    // row 54, sampled every seventh column.
    EXPECT_GT(qGray(picture.pixel(x, 0)), qGray(picture.pixel(x, 27))) << x;
    EXPECT_GT(qGray(picture.pixel(x, 27)), qGray(picture.pixel(x, 54))) << x;
  }
}

TEST(SpectrumPicture, TakesThePicturesOwnPixelNotTheStretchedDisplay)
{
  const QImage& picture = SpectrumPicture();
  // Column 323 is the last column of a 324-wide display. The lookup must read the stored pixel at
  // 323 and not the column 344 that a stretched display would show there.
  const auto color = SpectrumColorAt(picture, 323, 27);
  ASSERT_TRUE(color.has_value());
  EXPECT_EQ(*color, ColorRefFromRgb(picture.pixel(323, 27)));
  EXPECT_NE(*color, ColorRefFromRgb(picture.pixel(344, 27)));
}

TEST(ColorTexts, StatusAndToolTip)
{
  EXPECT_EQ(ColorStatusText(Rgb(255, 128, 0)), QStringLiteral("RGB: 255:128:0"));
  EXPECT_EQ(ColorStatusText(Rgb(0, 0, 0)), QStringLiteral("RGB: 0:0:0"));
  // The status text is decimal. The tooltip is upper-case hex, two digits per channel with a
  // leading zero, as in 0A.
  EXPECT_EQ(ColorToolTipText(Rgb(255, 128, 0)), QStringLiteral("HEX: FF8000\nR: 255\nG: 128\nB: 0"));
  EXPECT_EQ(ColorToolTipText(Rgb(10, 0, 171)), QStringLiteral("HEX: 0A00AB\nR: 10\nG: 0\nB: 171"));
}

} // namespace

namespace {

TEST(PalettesAtRatio, EveryLogicalPixelShowsTheColorItsLookupTakes)
{
  for (const double ratio : {1.25, 1.5, 2.0}) {
    const QImage standard = StandardPaletteImage(ratio);
    const QImage websafe = WebsafePaletteImage(ratio);
    // DeviceSize gives the device-pixel size of the logical size at this ratio.
    ASSERT_EQ(standard.size(), DeviceSize(QSize(320, 54), ratio));
    ASSERT_EQ(websafe.size(), DeviceSize(QSize(324, 54), ratio));
    EXPECT_EQ(standard.devicePixelRatio(), ratio);
    EXPECT_EQ(websafe.devicePixelRatio(), ratio);
    // Each device pixel shows the cell of the logical pixel a pointer over it is reported in.
    for (int y = 0; y < standard.height(); ++y) {
      for (int x = 0; x < standard.width(); ++x) {
        // Each device pixel maps back to its logical pixel through LogicalPixelOf, and the image
        // must show the lookup's color there.
        const ColorRef expected = *StandardColorAt(LogicalPixelOf(x, ratio), LogicalPixelOf(y, ratio));
        ASSERT_EQ(ColorRefFromRgb(standard.pixel(x, y)), expected) << x << "," << y << " at " << ratio;
      }
    }
    for (int y = 0; y < websafe.height(); ++y) {
      for (int x = 0; x < websafe.width(); ++x) {
        const ColorRef expected = *WebsafeColorAt(LogicalPixelOf(x, ratio), LogicalPixelOf(y, ratio));
        ASSERT_EQ(ColorRefFromRgb(websafe.pixel(x, y)), expected) << x << "," << y << " at " << ratio;
      }
    }
  }
  // At ratio 1 nothing changes.
  EXPECT_EQ(StandardPaletteImage(1.0), StandardPaletteImage());
  EXPECT_EQ(StandardPaletteImage(1.0).devicePixelRatio(), 1.0);
}

TEST(SpectrumPicture2x, IsTheSameBandWithFinerSteps)
{
  const QImage& coarse = SpectrumPicture();
  const QImage& fine = SpectrumPicture2x();
  ASSERT_FALSE(fine.isNull());
  // 690 × 110 is twice 345 × 55, and the image reports a ratio of 2.
  ASSERT_EQ(fine.size(), QSize(690, 110));
  EXPECT_EQ(fine.devicePixelRatio(), 2.0);
  // Each 2 x 2 block averages to (nearly) the pixel of the stored picture it covers: the same band.
  int largest = 0;
  for (int y = 0; y < coarse.height(); ++y) {
    for (int x = 0; x < coarse.width(); ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        auto part = [channel](QRgb rgb) {
          return channel == 0 ? qRed(rgb) : channel == 1 ? qGreen(rgb) : qBlue(rgb);
        };
        // Adding 2 before dividing by 4 rounds the mean of the four pixels.
        const int mean = (part(fine.pixel(2 * x, 2 * y)) + part(fine.pixel(2 * x + 1, 2 * y)) +
                          part(fine.pixel(2 * x, 2 * y + 1)) + part(fine.pixel(2 * x + 1, 2 * y + 1)) + 2) /
                         4;
        largest = std::max(largest, std::abs(mean - part(coarse.pixel(x, y))));
      }
    }
  }
  EXPECT_LE(largest, 12);
  // Finer: the steps between neighbours along the middle row are about half as large.
  auto stepSum = [](const QImage& image, int row) {
    long sum = 0;
    for (int x = 1; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, row);
      const QRgb b = image.pixel(x - 1, row);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    return double(sum) / (image.width() - 1);
  };
  // Fine row 55 sits at the middle, as coarse row 27 does. The fine steps must stay below 0.6 of
  // the coarse steps.
  EXPECT_LT(stepSum(fine, 55), 0.6 * stepSum(coarse, 27));
}

TEST(SpectrumPicture2x, ShownStretchedAtEachRatio)
{
  const QSize shown(324, 54);
  // At ratio 1 the display picture is the stored picture smoothly stretched to the shown size.
  EXPECT_EQ(SpectrumDisplayPicture(shown, 1.0),
            SpectrumPicture().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  for (const double ratio : {1.5, 2.0, 3.0}) {
    const QImage picture = SpectrumDisplayPicture(shown, ratio);
    // At other ratios the size is in device pixels and the ratio is recorded on the image.
    EXPECT_EQ(picture.size(), DeviceSize(shown, ratio)) << ratio;
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
  }
}

} // namespace
