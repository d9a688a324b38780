#pragma once

#include "color/color_types.h"
#include "favorites/oklab_search.h"

#include <QImage>
#include <QPoint>
#include <QtGlobal>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// The few colors that best stand for a picture: k-means in OKLab, so a cluster is a set of colors that
// look alike, seeded by k-means++ from a fixed seed so the same picture always gives the same palette.
// The iterations run on an even sample of the picture; the final assignment takes every pixel, which
// gives each color its share of the picture and a place where it occurs.

/// How many colors a palette from a picture may have, and how many it has unless asked otherwise.
inline constexpr int MinPictureColors = 2;
inline constexpr int MaxPictureColors = 32;
inline constexpr int DefaultPictureColors = 8;
/// The largest picture read, in pixels (width times height): 100 megapixels.
inline constexpr qint64 MaxPicturePixels = 100'000'000;
/// The iterations look at no more pixels than this; every pixel is looked at once at the end.
inline constexpr qint64 MaxSampledPixels = 256 * 1024;
/// The iterations stop after this many rounds even when some samples still move.
inline constexpr int MaxPaletteIterations = 40;

/// One color of a picture's palette.
struct PictureColor
{
  /// Top byte zero.
  ColorRef Color = 0;
  /// The opaque pixels nearer to this color than to any other of the palette.
  qint64 Pixels = 0;
  /// Pixels as a share of the picture's opaque pixels, 0..1.
  double Coverage = 0.0;
  /// A pixel of the picture that has this color or comes closest to it.
  QPoint Position;
};

enum class PicturePaletteStatus
{
  Found,
  /// The cancel flag was raised; no colors.
  Cancelled,
  /// Null picture or an empty one.
  NoPicture,
  /// Larger than MaxPicturePixels.
  TooLarge,
  /// Every pixel is transparent.
  NoOpaquePixels,
};

struct PicturePalette
{
  PicturePaletteStatus Status = PicturePaletteStatus::NoPicture;
  /// The colors, the one covering most of the picture first; never two alike. Fewer than asked when
  /// the picture has fewer different colors.
  std::vector<PictureColor> Colors;
};

/// Told how far the work is, 0..100, from the thread doing it.
using PaletteProgress = std::function<void(int percent)>;

/// The palette of count colors (clamped to MinPictureColors..MaxPictureColors) of picture. cancel,
/// when given, is read between iterations and while the pixels are assigned; progress, when given, is
/// called as the work goes on. Safe to run on any thread: it reads only its arguments.
PicturePalette FindPicturePalette(const QImage& picture, int count, const std::atomic<bool>* cancel = nullptr,
                                  const PaletteProgress& progress = {});

/// The 8-bit sRGB color nearest to an OKLab point, outside colors brought into the cube.
ColorRef OkLabToColor(OkLabPoint point);

/// The mean OKLab distance of every opaque pixel of picture to the nearest color of palette: how well
/// the palette stands for the picture (0 when every pixel is one of its colors). -1 for an empty palette,
/// one of more than 256 colors, or a picture without opaque pixels.
double MeanPaletteError(const QImage& picture, const std::vector<ColorRef>& palette);
/// The mean OKLab distance of every opaque pixel of picture to the pixel at the same place of
/// reduced (a picture of the same size): how far a reduced copy strays from the picture. -1 when the
/// sizes differ or no pixel is opaque.
double MeanPixelError(const QImage& picture, const QImage& reduced);
