#pragma once

#include "favorites/favorites_stream.h"

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

// Builders for hand-written favorites streams, so each test spells out the bytes it means.
namespace stream_bytes {

inline QByteArray Bytes(std::initializer_list<int> values)
{
  QByteArray bytes;
  for (const int value : values)
    bytes.append(static_cast<char>(value & 0xFF));
  return bytes;
}

/// An integer in its shortest form.
inline QByteArray Int(std::int32_t value)
{
  const auto bits = static_cast<std::uint32_t>(value);
  if (value >= -128 && value <= 127)
    return Bytes({0x02, int(bits & 0xFF)});
  if (value >= -32768 && value <= 32767)
    return Bytes({0x03, int(bits & 0xFF), int((bits >> 8) & 0xFF)});
  return Bytes({0x04, int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF), int(bits >> 24)});
}

/// A 0x06 text of plain bytes.
inline QByteArray Short(const QByteArray& text)
{
  return Bytes({0x06, int(text.size())}) + text;
}

/// A colors-list node entry.
inline QByteArray ColorNode(int level, const QByteArray& name, std::int32_t color, int kind)
{
  return Int(level) + Short(name) + Int(color) + Int(kind);
}

/// A colors list: 0x01, count, entries, 0x00.
inline QByteArray ColorList(int count, const QByteArray& entries)
{
  return Bytes({0x01}) + Int(count) + entries + Bytes({0x00});
}

/// A templates-list node entry with colors 0 except TMenu = menu, and layout.
inline QByteArray TemplateNode(int level, const QByteArray& name, int layout, int menu = 0)
{
  QByteArray entry = Int(level) + Short(name) + Int(menu) + Int(layout);
  for (int field = 0; field < 11; ++field)
    entry += Int(0);
  return entry;
}

/// Twelve window colors, all value.
inline QByteArray WindowColors(int value = 0)
{
  QByteArray colors;
  for (int role = 0; role < 12; ++role)
    colors += Int(value);
  return colors;
}

/// A templates list with window colors 0.
inline QByteArray TemplateList(int count, const QByteArray& entries)
{
  return Bytes({0x01}) + Int(count) + entries + WindowColors() + Bytes({0x00});
}

inline const QByteArray EmptyTemplateList = TemplateList(0, {});
inline const QByteArray EmptyColorList = ColorList(0, {});

} // namespace stream_bytes
