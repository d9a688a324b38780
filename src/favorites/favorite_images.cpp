#include "favorites/favorite_images.h"

#include "support/picture_ratio.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

QRgb ToRgb(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

/// A transparent picture of the tree images' size at `ratio`; a painter on it draws in logical pixels.
QImage BlankImage(double ratio)
{
  QImage image =
      NewDeviceImage(QSize(FavoriteImageSize, FavoriteImageSize), ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A folder outline: tab at the top left, body below; open folders tilt their front flap.
QImage DrawFolder(QColor back, QColor front, bool open, double ratio)
{
  QImage image = BlankImage(ratio);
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

/// The icon of FavoriteIcon: the picture made for each size and density asked for.
class FavoriteIconEngine : public QIconEngine
{
public:
  explicit FavoriteIconEngine(std::function<QImage(double)> draw) : Draw(std::move(draw)) {}

  QIconEngine* clone() const override { return new FavoriteIconEngine(*this); }
  QString key() const override { return QStringLiteral("PigmentraFavoritePicture"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
  {
    const double ratio = ValidPictureRatio(painter->device()->devicePixelRatio());
    painter->drawPixmap(rect, scaledPixmap(DeviceSize(rect.size(), ratio), mode, state, ratio));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    return scaledPixmap(size, mode, state, 1.0);
  }

  /// `size` in device pixels; `scale` device pixels per logical pixel.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
  {
    if (size.isEmpty() || !Draw)
      return {};
    // The picture for the density, made at the ratio that fits the size asked for (a larger icon than
    // 16 x 16 is drawn larger rather than enlarged).
    const double ratio = ValidPictureRatio(double(std::max(size.width(), size.height())) / FavoriteImageSize);
    QImage picture = Draw(ratio);
    if (picture.size() != size)
      picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ValidPictureRatio(scale));
    return QPixmap::fromImage(picture);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
  std::function<QImage(double)> Draw;
};

} // namespace

QIcon FavoriteIcon(std::function<QImage(double ratio)> draw)
{
  return QIcon(new FavoriteIconEngine(std::move(draw)));
}

QImage DrawFavoriteSwatch(ColorRef color, bool websafeMargin, double ratio)
{
  // Set pixel by pixel, so the frame and field sit exactly on the pixel grid: margin and frame are as many
  // whole device pixels as one logical pixel covers.
  ratio = ValidPictureRatio(ratio);
  QImage image =
      NewDeviceImage(QSize(FavoriteImageSize, FavoriteImageSize), ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(ToRgb(websafeMargin ? WebsafeSwatchMargin : 0xFFFFFF));
  const int band = std::max(1, int(std::lround(ratio)));
  const int side = image.width();
  const QRgb frame = qRgb(0, 0, 0);
  const QRgb field = ToRgb(color);
  for (int y = band; y < side - band; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = band; x < side - band; ++x) {
      const bool onFrame = x < 2 * band || y < 2 * band || x >= side - 2 * band || y >= side - 2 * band;
      line[x] = onFrame ? frame : field;
    }
  }
  return image;
}

QImage DrawClosedSetImage(double ratio)
{
  return DrawFolder(QColor(0xE8, 0xC1, 0x5A), QColor(0xF6, 0xD7, 0x7E), false, ratio);
}

QImage DrawOpenSetImage(double ratio)
{
  return DrawFolder(QColor(0xE8, 0xC1, 0x5A), QColor(0xFB, 0xE6, 0xA6), true, ratio);
}

QImage DrawTemplateImage(double ratio)
{
  QImage image = BlankImage(ratio);
  QPainter painter(&image);
  // The page's outline and paper are filled rather than stroked, so the outline stays on whole device
  // pixels at every density.
  painter.fillRect(2, 1, 12, 14, QColor(0x55, 0x5B, 0x66));
  painter.fillRect(3, 2, 10, 12, Qt::white);
  painter.fillRect(3, 2, 10, 3, QColor(0x3C, 0x7D, 0xD2));
  painter.fillRect(3, 5, 3, 9, QColor(0xBF, 0xD4, 0xF0));
  painter.fillRect(7, 6, 5, 1, QColor(0x70, 0x70, 0x70));
  painter.fillRect(7, 8, 5, 1, QColor(0x70, 0x70, 0x70));
  painter.fillRect(7, 10, 4, 1, QColor(0x70, 0x70, 0x70));
  return image;
}

QImage DrawTemplateSetImage(bool selected, double ratio)
{
  return selected ? DrawFolder(QColor(0x4A, 0x86, 0xD8), QColor(0x8C, 0xB8, 0xF0), true, ratio)
                  : DrawFolder(QColor(0x6F, 0x9C, 0xD9), QColor(0xA9, 0xC8, 0xEE), false, ratio);
}
