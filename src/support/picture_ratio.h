#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// Pictures the program fills itself are made at the ratio of device pixels to logical pixels of the
// screen they are shown on, so they stay as sharp as the text beside them. Everything else (sizes,
// positions, hit tests) stays in logical pixels.

/// Lowest and highest ratio a picture is made at: below 1 nothing would be gained, and beyond 8 a
/// picture would only cost memory.
inline constexpr double MinPictureRatio = 1.0;
inline constexpr double MaxPictureRatio = 8.0;

/// `ratio` limited to MinPictureRatio..MaxPictureRatio; anything that is not a number gives 1.
double ValidPictureRatio(double ratio);

/// Device pixels per logical pixel that `painter` draws at: the scale of its device transform, which
/// holds the screen's ratio and also that of an image the widget is rendered into. Limited as by
/// ValidPictureRatio; a rotated or sheared painter gives the ratio of its device.
double PaintRatio(const QPainter& painter);

/// Whether two ratios make pictures of the same pixels.
bool SameRatio(double a, double b);

/// Device pixels that cover `logical` pixels at `ratio` (a partly covered pixel counts, so a picture
/// of this size covers the whole control): 242 at 1.5 gives 363, 239 at 1.5 gives 359.
int DeviceExtent(int logical, double ratio);
QSize DeviceSize(QSize logical, double ratio);

/// A picture of `logical` size at `ratio`: DeviceSize pixels, device pixel ratio set.
QImage NewDeviceImage(QSize logical, double ratio, QImage::Format format);

/// The logical pixel that holds device pixel `device` at `ratio`: where a pointer over that device pixel
/// is reported (its top-left corner divided by the ratio), rounded down.
int LogicalPixelOf(int device, double ratio);
