#include "color/color_mime.h"

#include "color/color_text.h"

#include <QColor>
#include <QMimeData>
#include <QRegularExpression>
#include <cstring>

namespace {

/// Gives Qt programs the color as a QColor and every other reader the raw bytes the standard type
/// has: left to itself the data would hand out the color's name as those bytes, which other programs
/// misread.
class ColorMimeData : public QMimeData
{
public:
  explicit ColorMimeData(ColorRef color) : Bytes(ColorMimeBytes(color)) {}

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

QByteArray ColorMimeBytes(ColorRef color)
{
  const quint16 channels[4] = {static_cast<quint16>(RedOf(color) * 257),
                               static_cast<quint16>(GreenOf(color) * 257),
                               static_cast<quint16>(BlueOf(color) * 257), 0xFFFF};
  return QByteArray(reinterpret_cast<const char*>(channels), sizeof(channels));
}

QMimeData* CreateColorMimeData(ColorRef color)
{
  auto* mimeData = new ColorMimeData(color);
  mimeData->setColorData(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  mimeData->setText(HashHexColorText(color));
  return mimeData;
}

std::optional<ColorRef> ColorFromMimeData(const QMimeData* mimeData)
{
  if (mimeData == nullptr)
    return std::nullopt;
  if (mimeData->hasColor()) {
    const QColor color = qvariant_cast<QColor>(mimeData->colorData());
    if (color.isValid()) {
      const QColor rgb = color.toRgb();
      return MakeColorRef(rgb.red(), rgb.green(), rgb.blue());
    }
  }
  if (mimeData->hasText()) {
    if (const std::optional<ColorRef> color = ParseHexColorText(mimeData->text()))
      return color;
  }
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
