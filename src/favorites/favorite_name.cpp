#include "favorites/favorite_name.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

bool AllLatin1(QStringView text)
{
  for (const QChar unit : text)
    if (unit.unicode() > 0xFF)
      return false;
  return true;
}

} // namespace

FavoriteName::FavoriteName(QStringView text)
{
  if (AllLatin1(text)) {
    // One byte a character: the low byte of each code unit.
    const auto length = static_cast<std::size_t>(text.size());
    unsigned char* target = nullptr;
    if (length <= InlineBytes) {
      InlineLength = static_cast<std::uint8_t>(length);
      target = Bytes;
    } else {
      target = new unsigned char[length];
      Mode = OnHeap;
      std::memcpy(Bytes, &target, sizeof target);
      std::memcpy(Bytes + sizeof target, &length, sizeof length);
    }
    for (std::size_t index = 0; index < length; ++index)
      target[index] = static_cast<unsigned char>(text[static_cast<qsizetype>(index)].unicode());
    return;
  }
  Assign(text.utf16(), static_cast<std::size_t>(text.size()), true);
}

FavoriteName FavoriteName::FromLatin1(QByteArrayView latin1)
{
  FavoriteName name;
  name.Assign(latin1.data(), static_cast<std::size_t>(latin1.size()), false);
  return name;
}

FavoriteName::FavoriteName(const FavoriteName& other)
{
  Assign(other.Data(), other.Length(), (other.Mode & Wide) != 0);
}

FavoriteName::FavoriteName(FavoriteName&& other) noexcept
{
  std::memcpy(Bytes, other.Bytes, InlineBytes);
  InlineLength = other.InlineLength;
  Mode = other.Mode;
  other.InlineLength = 0;
  other.Mode = 0;
}

FavoriteName& FavoriteName::operator=(const FavoriteName& other)
{
  if (this != &other) {
    FavoriteName copy(other);
    *this = std::move(copy);
  }
  return *this;
}

FavoriteName& FavoriteName::operator=(FavoriteName&& other) noexcept
{
  if (this != &other) {
    Release();
    std::memcpy(Bytes, other.Bytes, InlineBytes);
    InlineLength = other.InlineLength;
    Mode = other.Mode;
    other.InlineLength = 0;
    other.Mode = 0;
  }
  return *this;
}

void FavoriteName::Assign(const void* source, std::size_t units, bool wide)
{
  const std::size_t byteLength = units * (wide ? 2 : 1);
  unsigned char* target = Bytes;
  if (byteLength > InlineBytes) {
    target = new unsigned char[byteLength];
    std::memcpy(Bytes, &target, sizeof target);
    std::memcpy(Bytes + sizeof target, &units, sizeof units);
    InlineLength = 0;
    Mode = OnHeap;
  } else {
    InlineLength = static_cast<std::uint8_t>(units);
    Mode = 0;
  }
  if (wide)
    Mode |= Wide;
  if (byteLength > 0)
    std::memcpy(target, source, byteLength);
}

void FavoriteName::Release() noexcept
{
  if (IsOnHeap()) {
    unsigned char* block = nullptr;
    std::memcpy(&block, Bytes, sizeof block);
    delete[] block;
  }
  InlineLength = 0;
  Mode = 0;
}

std::size_t FavoriteName::Length() const
{
  if (!IsOnHeap())
    return InlineLength;
  std::size_t units = 0;
  std::memcpy(&units, Bytes + sizeof(unsigned char*), sizeof units);
  return units;
}

const unsigned char* FavoriteName::Data() const
{
  if (!IsOnHeap())
    return Bytes;
  unsigned char* block = nullptr;
  std::memcpy(&block, Bytes, sizeof block);
  return block;
}

QString FavoriteName::ToString() const
{
  const std::size_t length = Length();
  if (length == 0)
    return QString();
  if ((Mode & Wide) == 0)
    return QString::fromLatin1(reinterpret_cast<const char*>(Data()), static_cast<qsizetype>(length));
  QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
  std::memcpy(text.data(), Data(), length * 2);
  return text;
}

bool operator==(const FavoriteName& left, const FavoriteName& right)
{
  // Text below U+0100 is always kept narrow, so equal texts are kept alike.
  return left.Mode == right.Mode && left.Length() == right.Length() &&
         std::memcmp(left.Data(), right.Data(), left.ByteLength()) == 0;
}

bool operator==(const FavoriteName& left, QStringView right)
{
  const std::size_t length = left.Length();
  if (static_cast<std::size_t>(right.size()) != length)
    return false;
  const unsigned char* data = left.Data();
  if ((left.Mode & FavoriteName::Wide) != 0)
    return std::memcmp(data, right.utf16(), length * 2) == 0;
  for (std::size_t index = 0; index < length; ++index)
    if (right[static_cast<qsizetype>(index)].unicode() != data[index])
      return false;
  return true;
}
