#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

/// A favorite's caption, kept small: a file may hold millions of them. Text whose every character is
/// below U+0100 (nearly every name) is kept one byte a character, any other text as its UTF-16 code
/// units, so every QString comes back exactly as it was given, unpaired surrogates included. Up to 30
/// bytes sit in the object itself; a longer text takes one block of its exact size.
///
/// It stands in for the QString it holds: it is made from one, turns into one, and compares with one.
class FavoriteName
{
public:
  FavoriteName() noexcept = default;
  // Implicit on purpose: a record's name is given and read as the QString it stands for.
  FavoriteName(const QString& text) : FavoriteName(QStringView(text)) {}
  explicit FavoriteName(QStringView text);
  FavoriteName(const FavoriteName& other);
  FavoriteName(FavoriteName&& other) noexcept;
  FavoriteName& operator=(const FavoriteName& other);
  FavoriteName& operator=(FavoriteName&& other) noexcept;
  ~FavoriteName() { Release(); }

  /// Text given as Latin-1 bytes (ASCII among them), taken without a QString in between.
  static FavoriteName FromLatin1(QByteArrayView latin1);

  /// The text as a QString.
  QString ToString() const;
  operator QString() const { return ToString(); }

  /// Length in UTF-16 code units, as QString::size() counts.
  qsizetype size() const { return static_cast<qsizetype>(Length()); }
  bool isEmpty() const { return Length() == 0; }
  /// Some character lies at U+0100 or above, so the text is kept as UTF-16 code units.
  bool IsWide() const { return (Mode & Wide) != 0; }
  /// The characters as Latin-1 bytes, one a character; empty for wide text.
  QByteArrayView Latin1() const
  {
    return IsWide() ? QByteArrayView()
                    : QByteArrayView(reinterpret_cast<const char*>(Data()), static_cast<qsizetype>(Length()));
  }
  /// The text needs more room than the object itself holds.
  bool IsOnHeap() const { return (Mode & OnHeap) != 0; }

  friend bool operator==(const FavoriteName& left, const FavoriteName& right);
  friend bool operator==(const FavoriteName& left, QStringView right);
  friend bool operator==(const FavoriteName& left, const QString& right)
  {
    return left == QStringView(right);
  }

private:
  static constexpr std::size_t InlineBytes = 30;
  static constexpr std::uint8_t Wide = 1;   // UTF-16 code units instead of one byte a character
  static constexpr std::uint8_t OnHeap = 2; // Bytes holds a pointer and the length in units

  /// Keeps units code units of unitSize bytes each from source.
  void Assign(const void* source, std::size_t units, bool wide);
  void Release() noexcept;
  std::size_t Length() const;
  std::size_t ByteLength() const { return Length() * ((Mode & Wide) ? 2 : 1); }
  const unsigned char* Data() const;

  // Inline: the text's bytes. On the heap: the block's address, then the length in code units.
  unsigned char Bytes[InlineBytes] = {};
  /// Code units held inline; 0 on the heap.
  std::uint8_t InlineLength = 0;
  std::uint8_t Mode = 0;
};
