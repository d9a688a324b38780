#include "pickers/magnifier.h"

#include <gtest/gtest.h>

namespace {

TEST(Magnifier, CellBlocksAndTheirSourcePixels)
{
  EXPECT_EQ(MagnifierCellRect(0, 0), QRect(0, 0, 15, 11));
  EXPECT_EQ(MagnifierCellRect(2, 2), QRect(30, 22, 15, 11));
  EXPECT_EQ(MagnifierCellRect(1, 3), QRect(45, 11, 15, 11));
  EXPECT_EQ(MagnifierCellRect(4, 4), QRect(60, 44, 15, 11));
  EXPECT_EQ(MagnifierSourcePixel(QPoint(100, 50), 0, 0), QPoint(98, 48));
  EXPECT_EQ(MagnifierSourcePixel(QPoint(100, 50), 2, 2), QPoint(100, 50));
  EXPECT_EQ(MagnifierSourcePixel(QPoint(100, 50), 1, 3), QPoint(101, 49));
  EXPECT_EQ(MagnifierSourcePixel(QPoint(100, 50), 4, 4), QPoint(102, 52));
}

TEST(Magnifier, PanelCornerRule)
{
  const QSize screen(1920, 1080);
  struct Case
  {
    QPoint Pointer;
    QPoint Corner;
  };
  const Case cases[] = {
      {{1920 - 151, 0}, {1808, 0}},   // 151 from the right edge: stays at the top-right
      {{1920 - 149, 119}, {0, 0}},    // near the right edge and in the top rows: jumps left
      {{1920 - 149, 120}, {1808, 0}}, // below the top rows: back at the top-right
      {{1920 - 150, 0}, {1808, 0}},   {{1919, 0}, {0, 0}}, {{0, 0}, {1808, 0}}, {{960, 540}, {1808, 0}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(PanelCorner(test.Pointer, screen), test.Corner) << test.Pointer.x() << "," << test.Pointer.y();
  EXPECT_EQ(PanelCorner(QPoint(1200, 10), QSize(1280, 1024)), QPoint(0, 0));
  EXPECT_EQ(PanelCorner(QPoint(100, 10), QSize(1280, 1024)), QPoint(1168, 0));
}

TEST(Magnifier, BlocksShowTheNeighbourhoodWithTheCross)
{
  // Every pixel of the picture has its own color, so each block can be traced to its source.
  QImage picture(20, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      picture.setPixel(x, y, qRgb(x * 10, y * 10, 77));
  QImage view;
  const QRgb outside = qRgb(1, 2, 3);
  DrawMagnifier(view, picture, QPoint(10, 5), outside);
  ASSERT_EQ(view.size(), QSize(75, 55));
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const QRect block = MagnifierCellRect(row, column);
      const QRgb expected = qRgb((10 + column - 2) * 10, (5 + row - 2) * 10, 77);
      EXPECT_EQ(view.pixel(block.topLeft()), expected) << row << "," << column;
      EXPECT_EQ(view.pixel(block.bottomRight()), expected) << row << "," << column;
    }
  }
  const QRgb centre = qRgb(100, 50, 77);
  const QRgb grey = MagnifierCrossColor;
  for (const QPoint arm : {QPoint(37, 22), QPoint(37, 26), QPoint(37, 28), QPoint(37, 32), QPoint(31, 27),
                           QPoint(35, 27), QPoint(39, 27), QPoint(43, 27)})
    EXPECT_EQ(view.pixel(arm), grey) << arm.x() << "," << arm.y();
  // The middle three pixels stay free, and the arms stop before their end points.
  EXPECT_EQ(view.pixel(36, 27), centre);
  EXPECT_EQ(view.pixel(37, 27), centre);
  EXPECT_EQ(view.pixel(38, 27), centre);
  EXPECT_EQ(view.pixel(44, 27), centre);
  EXPECT_EQ(view.pixel(30, 27), centre);
  EXPECT_EQ(view.pixel(37, 21), qRgb(100, 40, 77)); // the block above the centre
  EXPECT_EQ(view.pixel(37, 33), qRgb(100, 60, 77)); // the block below
}

TEST(Magnifier, PixelsBeyondTheEdgeShowTheOutsideColor)
{
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(qRgb(255, 255, 255));
  QImage view;
  const QRgb outside = qRgb(1, 2, 3);
  DrawMagnifier(view, picture, QPoint(0, 0), outside);
  EXPECT_EQ(view.pixel(MagnifierCellRect(0, 0).topLeft()), outside);
  EXPECT_EQ(view.pixel(MagnifierCellRect(2, 1).topLeft()), outside);
  EXPECT_EQ(view.pixel(MagnifierCellRect(2, 2).topLeft()), qRgb(255, 255, 255));
  EXPECT_EQ(view.pixel(MagnifierCellRect(4, 4).topLeft()), qRgb(255, 255, 255));
  EXPECT_EQ(PictureColorAt(picture, QPoint(4, 0)), std::nullopt);
  EXPECT_EQ(PictureColorAt(picture, QPoint(-1, 0)), std::nullopt);
  EXPECT_EQ(PictureColorAt(picture, QPoint(3, 3)), MakeColorRef(255, 255, 255));
}

TEST(Magnifier, LabelText)
{
  EXPECT_EQ(PixelLabelText(MakeColorRef(60, 125, 210)), QStringLiteral("R:60 G:125 B:210"));
  EXPECT_EQ(PixelLabelText(MakeColorRef(255, 255, 255)), QStringLiteral("R:255 G:255 B:255"));
  EXPECT_EQ(PixelLabelText(0), QStringLiteral("R:0 G:0 B:0"));
}

TEST(Magnifier, DevicePixelUnderThePointer)
{
  EXPECT_EQ(DevicePixelAt(QPointF(10.7, 3.2), 1.0), QPoint(10, 3));
  EXPECT_EQ(DevicePixelAt(QPointF(10.5, 3.0), 2.0), QPoint(21, 6));
  EXPECT_EQ(DevicePixelAt(QPointF(10.0, 3.5), 2.0), QPoint(20, 7));
  EXPECT_EQ(DevicePixelAt(QPointF(1.0 / 3.0, 2.0 / 3.0), 1.5), QPoint(0, 1));
}

TEST(Magnifier, WholeLogicalReportsKeepAFinerPixel)
{
  // At ratio 2 the logical pixel (10, 20) holds the device pixels (20..21, 40..41).
  EXPECT_TRUE(PositionCoversPixel(QPointF(10, 20), 2.0, QPoint(21, 41)));
  EXPECT_TRUE(PositionCoversPixel(QPointF(10, 20), 2.0, QPoint(20, 40)));
  EXPECT_FALSE(PositionCoversPixel(QPointF(10, 20), 2.0, QPoint(22, 40)));
  EXPECT_FALSE(PositionCoversPixel(QPointF(10, 20), 2.0, QPoint(19, 40)));
  // A fractional report is finer than a logical pixel and decides by itself.
  EXPECT_FALSE(PositionCoversPixel(QPointF(10.5, 20), 2.0, QPoint(21, 40)));
  // Without scaling every report is exact.
  EXPECT_FALSE(PositionCoversPixel(QPointF(10, 20), 1.0, QPoint(10, 20)));
}

} // namespace
