#include "favorites/favorite_images.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QRgb ToRgb(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QImage BlankImage()
{
  QImage image(FavoriteImageSize, FavoriteImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A folder outline: tab at the top left, body below; open folders tilt their front flap.
QImage DrawFolder(QColor back, QColor front, bool open)
{
  QImage image = BlankImage();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor outline = back.darker(180);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(back);
  QPainterPath body;
  body.moveTo(1.5, 3.5);
  body.lineTo(6.5, 3.5);
  body.lineTo(8.0, 5.0);
  body.lineTo(14.5, 5.0);
  body.lineTo(14.5, 13.5);
  body.lineTo(1.5, 13.5);
  body.closeSubpath();
  painter.drawPath(body);
  painter.setBrush(front);
  QPainterPath flap;
  if (open) {
    flap.moveTo(3.5, 7.5);
    flap.lineTo(15.5, 7.5);
    flap.lineTo(13.0, 13.5);
    flap.lineTo(1.5, 13.5);
  } else {
    flap.moveTo(1.5, 6.5);
    flap.lineTo(14.5, 6.5);
    flap.lineTo(14.5, 13.5);
    flap.lineTo(1.5, 13.5);
  }
  flap.closeSubpath();
  painter.drawPath(flap);
  return image;
}

} // namespace

QImage DrawFavoriteSwatch(ColorRef color, bool websafeMargin)
{
  // Set pixel by pixel, so the frame and field sit exactly on the pixel grid.
  QImage image(FavoriteImageSize, FavoriteImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(ToRgb(websafeMargin ? WebsafeSwatchMargin : 0xFFFFFF));
  const QRgb frame = qRgb(0, 0, 0);
  const QRgb field = ToRgb(color);
  for (int y = 1; y < FavoriteImageSize - 1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 1; x < FavoriteImageSize - 1; ++x) {
      const bool onFrame = x == 1 || y == 1 || x == FavoriteImageSize - 2 || y == FavoriteImageSize - 2;
      line[x] = onFrame ? frame : field;
    }
  }
  return image;
}

QImage DrawClosedSetImage()
{
  return DrawFolder(QColor(0xE8, 0xC1, 0x5A), QColor(0xF6, 0xD7, 0x7E), false);
}

QImage DrawOpenSetImage()
{
  return DrawFolder(QColor(0xE8, 0xC1, 0x5A), QColor(0xFB, 0xE6, 0xA6), true);
}

QImage DrawTemplateImage()
{
  QImage image = BlankImage();
  QPainter painter(&image);
  painter.setPen(QColor(0x55, 0x5B, 0x66));
  painter.setBrush(Qt::white);
  painter.drawRect(2, 1, 11, 13);
  painter.fillRect(3, 2, 10, 3, QColor(0x3C, 0x7D, 0xD2));
  painter.fillRect(3, 5, 3, 9, QColor(0xBF, 0xD4, 0xF0));
  painter.fillRect(7, 6, 5, 1, QColor(0x70, 0x70, 0x70));
  painter.fillRect(7, 8, 5, 1, QColor(0x70, 0x70, 0x70));
  painter.fillRect(7, 10, 4, 1, QColor(0x70, 0x70, 0x70));
  return image;
}

QImage DrawTemplateSetImage(bool selected)
{
  return selected ? DrawFolder(QColor(0x4A, 0x86, 0xD8), QColor(0x8C, 0xB8, 0xF0), true)
                  : DrawFolder(QColor(0x6F, 0x9C, 0xD9), QColor(0xA9, 0xC8, 0xEE), false);
}
