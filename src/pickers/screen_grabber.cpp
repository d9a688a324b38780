#include "pickers/screen_grabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

std::vector<ScreenPhotograph> QtScreenGrabber::GrabScreens()
{
  std::vector<ScreenPhotograph> photographs;
  QList<QScreen*> screens = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  for (QScreen* screen : screens) {
    QImage picture = GrabScreen(screen);
    if (picture.isNull())
      continue;
    ScreenPhotograph photograph;
    photograph.Picture = std::move(picture);
    photograph.Geometry = screen->geometry();
    // The ratio of what was really copied: a grab can come back at another resolution than the screen
    // claims, and the picker maps pointer positions with it.
    photograph.DevicePixelRatio = photograph.Geometry.width() > 0
                                      ? double(photograph.Picture.width()) / photograph.Geometry.width()
                                      : screen->devicePixelRatio();
    photograph.Picture.setDevicePixelRatio(photograph.DevicePixelRatio);
    photographs.push_back(std::move(photograph));
  }
  return photographs;
}

QImage QtScreenGrabber::GrabScreen(QScreen* screen)
{
  const QPixmap pixmap = screen->grabWindow(0);
  if (pixmap.isNull())
    return QImage();
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

FixedScreenGrabber::FixedScreenGrabber(std::vector<ScreenPhotograph> photographs)
    : Photographs(std::move(photographs))
{
}

std::vector<ScreenPhotograph> FixedScreenGrabber::GrabScreens()
{
  ++CallCount;
  return Photographs;
}
