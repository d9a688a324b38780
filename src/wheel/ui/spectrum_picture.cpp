#include "wheel/ui/spectrum_picture.h"

#include "support/picture_ratio.h"

// Outside any namespace: the resource initializer is declared at global scope.
static void InitWheelResources()
{
  Q_INIT_RESOURCE(wheel);
}

namespace {

QImage LoadPicture(const QString& path, double ratio)
{
  InitWheelResources();
  QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

} // namespace

const QImage& SpectrumPicture()
{
  static const QImage picture = LoadPicture(QStringLiteral(":/wheel/spectrum.png"), 1.0);
  return picture;
}

const QImage& SpectrumPicture2x()
{
  static const QImage picture = LoadPicture(QStringLiteral(":/wheel/spectrum@2x.png"), 2.0);
  return picture;
}

QImage SpectrumDisplayPicture(QSize logical, double ratio)
{
  ratio = ValidPictureRatio(ratio);
  const bool fine = !SameRatio(ratio, 1.0) && !SpectrumPicture2x().isNull();
  const QImage& source = fine ? SpectrumPicture2x() : SpectrumPicture();
  if (source.isNull())
    return {};
  const QSize device = DeviceSize(logical, ratio);
  QImage shown = source.size() == device
                     ? source
                     : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  shown.setDevicePixelRatio(ratio);
  return shown;
}
