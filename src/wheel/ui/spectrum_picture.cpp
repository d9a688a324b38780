#include "wheel/ui/spectrum_picture.h"

// Outside any namespace: the resource initializer is declared at global scope.
static void InitWheelResources()
{
  Q_INIT_RESOURCE(wheel);
}

const QImage& SpectrumPicture()
{
  static const QImage picture = [] {
    InitWheelResources();
    return QImage(QStringLiteral(":/wheel/spectrum.png")).convertToFormat(QImage::Format_RGB32);
  }();
  return picture;
}
