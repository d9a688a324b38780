#pragma once

#include <QImage>
#include <QSize>

/// The Spectrum palette's stored 345 x 55 picture (Format_RGB32), loaded once from the program's
/// resources. Null only if the resource is missing from the build; lookups then give no color.
const QImage& SpectrumPicture();

/// The same band made at twice the size (690 x 110, device pixel ratio 2) by the same generator, for
/// high-density screens. Null only if the resource is missing from the build.
const QImage& SpectrumPicture2x();

/// The Spectrum picture as the palette shows it: stretched to `logical` size, made at `ratio` device
/// pixels per logical pixel (device pixel ratio set). At ratio 1 it is the stored picture smoothly
/// scaled, as it has always been; above 1 it comes from the larger picture, so the band stays fine.
QImage SpectrumDisplayPicture(QSize logical, double ratio);
