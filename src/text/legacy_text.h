#pragma once

#include <QByteArrayView>
#include <QString>

/// Decodes 8-bit text in the Windows Western code page (Windows-1252), the code page in which files
/// written by the Windows version of the program hold their texts. The five bytes that code page
/// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
QString DecodeWindows1252(QByteArrayView bytes);

/// Text from a file that may be UTF-8 or an 8-bit Windows code page: UTF-8 when the bytes are valid
/// UTF-8 (plain ASCII included), otherwise Windows-1252. A leading UTF-8 byte order mark is dropped.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);
