/*
 * Checks that favorite pictures drawn at device pixel ratios above 1 keep their 16 x 16 logical
 * design. At whole ratios, a swatch must match its logical picture pixel for pixel. The set and
 * template pictures at ratio 2 must match block by block within an alpha tolerance. FavoriteIcon
 * must hand out, for each requested density, the picture its drawing function makes at that ratio,
 * also when painted directly onto a ratio-2 image.
 */
#include "favorites/favorite_images.h"
#include "hidpi_support.h"
#include "support/picture_ratio.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const ColorRef Color = MakeColorRef(200, 30, 90);

TEST(HighDensityFavorites, SwatchKeepsItsDesignOnWholeDevicePixels)
{
  const QImage logical = DrawFavoriteSwatch(Color);
  // At ratio r, device pixel (x, y) must equal logical pixel (x / r, y / r) with integer division.
  // For example, at ratio 3, pixels 0 to 2 all copy logical pixel 0.
  for (const int ratio : {2, 3}) {
    const QImage fine = DrawFavoriteSwatch(Color, false, ratio);
    ASSERT_EQ(fine.size(), QSize(16 * ratio, 16 * ratio));
    EXPECT_EQ(fine.devicePixelRatio(), double(ratio));
    // Every device pixel shows what its logical pixel shows: margin, frame and field on whole pixels.
    for (int y = 0; y < fine.height(); ++y)
      for (int x = 0; x < fine.width(); ++x)
        ASSERT_EQ(fine.pixel(x, y), logical.pixel(x / ratio, y / ratio)) << x << "," << y << " at " << ratio;
  }
  // At the fractional ratio 1.5, the websafe swatch is 24 x 24. Pixel (0, 0) is the websafe
  // margin, (2, 12) is the black frame and (12, 12) is the field.
  const QImage websafe = DrawFavoriteSwatch(Color, true, 1.5);
  ASSERT_EQ(websafe.size(), QSize(24, 24));
  EXPECT_EQ(ColorRefOf(websafe.pixel(0, 0)), WebsafeSwatchMargin);
  EXPECT_EQ(websafe.pixel(2, 12), qRgb(0, 0, 0));
  EXPECT_EQ(ColorRefOf(websafe.pixel(12, 12)), Color);
}

TEST(HighDensityFavorites, PicturesAtTwoAreTheSameDesignWithFinerEdges)
{
  struct Case
  {
    const char* Name;
    QImage (*Draw)(double);
  };
  const Case cases[] = {
      {"closed set", &DrawClosedSetImage},
      {"open set", &DrawOpenSetImage},
      {"template", &DrawTemplateImage},
      {"template set", [](double ratio) { return DrawTemplateSetImage(false, ratio); }},
      {"selected template set", [](double ratio) { return DrawTemplateSetImage(true, ratio); }}};
  for (const Case& c : cases) {
    const QImage logical = c.Draw(1.0).convertToFormat(QImage::Format_ARGB32);
    const QImage fine = c.Draw(2.0).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fine.size(), QSize(32, 32)) << c.Name;
    EXPECT_EQ(c.Draw(2.0).devicePixelRatio(), 2.0) << c.Name;
    // Each 2 x 2 block is close to its logical pixel (the same design)...
    int far = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        int alpha = 0;
        for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
          alpha += qAlpha(fine.pixel(2 * x + offset.x(), 2 * y + offset.y()));
        if (std::abs(alpha / 4 - qAlpha(logical.pixel(x, y))) > 96)
          ++far;
      }
    }
    EXPECT_LE(far, 8) << c.Name;
  }
}

TEST(HighDensityFavorites, IconsAreMadeForTheDensityAsked)
{
  const QIcon icon = FavoriteIcon([](double ratio) { return DrawFavoriteSwatch(Color, false, ratio); });
  for (const double ratio : {1.0, 2.0, 3.0}) {
    const QPixmap pixmap = icon.pixmap(QSize(16, 16), ratio);
    EXPECT_EQ(pixmap.size(), QSize(16, 16) * ratio) << ratio;
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
              DrawFavoriteSwatch(Color, false, ratio).convertToFormat(QImage::Format_ARGB32))
        << ratio;
  }
  // Painted straight onto a high-density device, it is the fine picture, not the small one enlarged.
  QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(2.0);
  target.fill(Qt::transparent);
  {
    QPainter painter(&target);
    icon.paint(&painter, QRect(0, 0, 16, 16));
  }
  EXPECT_EQ(target.pixel(2, 16), qRgb(0, 0, 0));     // the frame, two device pixels from the edge
  EXPECT_EQ(ColorRefOf(target.pixel(4, 16)), Color); // the field right beside it
  EXPECT_EQ(ColorRefOf(target.pixel(1, 16)), MakeColorRef(255, 255, 255)); // the margin
}

} // namespace
