#pragma once

#include <QImage>

/// The Spectrum palette's stored 345 x 55 picture (Format_RGB32), loaded once from the program's
/// resources. Null only if the resource is missing from the build; lookups then give no color.
const QImage& SpectrumPicture();
