#pragma once

// Mime data as other programs hand colors over, for the tests of what a drop reads.
#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <memory>

/// The raw "application/x-color" payload: four 16-bit channels in the machine's byte order.
inline QByteArray Channels(quint16 red, quint16 green, quint16 blue, quint16 alpha)
{
  const quint16 values[4] = {red, green, blue, alpha};
  return QByteArray(reinterpret_cast<const char*>(values), sizeof(values));
}

/// Mime data holding only the given "application/x-color" bytes.
inline std::unique_ptr<QMimeData> RawColor(const QByteArray& bytes)
{
  auto mimeData = std::make_unique<QMimeData>();
  mimeData->setData(QStringLiteral("application/x-color"), bytes);
  return mimeData;
}

/// Mime data holding only text.
inline std::unique_ptr<QMimeData> Text(const char* text)
{
  auto mimeData = std::make_unique<QMimeData>();
  mimeData->setText(QString::fromUtf8(text));
  return mimeData;
}
