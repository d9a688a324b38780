#pragma once

#include "color/color_types.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

/// The scale factor of this run (1, 1.5 or 2).
double RunScale();

/// What the widget shows, in device pixels (its device pixel ratio set).
inline QImage Shown(QWidget* widget)
{
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The device pixel under a pointer at logical `point` of a picture made at `ratio`.
inline QPoint DevicePixelAt(QPoint point, double ratio)
{
  return {int(std::floor(point.x() * ratio + 1e-9)), int(std::floor(point.y() * ratio + 1e-9))};
}

/// Whether logical `point` is the top-left corner of a device pixel at `ratio`. A real pointer is
/// reported at such corners only; a logical point that starts inside a device pixel (odd coordinates on a
/// 1.5 screen) lies under a pixel that shows what its own corner, a little up or left, takes.
inline bool StartsOnDevicePixel(QPoint point, double ratio)
{
  auto whole = [ratio](int value) { return std::abs(value * ratio - std::round(value * ratio)) < 1e-9; };
  return whole(point.x()) && whole(point.y());
}

inline ColorRef ColorRefOf(QRgb rgb)
{
  return MakeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

/// Of the aligned 2 x 2 blocks of `image` within `area` (device pixels), how many are not one color. A
/// picture made at logical size and doubled has none; a picture drawn at device resolution has them
/// wherever an edge or a gradient runs.
inline int MixedBlocks(const QImage& image, QRect area)
{
  int mixed = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top() & ~1; y + 1 <= inside.bottom(); y += 2) {
    for (int x = inside.left() & ~1; x + 1 <= inside.right(); x += 2) {
      const QRgb corner = image.pixel(x, y);
      if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
          image.pixel(x + 1, y + 1) != corner)
        ++mixed;
    }
  }
  return mixed;
}

/// A press and release at logical `point` through the window system, so the position is scaled to the
/// screen's pixels and back as a real pointer's is. (QTest takes (0, 0) for the widget's centre, so the
/// top-left pixel itself cannot be clicked this way.)
inline void ClickThroughScreen(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
  EXPECT_FALSE(point.isNull()) << "(0, 0) would click the centre";
  QTest::mouseClick(widget, button, Qt::NoModifier, point);
}
