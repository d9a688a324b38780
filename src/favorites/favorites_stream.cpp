#include "favorites/favorites_stream.h"

#include "text/legacy_text.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

enum Tag : std::uint8_t
{
  EndOfList = 0x00,
  StartOfList = 0x01,
  Int8 = 0x02,
  Int16 = 0x03,
  Int32 = 0x04,
  ShortText = 0x06,
  LongText = 0x0C,
  Utf16Text = 0x12,
  Utf8Text = 0x14,
};

// A template node's thirteen integers in file order; Layout sits in second place.
constexpr int LayoutField = -1;
constexpr int TemplateNodeFields[13] = {TMenu,         LayoutField, THeader,    TContent,    TFooter,
                                        TxtHeader,     NormalLink,  ActiveLink, VisitedLink, HoverLink,
                                        ContentHeader, Content,     TxtFooter};
// The window colors after the templates: the visited and hover links come before the active link.
constexpr TemplateRole WindowColorOrder[TemplateRoleCount] = {
    THeader,     TMenu,     TContent,   TFooter,       TxtHeader, NormalLink,
    VisitedLink, HoverLink, ActiveLink, ContentHeader, Content,   TxtFooter};

// ---- writing -------------------------------------------------------------------------------------

void AppendInteger(QByteArray& out, std::int32_t value)
{
  const auto bits = static_cast<std::uint32_t>(value);
  if (value >= -128 && value <= 127) {
    const char bytes[2] = {char(Int8), char(bits & 0xFF)};
    out.append(bytes, 2);
  } else if (value >= -32768 && value <= 32767) {
    const char bytes[3] = {char(Int16), char(bits & 0xFF), char((bits >> 8) & 0xFF)};
    out.append(bytes, 3);
  } else {
    const char bytes[5] = {char(Int32), char(bits & 0xFF), char((bits >> 8) & 0xFF),
                           char((bits >> 16) & 0xFF), char((bits >> 24) & 0xFF)};
    out.append(bytes, 5);
  }
}

void AppendLength(QByteArray& out, std::uint32_t length)
{
  const char bytes[4] = {char(length & 0xFF), char((length >> 8) & 0xFF), char((length >> 16) & 0xFF),
                         char((length >> 24) & 0xFF)};
  out.append(bytes, 4);
}

void AppendText(QByteArray& out, const QString& text)
{
  const qsizetype length = text.size();
  const auto* units = reinterpret_cast<const char16_t*>(text.constData());
  bool ascii = true;
  for (qsizetype index = 0; index < length && ascii; ++index)
    ascii = units[index] < 0x80;
  if (!ascii) {
    const QByteArray utf8 = text.toUtf8();
    out.append(char(Utf8Text));
    AppendLength(out, static_cast<std::uint32_t>(utf8.size()));
    out.append(utf8);
    return;
  }
  if (length <= 255) {
    out.append(char(ShortText));
    out.append(char(length));
  } else {
    out.append(char(LongText));
    AppendLength(out, static_cast<std::uint32_t>(length));
  }
  const qsizetype start = out.size();
  out.resize(start + length);
  char* target = out.data() + start;
  for (qsizetype index = 0; index < length; ++index)
    target[index] = static_cast<char>(units[index]);
}

void AppendText(QByteArray& out, const FavoriteName& name)
{
  // A name kept one byte a character is written from its bytes when they are ASCII, with no QString
  // made for it.
  const QByteArrayView bytes = name.Latin1();
  const bool ascii = !name.IsWide() && std::all_of(bytes.begin(), bytes.end(), [](char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
  });
  if (!ascii) {
    AppendText(out, name.ToString());
    return;
  }
  if (bytes.size() <= 255) {
    out.append(char(ShortText));
    out.append(char(bytes.size()));
  } else {
    out.append(char(LongText));
    AppendLength(out, static_cast<std::uint32_t>(bytes.size()));
  }
  out.append(bytes);
}

std::int32_t AsInteger(ColorRef color)
{
  return static_cast<std::int32_t>(color);
}

// ---- reading -------------------------------------------------------------------------------------

QString TagName(std::uint8_t tag)
{
  return QStringLiteral("0x") + QString::number(tag, 16).toUpper().rightJustified(2, QChar(u'0'));
}

// Replaces surrogates without their partner, so every name can be written as UTF-8 and read back the
// same.
void RepairSurrogates(QString& text)
{
  char16_t* units = reinterpret_cast<char16_t*>(text.data());
  const qsizetype length = text.size();
  for (qsizetype index = 0; index < length; ++index) {
    const char16_t unit = units[index];
    if (QChar::isHighSurrogate(unit) && index + 1 < length && QChar::isLowSurrogate(units[index + 1])) {
      ++index;
    } else if (QChar::isSurrogate(unit)) {
      units[index] = 0xFFFD;
    }
  }
}

// Reads the values of a stream held whole in memory, or of a device a piece at a time: then only a
// window of the stream is in memory (a text needs its whole length at once), so reading a large file
// costs little beyond the trees it fills.
class StreamReader
{
public:
  StreamReader(QByteArrayView bytes, qsizetype position)
      : Window(bytes), Index(position), Limit(bytes.size()), KnownEnd(bytes.size())
  {
  }

  /// Reads from device at its position, at most limit bytes; knownSize is what the device holds from
  /// there (-1 when it cannot tell).
  StreamReader(QIODevice& device, qint64 limit, qint64 knownSize)
      : Device(&device), Limit(limit), KnownEnd(knownSize)
  {
  }

  /// Bytes from the start of the stream to the next value.
  qint64 Offset() const { return WindowStart + Index; }
  /// Reading would have gone past the limit of a device's stream.
  bool Exceeded() const { return LimitExceeded; }

  /// The next tag without taking it; -1 at the end.
  int PeekTag() { return Available(1) ? Byte(0) : -1; }

  bool ExpectTag(std::uint8_t tag, const char* what)
  {
    if (!Available(1))
      return EndedEarly(what);
    const std::uint8_t found = Byte(0);
    if (found != tag)
      return WrongTag(found, what);
    ++Index;
    return true;
  }

  bool ReadInteger(std::int32_t& value, const char* what)
  {
    if (!Available(1))
      return EndedEarly(what);
    const std::uint8_t tag = Byte(0);
    const qsizetype size = tag == Int8 ? 1 : tag == Int16 ? 2 : tag == Int32 ? 4 : 0;
    if (size == 0)
      return WrongTag(tag, what);
    if (!Available(1 + size))
      return EndedEarly(what);
    const auto* data = reinterpret_cast<const std::uint8_t*>(Window.data() + Index + 1);
    if (size == 1) {
      value = static_cast<std::int8_t>(data[0]);
    } else if (size == 2) {
      value = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[0] | (data[1] << 8)));
    } else {
      value = static_cast<std::int32_t>(std::uint32_t(data[0]) | (std::uint32_t(data[1]) << 8) |
                                        (std::uint32_t(data[2]) << 16) | (std::uint32_t(data[3]) << 24));
    }
    Index += 1 + size;
    return true;
  }

  bool ReadText(FavoriteName& text, const char* what)
  {
    if (!Available(1))
      return EndedEarly(what);
    const std::uint8_t tag = Byte(0);
    qsizetype headerSize = 0;
    qint64 length = 0;
    qint64 byteLength = 0;
    if (tag == ShortText) {
      if (!Available(2))
        return EndedEarly(what);
      headerSize = 2;
      byteLength = length = Byte(1);
    } else if (tag == LongText || tag == Utf16Text || tag == Utf8Text) {
      if (!Available(5))
        return EndedEarly(what);
      headerSize = 5;
      length = qint64(Byte(1)) | (qint64(Byte(2)) << 8) | (qint64(Byte(3)) << 16) | (qint64(Byte(4)) << 24);
      byteLength = tag == Utf16Text ? length * 2 : length;
    } else {
      return WrongTag(tag, what);
    }
    // Whether the stream holds the length is known before anything is allocated for it.
    if (!Available(headerSize + byteLength))
      return Fail(QCoreApplication::translate("FavoritesStream",
                                              "The stream ends inside the text of %1 (%2 bytes announced).")
                      .arg(QLatin1StringView(what))
                      .arg(byteLength));
    const QByteArrayView payload = Window.sliced(Index + headerSize, static_cast<qsizetype>(byteLength));
    if (tag == Utf16Text) {
      QString decoded(static_cast<qsizetype>(length), Qt::Uninitialized);
      char16_t* units = reinterpret_cast<char16_t*>(decoded.data());
      const auto* data = reinterpret_cast<const std::uint8_t*>(payload.data());
      for (qsizetype index = 0; index < decoded.size(); ++index)
        units[index] = static_cast<char16_t>(data[2 * index] | (data[2 * index + 1] << 8));
      RepairSurrogates(decoded);
      text = FavoriteName(decoded);
    } else if (tag == Utf8Text) {
      QStringDecoder decoder(QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
      text = FavoriteName(QString(decoder(payload)));
    } else {
      bool ascii = true;
      for (const char byte : payload)
        if (static_cast<std::uint8_t>(byte) >= 0x80) {
          ascii = false;
          break;
        }
      // Another program may have stored 8-bit text: UTF-8 when it is valid, else the Western code page.
      text = ascii ? FavoriteName::FromLatin1(payload) : FavoriteName(DecodeUtf8OrWindows1252(payload));
    }
    Index += headerSize + static_cast<qsizetype>(byteLength);
    return true;
  }

  bool Fail(const QString& reason)
  {
    ErrorOffset = Offset();
    ErrorText = reason;
    return false;
  }

  void FillFailure(FavoritesReadResult& result) const
  {
    result.ErrorOffset = ErrorOffset;
    result.ErrorText = ErrorText;
  }

private:
  /// A device is read in pieces of this size, or of one value when that is larger.
  static constexpr qint64 PieceSize = 64 * 1024;

  std::uint8_t Byte(qsizetype ahead) const { return static_cast<std::uint8_t>(Window[Index + ahead]); }

  /// True when count bytes lie at the position, reading them from the device when needed.
  bool Available(qint64 count)
  {
    if (Window.size() - Index >= count)
      return true;
    if (KnownEnd >= 0 && Offset() + count > KnownEnd)
      return false;
    if (Offset() + count > Limit) {
      LimitExceeded = Device != nullptr;
      return false;
    }
    return Device != nullptr && Fill(count);
  }

  bool Fill(qint64 count)
  {
    // What was read already goes; the rest moves to the front of the buffer.
    const qsizetype kept = Window.size() - Index;
    if (Index > 0 && kept > 0)
      std::memmove(Buffer.data(), Buffer.constData() + Index, static_cast<std::size_t>(kept));
    WindowStart += Index;
    Index = 0;
    qint64 wanted = std::max(count, PieceSize);
    wanted = std::min(wanted, Limit - WindowStart);
    if (KnownEnd >= 0)
      wanted = std::min(wanted, KnownEnd - WindowStart);
    Buffer.resize(static_cast<qsizetype>(std::max<qint64>(wanted, kept)));
    qsizetype filled = kept;
    while (filled < count) {
      const qint64 got = Device->read(Buffer.data() + filled, Buffer.size() - filled);
      if (got <= 0)
        break;
      filled += static_cast<qsizetype>(got);
    }
    Buffer.resize(filled);
    Window = QByteArrayView(Buffer);
    return filled >= count;
  }

  bool EndedEarly(const char* what)
  {
    return Fail(QCoreApplication::translate("FavoritesStream", "The stream ends where %1 was expected.")
                    .arg(QLatin1StringView(what)));
  }
  bool WrongTag(std::uint8_t tag, const char* what)
  {
    return Fail(QCoreApplication::translate("FavoritesStream", "Tag %1 found where %2 was expected.")
                    .arg(TagName(tag), QLatin1StringView(what)));
  }

  QByteArrayView Window;
  qsizetype Index = 0;
  /// Offset of Window's first byte in the stream.
  qint64 WindowStart = 0;
  QIODevice* Device = nullptr;
  QByteArray Buffer;
  qint64 Limit = 0;
  qint64 KnownEnd = -1;
  bool LimitExceeded = false;
  qint64 ErrorOffset = -1;
  QString ErrorText;
};

// Places nodes read in pre-order by their levels. The first node goes to the top level whatever its
// level; a deeper level than the previous node's makes a child of it (one level down, however large
// the jump); a shallower one climbs from the previous node while the level is smaller than the
// depth reached, and past the top means the top level. Depths are the real ones in the tree.
template <class Record> class NodePlacer
{
public:
  using Node = FavoriteNode<Record>;

  explicit NodePlacer(FavoriteTree<Record>& tree) : Tree(tree) {}

  void Place(std::int32_t level, Record record)
  {
    Node* parent = nullptr;
    int depth = 0;
    if (Previous == nullptr) {
      depth = 0;
    } else if (level == PreviousDepth) {
      parent = Previous->Parent();
      depth = PreviousDepth;
    } else if (level > PreviousDepth) {
      parent = Previous;
      depth = PreviousDepth + 1;
    } else {
      Node* reached = Previous;
      depth = PreviousDepth;
      while (depth >= 0 && level < depth) {
        reached = reached->Parent();
        --depth;
        // The stream is in pre-order: a set left for a shallower level gets no further children.
        if (depth >= 0)
          Tree.FitChildren(reached);
      }
      if (depth < 0) {
        depth = 0;
      } else {
        parent = reached->Parent();
      }
    }
    Previous = Tree.Append(parent, std::move(record));
    PreviousDepth = depth;
  }

  /// The list ended: the sets still open and the top level get no further children.
  void Finish()
  {
    for (Node* open = Previous != nullptr ? Previous->Parent() : nullptr; open != nullptr;
         open = open->Parent())
      Tree.FitChildren(open);
  }

private:
  FavoriteTree<Record>& Tree;
  Node* Previous = nullptr;
  int PreviousDepth = -1;
};

// Reads 0x01 and the count, then nodes while the count allows and no end tag is next. readNode reads
// one node's fields after its level; a node is placed only once all of them were read.
template <class Record, class ReadNode>
bool ReadNodes(StreamReader& reader, FavoriteTree<Record>& tree, ReadNode&& readNode)
{
  if (!reader.ExpectTag(StartOfList, "the start of a list (0x01)"))
    return false;
  std::int32_t count = 0;
  if (!reader.ReadInteger(count, "the node count"))
    return false;
  NodePlacer<Record> placer(tree);
  bool read = true;
  for (std::int32_t placed = 0; read && placed < count && reader.PeekTag() != EndOfList; ++placed) {
    if (placed >= MaxFavoriteNodesPerList) {
      read = reader.Fail(QCoreApplication::translate("FavoritesStream", "The list holds more than %1 nodes.")
                             .arg(MaxFavoriteNodesPerList));
      break;
    }
    std::int32_t level = 0;
    Record record;
    read = reader.ReadInteger(level, "a node's level") && readNode(record);
    if (read)
      placer.Place(level, std::move(record));
  }
  placer.Finish();
  return read;
}

template <class Load> FavoritesReadResult LoadList(StreamReader& reader, Load&& load)
{
  FavoritesReadResult result;
  result.Ok = load(reader, result) && reader.ExpectTag(EndOfList, "the end of a list (0x00)");
  if (!result.Ok)
    reader.FillFailure(result);
  return result;
}

FavoritesReadResult ReadColorList(FavoriteColorTree& tree, StreamReader& reader)
{
  tree.Clear();
  FavoritesReadResult result = LoadList(reader, [&tree](StreamReader& source, FavoritesReadResult&) {
    return ReadNodes(source, tree, [&source](TDRec& record) {
      std::int32_t color = 0;
      std::int32_t kind = 0;
      if (!source.ReadText(record.Name, "a color's name") || !source.ReadInteger(color, "a color") ||
          !source.ReadInteger(kind, "a node's kind"))
        return false;
      record.Color = static_cast<ColorRef>(color);
      record.Kind = static_cast<std::uint8_t>(kind & 0xFF);
      return true;
    });
  });
  result.ColorsRead = result.Ok;
  return result;
}

FavoritesReadResult ReadTemplateList(FavoriteTemplateTree& tree, StreamReader& reader)
{
  tree.Clear();
  return LoadList(reader, [&tree](StreamReader& source, FavoritesReadResult& result) {
    const bool nodesRead = ReadNodes(source, tree, [&source](TWRec& record) {
      if (!source.ReadText(record.Name, "a template's name"))
        return false;
      for (const int field : TemplateNodeFields) {
        std::int32_t value = 0;
        if (!source.ReadInteger(value, "a template's color or layout"))
          return false;
        if (field == LayoutField)
          record.Layout = value;
        else
          record.Colors[static_cast<std::size_t>(field)] = static_cast<ColorRef>(value);
      }
      return true;
    });
    if (!nodesRead)
      return false;
    TemplateColors windowColors{};
    for (const TemplateRole role : WindowColorOrder) {
      std::int32_t value = 0;
      if (!source.ReadInteger(value, "a color of the web template window"))
        return false;
      windowColors[role] = static_cast<ColorRef>(value);
    }
    result.WindowColors = windowColors;
    return true;
  });
}

FavoritesReadResult ReadBothLists(StreamReader& reader, FavoriteColorTree& colors,
                                  FavoriteTemplateTree& templates)
{
  FavoritesReadResult result = ReadColorList(colors, reader);
  if (!result.Ok)
    return result;
  result = ReadTemplateList(templates, reader);
  result.ColorsRead = true;
  result.TemplatesReached = true;
  return result;
}

} // namespace

void SaveColorTree(const FavoriteColorTree& tree, QByteArray& out)
{
  out.reserve(out.size() + 16 + qsizetype(tree.Count()) * 24);
  out.append(char(StartOfList));
  AppendInteger(out, tree.Count());
  tree.VisitAll([&out](const FavoriteNode<TDRec>* node, int level) {
    AppendInteger(out, level);
    AppendText(out, node->Data.Name);
    AppendInteger(out, AsInteger(node->Data.Color));
    AppendInteger(out, node->Data.Kind);
  });
  out.append(char(EndOfList));
}

void SaveTemplateTree(const FavoriteTemplateTree& tree, const TemplateColors& windowColors, QByteArray& out)
{
  out.reserve(out.size() + 80 + qsizetype(tree.Count()) * 80);
  out.append(char(StartOfList));
  AppendInteger(out, tree.Count());
  tree.VisitAll([&out](const FavoriteNode<TWRec>* node, int level) {
    AppendInteger(out, level);
    AppendText(out, node->Data.Name);
    for (const int field : TemplateNodeFields)
      AppendInteger(out, field == LayoutField
                             ? node->Data.Layout
                             : AsInteger(node->Data.Colors[static_cast<std::size_t>(field)]));
  });
  for (const TemplateRole role : WindowColorOrder)
    AppendInteger(out, AsInteger(windowColors[role]));
  out.append(char(EndOfList));
}

QByteArray WriteFavoritesStream(const FavoriteColorTree& colors, const FavoriteTemplateTree& templates,
                                const TemplateColors& windowColors)
{
  QByteArray out;
  SaveColorTree(colors, out);
  SaveTemplateTree(templates, windowColors, out);
  return out;
}

bool WriteFavoritesStream(QIODevice& device, const FavoriteColorTree& colors,
                          const FavoriteTemplateTree& templates, const TemplateColors& windowColors,
                          QString* errorText)
{
  const QByteArray bytes = WriteFavoritesStream(colors, templates, windowColors);
  if (device.write(bytes) == bytes.size())
    return true;
  if (errorText)
    *errorText = device.errorString().isEmpty()
                     ? QCoreApplication::translate("FavoritesStream", "Not every byte could be written.")
                     : device.errorString();
  return false;
}

FavoritesReadResult LoadColorTree(FavoriteColorTree& tree, QByteArrayView bytes, qsizetype& position)
{
  StreamReader reader(bytes, position);
  FavoritesReadResult result = ReadColorList(tree, reader);
  position = static_cast<qsizetype>(reader.Offset());
  return result;
}

FavoritesReadResult LoadTemplateTree(FavoriteTemplateTree& tree, QByteArrayView bytes, qsizetype& position)
{
  StreamReader reader(bytes, position);
  FavoritesReadResult result = ReadTemplateList(tree, reader);
  position = static_cast<qsizetype>(reader.Offset());
  return result;
}

FavoritesReadResult ReadFavoritesStream(QByteArrayView bytes, FavoriteColorTree& colors,
                                        FavoriteTemplateTree& templates)
{
  StreamReader reader(bytes, 0);
  return ReadBothLists(reader, colors, templates);
}

FavoritesReadResult ReadFavoritesStream(QIODevice& device, FavoriteColorTree& colors,
                                        FavoriteTemplateTree& templates)
{
  const qint64 start = device.pos();
  FavoritesReadResult refused;
  refused.ErrorText = QCoreApplication::translate("FavoritesStream",
                                                  "The file is larger than %1 MB and cannot hold favorites.")
                          .arg(MaxFavoritesStreamBytes / (1024 * 1024));
  // A file says its size, so one beyond the limit is refused before a byte is read; a pipe is read in
  // pieces, never more than the limit, and refused once it goes beyond.
  const qint64 knownSize = device.isSequential() ? -1 : std::max<qint64>(0, device.size() - start);
  if (knownSize > MaxFavoritesStreamBytes)
    return refused;
  // The trees are filled aside and handed over at the end, so a refusal changes nothing.
  StreamReader reader(device, MaxFavoritesStreamBytes, knownSize);
  FavoriteColorTree colorsRead;
  FavoriteTemplateTree templatesRead;
  FavoritesReadResult result = ReadBothLists(reader, colorsRead, templatesRead);
  if (reader.Exceeded()) {
    if (!device.isSequential())
      device.seek(start);
    return refused;
  }
  colors = std::move(colorsRead);
  if (result.TemplatesReached)
    templates = std::move(templatesRead);
  // Whatever follows the two lists belongs to someone else: leave the device just behind them.
  if (!device.isSequential())
    device.seek(start + reader.Offset());
  return result;
}
