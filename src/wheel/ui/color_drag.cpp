#include "wheel/ui/color_drag.h"

#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>
#include <cstring>

namespace {

/// Gives Qt programs the color as a QColor and every other reader the raw bytes the standard type
/// has: left to itself the data would hand out the color's name as those bytes, which other programs
/// misread.
class ColorDragData : public QMimeData
{
public:
  explicit ColorDragData(ColorRef color) : Bytes(ColorDragBytes(color)) {}

protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override
  {
    if (mimeType == QLatin1StringView(ColorMimeType) && type.id() != QMetaType::QColor)
      return Bytes;
    return QMimeData::retrieveData(mimeType, type);
  }

private:
  QByteArray Bytes;
};

std::optional<ColorRef> ColorFromBytes(const QByteArray& bytes)
{
  if (bytes.size() != 8)
    return std::nullopt;
  quint16 channels[4] = {};
  std::memcpy(channels, bytes.constData(), sizeof(channels));
  // 16-bit channels back to 8 bits, rounded: 0x3C3C -> 0x3C.
  const auto eight = [](quint16 channel) { return (channel * 255 + 32767) / 65535; };
  return MakeColorRef(eight(channels[0]), eight(channels[1]), eight(channels[2]));
}

std::optional<ColorRef> ColorFromRgbText(const QString& text)
{
  static const QRegularExpression pattern(
      QStringLiteral(
          R"(^\s*rgba?\(\s*(\d{1,3})\s*[,\s]\s*(\d{1,3})\s*[,\s]\s*(\d{1,3})\s*(?:[,/]\s*[\d.]+%?\s*)?\)\s*;?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  int channels[3] = {};
  for (int index = 0; index < 3; ++index) {
    channels[index] = match.capturedView(index + 1).toInt();
    if (channels[index] > 255)
      return std::nullopt;
  }
  return MakeColorRef(channels[0], channels[1], channels[2]);
}

} // namespace

QByteArray ColorDragBytes(ColorRef color)
{
  const quint16 channels[4] = {static_cast<quint16>(RedOf(color) * 257),
                               static_cast<quint16>(GreenOf(color) * 257),
                               static_cast<quint16>(BlueOf(color) * 257), 0xFFFF};
  return QByteArray(reinterpret_cast<const char*>(channels), sizeof(channels));
}

QMimeData* CreateColorDragData(ColorRef color)
{
  auto* mimeData = new ColorDragData(color);
  mimeData->setColorData(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  mimeData->setText(HashHexColorText(color));
  return mimeData;
}

std::optional<ColorRef> ColorFromDropData(const QMimeData* mimeData)
{
  if (mimeData == nullptr)
    return std::nullopt;
  if (const std::optional<ColorRef> color = ColorFromMimeData(mimeData))
    return color;
  // Data from another program may arrive as the standard type's raw bytes, not turned into a color.
  if (mimeData->hasFormat(QLatin1StringView(ColorMimeType))) {
    if (const std::optional<ColorRef> color =
            ColorFromBytes(mimeData->data(QLatin1StringView(ColorMimeType))))
      return color;
  }
  if (mimeData->hasText())
    return ColorFromRgbText(mimeData->text());
  return std::nullopt;
}

Qt::DropAction StartColorDrag(QWidget* source, ColorRef color)
{
  auto* drag = new QDrag(source);
  drag->setMimeData(CreateColorDragData(color));
  // Made for the screen the drag starts on: a black frame one logical pixel wide around the color.
  const qreal ratio = source->devicePixelRatioF();
  QPixmap pixmap((QSizeF(18, 18) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::black);
  {
    QPainter painter(&pixmap);
    painter.fillRect(QRectF(1, 1, 16, 16), QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  }
  drag->setPixmap(pixmap);
  drag->setHotSpot(QPoint(-4, -4)); // beside the pointer, so the target under it stays visible
  return drag->exec(Qt::CopyAction);
}
