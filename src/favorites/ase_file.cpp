#include "favorites/ase_file.h"

#include "color/css_color_spaces.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr char Signature[] = {'A', 'S', 'E', 'F'};
constexpr quint16 GroupStartBlock = 0xC001;
constexpr quint16 GroupEndBlock = 0xC002;
constexpr quint16 ColorEntryBlock = 0x0001;
constexpr quint16 NormalColorType = 2;
/// Type and length.
constexpr qsizetype BlockHeaderBytes = 6;
/// Model, three float channels and the color type of a written RGB entry.
constexpr qsizetype RgbPayloadBytes = 4 + 3 * 4 + 2;

QString Tr(const char* text)
{
  return QCoreApplication::translate("AseFile", text);
}

/// Reads big-endian values from a span of bytes, never past its end.
class ByteReader
{
public:
  ByteReader(const char* data, qsizetype size, qsizetype offset) : Data(data), Size(size), Offset(offset) {}

  qsizetype Left() const { return Size - Position; }
  /// Where the next read starts, counted from the start of the file.
  qsizetype FileOffset() const { return Offset + Position; }

  std::optional<quint16> U16()
  {
    if (Left() < 2)
      return std::nullopt;
    const quint16 value = qFromBigEndian<quint16>(Data + Position);
    Position += 2;
    return value;
  }

  std::optional<quint32> U32()
  {
    if (Left() < 4)
      return std::nullopt;
    const quint32 value = qFromBigEndian<quint32>(Data + Position);
    Position += 4;
    return value;
  }

  std::optional<float> F32()
  {
    const std::optional<quint32> bits = U32();
    if (!bits)
      return std::nullopt;
    return std::bit_cast<float>(*bits);
  }

  const char* Take(qsizetype count)
  {
    if (count < 0 || Left() < count)
      return nullptr;
    const char* at = Data + Position;
    Position += count;
    return at;
  }

private:
  const char* Data;
  qsizetype Size;
  /// Where Data lies in the file, for messages.
  qsizetype Offset;
  qsizetype Position = 0;
};

struct Fault
{
  qsizetype Offset = 0;
  QString Message;
};

PaletteReadResult Failure(const Fault& fault)
{
  PaletteReadResult result;
  result.Error = Tr("At byte %1: %2").arg(fault.Offset).arg(fault.Message);
  return result;
}

/// A name within a block: the units up to its first 0.
std::optional<QString> ReadName(ByteReader& block, Fault& fault)
{
  const qsizetype at = block.FileOffset();
  const std::optional<quint16> units = block.U16();
  if (!units) {
    fault = {at, Tr("The block ends before the length of its name.")};
    return std::nullopt;
  }
  const char* text = block.Take(qsizetype(*units) * 2);
  if (text == nullptr) {
    fault = {at, Tr("The name is longer than its block.")};
    return std::nullopt;
  }
  QString name;
  name.reserve(*units);
  for (quint16 unit = 0; unit < *units; ++unit) {
    const char16_t code = qFromBigEndian<quint16>(text + 2 * unit);
    if (code == 0)
      break;
    name += QChar(code);
  }
  return name;
}

/// 0..1 to 0..255, outside values clamped.
int Channel(double fraction)
{
  return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

/// The values of one entry of model as a color; nothing for a model this reader does not know.
std::optional<ColorRef> ColorOfModel(QByteArrayView model, const float* values)
{
  if (model == QByteArrayView("RGB "))
    return MakeColorRef(Channel(values[0]), Channel(values[1]), Channel(values[2]));
  if (model == QByteArrayView("CMYK")) {
    const double black = std::clamp(double(values[3]), 0.0, 1.0);
    const auto channel = [black](float ink) { return Channel(1.0 - std::min(1.0, double(ink) + black)); };
    return MakeColorRef(channel(values[0]), channel(values[1]), channel(values[2]));
  }
  if (model == QByteArrayView("LAB ")) {
    const double lightness = values[0] > 1.0f ? double(values[0]) : double(values[0]) * 100.0;
    const RgbTriple color = CieLabToRgb({lightness, double(values[1]), double(values[2])});
    return MakeColorRef(color.Red, color.Green, color.Blue);
  }
  if (model == QByteArrayView("Gray") || model == QByteArrayView("GRAY")) {
    const int gray = Channel(values[0]);
    return MakeColorRef(gray, gray, gray);
  }
  return std::nullopt;
}

int ValueCount(QByteArrayView model)
{
  if (model == QByteArrayView("CMYK"))
    return 4;
  if (model == QByteArrayView("Gray") || model == QByteArrayView("GRAY"))
    return 1;
  return 3;
}

/// Reads the color entry in block; false with the fault otherwise.
bool ReadEntry(ByteReader& block, const QString& group, PaletteEntry& entry, Fault& fault)
{
  const std::optional<QString> name = ReadName(block, fault);
  if (!name)
    return false;
  const qsizetype modelAt = block.FileOffset();
  const char* modelBytes = block.Take(4);
  if (modelBytes == nullptr) {
    fault = {modelAt, Tr("The color entry ends before its color model.")};
    return false;
  }
  const QByteArrayView model(modelBytes, 4);
  float values[4] = {};
  const int count = ValueCount(model);
  for (int index = 0; index < count; ++index) {
    const qsizetype at = block.FileOffset();
    const std::optional<float> value = block.F32();
    if (!value) {
      fault = {at, Tr("The color entry ends before its values.")};
      return false;
    }
    if (!std::isfinite(*value)) {
      fault = {at, Tr("A color value is not a number.")};
      return false;
    }
    values[index] = *value;
  }
  const std::optional<ColorRef> color = ColorOfModel(model, values);
  if (!color) {
    // The model is shown as the bytes it is, any that are not plain letters as "?".
    QString shown;
    for (const char byte : model)
      shown += (byte >= 0x20 && byte < 0x7F) ? QChar(byte) : QChar(u'?');
    fault = {modelAt, Tr("“%1” is not a color model this program reads (RGB, CMYK, LAB, Gray).").arg(shown)};
    return false;
  }
  const qsizetype typeAt = block.FileOffset();
  if (!block.U16()) {
    fault = {typeAt, Tr("The color entry ends before its color type.")};
    return false;
  }
  entry = PaletteEntry{*name, *color, group};
  return true;
}

/// text for a written name: no 0 unit (which would end it), at most MaxPaletteNameLength characters and
/// never ending between the two halves of a surrogate pair.
QString WrittenName(const QString& text, bool& shortened)
{
  QString name = text;
  if (name.contains(QChar(0)))
    name.replace(QChar(0), QChar(u' '));
  if (name.size() > MaxPaletteNameLength) {
    qsizetype length = MaxPaletteNameLength;
    if (name[length - 1].isHighSurrogate())
      --length;
    name.truncate(length);
    shortened = true;
  }
  return name;
}

/// Whether two texts are equal, at once when they share their characters (a group's name in each entry).
bool SameText(const QString& one, const QString& other)
{
  if (one.size() != other.size())
    return false;
  return one.constData() == other.constData() || one == other;
}

void AppendU16(QByteArray& out, quint16 value)
{
  const char bytes[2] = {char(value >> 8), char(value & 0xFF)};
  out.append(bytes, 2);
}

void AppendU32(QByteArray& out, quint32 value)
{
  const char bytes[4] = {char(value >> 24), char((value >> 16) & 0xFF), char((value >> 8) & 0xFF),
                         char(value & 0xFF)};
  out.append(bytes, 4);
}

/// The bytes of a name: its length with the terminator, the units, the terminator.
qsizetype NameBytes(const QString& name)
{
  return 2 + 2 * (name.size() + 1);
}

void AppendName(QByteArray& out, const QString& name)
{
  AppendU16(out, quint16(name.size() + 1));
  for (const QChar character : name)
    AppendU16(out, character.unicode());
  AppendU16(out, 0);
}

void AppendGroupStart(QByteArray& out, const QString& name)
{
  AppendU16(out, GroupStartBlock);
  AppendU32(out, quint32(NameBytes(name)));
  AppendName(out, name);
}

void AppendGroupEnd(QByteArray& out)
{
  AppendU16(out, GroupEndBlock);
  AppendU32(out, 0);
}

void AppendRgbEntry(QByteArray& out, const QString& name, ColorRef color)
{
  AppendU16(out, ColorEntryBlock);
  AppendU32(out, quint32(NameBytes(name) + RgbPayloadBytes));
  AppendName(out, name);
  out.append("RGB ", 4);
  for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color)})
    AppendU32(out, std::bit_cast<quint32>(float(channel) / 255.0f));
  AppendU16(out, NormalColorType);
}

/// Appends to entries the color entries directly inside parent, standing alone, and those of its sets,
/// each set as a group.
void GroupChildren(const FavoriteColorTree::Node* parent, std::vector<PaletteEntry>& entries,
                   PaletteExportCuts* cuts)
{
  const auto room = [&entries] { return std::size_t(MaxPaletteEntries) - entries.size(); };
  for (int row = 0; row < parent->ChildCount(); ++row) {
    const FavoriteColorTree::Node* child = parent->Child(row);
    if (!child->Data.IsSet()) {
      if (room() == 0) {
        if (cuts != nullptr)
          ++cuts->LeftOut;
        continue;
      }
      entries.push_back({child->Data.Name, child->Data.Color & 0xFFFFFFu, QString()});
      continue;
    }
    std::vector<PaletteEntry> inside = FlattenColorSubtree(child, cuts);
    const QString group = child->Data.Name.isEmpty() ? UnnamedAseGroupName() : child->Data.Name.ToString();
    const std::size_t taken = std::min(inside.size(), room());
    if (cuts != nullptr)
      cuts->LeftOut += static_cast<int>(inside.size() - taken);
    for (std::size_t index = 0; index < taken; ++index) {
      inside[index].Group = group;
      entries.push_back(std::move(inside[index]));
    }
  }
}

} // namespace

QString UnnamedAseGroupName()
{
  return Tr("Group");
}

PaletteReadResult ReadAseFile(QByteArrayView bytes)
{
  if (bytes.isEmpty())
    return Failure({0, Tr("The file is empty.")});
  if (bytes.size() > MaxPaletteFileBytes)
    return Failure({0, Tr("The file is too large for a palette.")});
  ByteReader file(bytes.data(), bytes.size(), 0);
  const char* signature = file.Take(4);
  if (signature == nullptr || !std::equal(signature, signature + 4, Signature))
    return Failure({0, Tr("The file is not an Adobe swatch file: it does not begin with “ASEF”.")});
  const std::optional<quint16> major = file.U16();
  const std::optional<quint16> minor = file.U16();
  const std::optional<quint32> blockCount = file.U32();
  if (!blockCount)
    return Failure({file.FileOffset(), Tr("The file ends inside its header.")});
  if (*major != 1)
    return Failure(
        {4, Tr("The file is of version %1.%2; this program reads version 1.").arg(*major).arg(*minor)});

  PaletteReadResult result;
  QString group;
  for (quint32 index = 0; index < *blockCount; ++index) {
    const qsizetype blockAt = file.FileOffset();
    const std::optional<quint16> type = file.U16();
    const std::optional<quint32> length = file.U32();
    if (!length)
      return Failure({blockAt, Tr("The file ends before block %1 of the %2 it announces.")
                                   .arg(qulonglong(index) + 1)
                                   .arg(qulonglong(*blockCount))});
    const char* content = file.Take(qsizetype(*length));
    if (content == nullptr)
      return Failure({blockAt, Tr("The block is longer than the rest of the file.")});
    ByteReader block(content, qsizetype(*length), blockAt + BlockHeaderBytes);
    Fault fault;
    switch (*type) {
    case GroupStartBlock: {
      const std::optional<QString> name = ReadName(block, fault);
      if (!name)
        return Failure(fault);
      group = name->isEmpty() ? UnnamedAseGroupName() : *name;
      break;
    }
    case GroupEndBlock:
      group.clear();
      break;
    case ColorEntryBlock: {
      if (result.Entries.size() >= std::size_t(MaxPaletteEntries))
        return Failure({blockAt, Tr("A palette may hold at most %1 colors.").arg(MaxPaletteEntries)});
      PaletteEntry entry;
      if (!ReadEntry(block, group, entry, fault))
        return Failure(fault);
      result.Entries.push_back(std::move(entry));
      break;
    }
    default:
      // Another program's block: its length says where the next one begins.
      break;
    }
  }
  return result;
}

QByteArray WriteAseFile(const std::vector<PaletteEntry>& entries, PaletteExportCuts* cuts)
{
  QByteArray out;
  out.append(Signature, 4);
  AppendU16(out, 1);
  AppendU16(out, 0);
  AppendU32(out, 0); // the block count, written when it is known
  quint32 blocks = 0;
  QString openGroup;
  bool inGroup = false;
  const std::size_t count = std::min(entries.size(), std::size_t(MaxPaletteEntries));
  std::size_t written = 0;
  int shortenedNames = 0;
  // The entries of a group share its name: it is made ready for writing once, not for every entry.
  QString readyGroupOf;
  QString readyGroup;
  bool readyGroupShortened = false;
  for (; written < count; ++written) {
    const PaletteEntry& entry = entries[written];
    bool shortened = false;
    const QString name = WrittenName(entry.Name, shortened);
    if (!SameText(entry.Group, readyGroupOf)) {
      readyGroupOf = entry.Group;
      readyGroupShortened = false;
      readyGroup = entry.Group.isEmpty() ? QString() : WrittenName(entry.Group, readyGroupShortened);
    }
    shortened = shortened || readyGroupShortened;
    const QString& group = readyGroup;
    const qsizetype before = out.size();
    const quint32 blocksBefore = blocks;
    const bool closes = inGroup && !SameText(group, openGroup);
    const bool opens = !group.isEmpty() && (!inGroup || closes);
    if (closes) {
      AppendGroupEnd(out);
      ++blocks;
    }
    if (opens) {
      AppendGroupStart(out, group);
      ++blocks;
    }
    AppendRgbEntry(out, name, entry.Color);
    ++blocks;
    // An open group still needs its end.
    const bool nowInGroup = !group.isEmpty();
    if (out.size() + (nowInGroup ? BlockHeaderBytes : 0) > MaxPaletteFileBytes) {
      out.truncate(before);
      blocks = blocksBefore;
      break;
    }
    if (closes || opens) {
      inGroup = nowInGroup;
      openGroup = group;
    }
    shortenedNames += shortened;
  }
  if (inGroup) {
    AppendGroupEnd(out);
    ++blocks;
  }
  qToBigEndian<quint32>(blocks, out.data() + 8);
  if (cuts != nullptr) {
    cuts->ShortenedNames += shortenedNames;
    cuts->LeftOut += static_cast<int>(entries.size() - written);
  }
  return out;
}

std::vector<PaletteEntry> GroupColorTree(const FavoriteColorTree& tree, PaletteExportCuts* cuts)
{
  std::vector<PaletteEntry> entries;
  GroupChildren(tree.Root(), entries, cuts);
  return entries;
}

std::vector<PaletteEntry> GroupColorSubtree(const FavoriteColorTree::Node* start, PaletteExportCuts* cuts)
{
  if (start == nullptr)
    return {};
  if (!start->Data.IsSet())
    return FlattenColorSubtree(start, cuts);
  std::vector<PaletteEntry> entries;
  GroupChildren(start, entries, cuts);
  return entries;
}
