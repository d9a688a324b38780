#pragma once

#include <QByteArray>
#include <QtEndian>

/// The CRC-32 that PNG chunks carry.
inline quint32 PngCrc32(const QByteArray& bytes)
{
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

/// One PNG chunk: its length, type, data and CRC.
inline QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
  char length[4];
  qToBigEndian(quint32(data.size()), length);
  char crc[4];
  qToBigEndian(PngCrc32(type + data), crc);
  return QByteArray(length, 4) + type + data + QByteArray(crc, 4);
}

/// The start of a PNG file that claims `width` x `height` pixels without holding them: a valid header
/// chunk, then a data chunk holding `data` (a reader learns the size before it reads any pixel).
inline QByteArray PngHeader(quint32 width, quint32 height, const QByteArray& data = {})
{
  char numbers[8];
  qToBigEndian(width, numbers);
  qToBigEndian(height, numbers + 4);
  const QByteArray header = QByteArray(numbers, 8) + QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", data);
}
