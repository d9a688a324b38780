// What the favorites stream writes, byte for byte, and that what it writes reads back the same.
#include "favorites/favorites_stream.h"
#include "favorites/hex_color_name.h"
#include "favorites/qt_printing.h"
#include "favorites/stream_bytes.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace stream_bytes;

namespace {

TDRec Entry(const QString& name, ColorRef color)
{
  TDRec record;
  record.Name = name;
  record.Color = color;
  return record;
}

TDRec Set(const QString& name)
{
  TDRec record;
  record.Name = name;
  record.Kind = TDRec::SetKind;
  return record;
}

QByteArray ColorsOnly(const FavoriteColorTree& tree)
{
  QByteArray out;
  SaveColorTree(tree, out);
  return out;
}

// The bytes of a one-entry colors list whose entry is (level 0, name, color, kind 0).
QByteArray OneEntryList(const QByteArray& nameBytes, const QByteArray& colorBytes)
{
  return Bytes({0x01, 0x02, 0x01, 0x02, 0x00}) + nameBytes + colorBytes + Bytes({0x02, 0x00, 0x00});
}

TEST(FavoritesStream, TwoEmptyTrees)
{
  TemplateColors window{};
  const QByteArray expected =
      Bytes({0x01, 0x02, 0x00, 0x00, 0x01, 0x02, 0x00}) + WindowColors(0) + Bytes({0x00});
  EXPECT_EQ(WriteFavoritesStream({}, {}, window).toHex(' '), expected.toHex(' '));
}

TEST(FavoritesStream, NewSetWithPureRed)
{
  FavoriteColorTree tree;
  auto* set = tree.Append(nullptr, Set(QStringLiteral("New Set")));
  tree.Append(set, Entry(HexColorName(255), 255));
  const QByteArray expected = Bytes({0x01, 0x02, 0x02,          // start, count 2
                                     0x02, 0x00, 0x06, 0x07}) + // level 0, name
                              "New Set" +
                              Bytes({0x02, 0x00, 0x02, 0x01,    // color 0, kind 1
                                     0x02, 0x01, 0x06, 0x07}) + // level 1, name
                              "#FF0000" +
                              Bytes({0x03, 0xFF, 0x00, 0x02, 0x00, 0x00}); // 255, kind 0, end
  EXPECT_EQ(ColorsOnly(tree).toHex(' '), expected.toHex(' '));
}

TEST(FavoritesStream, IntegersTakeTheShortestForm)
{
  const struct
  {
    ColorRef Value;
    QByteArray Expected;
  } cases[] = {
      {0, Bytes({0x02, 0x00})},
      {127, Bytes({0x02, 0x7F})},
      {128, Bytes({0x03, 0x80, 0x00})},
      {255, Bytes({0x03, 0xFF, 0x00})},
      {32767, Bytes({0x03, 0xFF, 0x7F})},
      {32768, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
      {0xFFFFFF, Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x00})}, // white
      {0x80000000u, Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
      {0xFF000000u, Bytes({0x04, 0x00, 0x00, 0x00, 0xFF})},
      {ColorRef(-1), Bytes({0x02, 0xFF})},
      {ColorRef(-128), Bytes({0x02, 0x80})},
      {ColorRef(-129), Bytes({0x03, 0x7F, 0xFF})},
      {ColorRef(-32768), Bytes({0x03, 0x00, 0x80})},
      {ColorRef(-32769), Bytes({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
  };
  for (const auto& c : cases) {
    FavoriteColorTree tree;
    tree.Append(nullptr, Entry(QString(), c.Value));
    EXPECT_EQ(ColorsOnly(tree).toHex(' '), OneEntryList(Bytes({0x06, 0x00}), c.Expected).toHex(' '))
        << "value " << c.Value;
  }
}

TEST(FavoritesStream, NamesPickTheirTextForm)
{
  const QByteArray plain255(255, 'a');
  const QByteArray plain256(256, 'b');
  const QByteArray accentedLong = QString(300, QChar(0xE9)).toUtf8();
  const struct
  {
    QString Name;
    QByteArray Expected;
  } cases[] = {
      {QString(), Bytes({0x06, 0x00})},
      {QString::fromLatin1(plain255), Bytes({0x06, 0xFF}) + plain255},
      {QString::fromLatin1(plain256), Bytes({0x0C, 0x00, 0x01, 0x00, 0x00}) + plain256},
      {QStringLiteral("Caf\u00E9"), Bytes({0x14, 0x05, 0x00, 0x00, 0x00, 'C', 'a', 'f', 0xC3, 0xA9})},
      {QString(300, QChar(0xE9)), Bytes({0x14, 0x58, 0x02, 0x00, 0x00}) + accentedLong},
      {QStringLiteral("\u7D05"), Bytes({0x14, 0x03, 0x00, 0x00, 0x00, 0xE7, 0xB4, 0x85})},
      // A name may hold a lone surrogate (a rename can give one); the UTF-8 text has '?' in its place.
      {QString(QChar(0xD800)) + QLatin1Char('a'), Bytes({0x14, 0x02, 0x00, 0x00, 0x00, '?', 'a'})},
      {QString(40, QChar(0x2713)),
       Bytes({0x14, 0x78, 0x00, 0x00, 0x00}) + QString(40, QChar(0x2713)).toUtf8()},
  };
  for (const auto& c : cases) {
    FavoriteColorTree tree;
    tree.Append(nullptr, Entry(c.Name, 0));
    EXPECT_EQ(ColorsOnly(tree).toHex(' '), OneEntryList(c.Expected, Bytes({0x02, 0x00})).toHex(' '))
        << c.Name.left(20).toStdString();
  }
}

// A template's thirteen integers put TMenu and Layout first; the window colors after the list put
// the visited and hover links before the active link.
TEST(FavoritesStream, TemplateFieldsAndWindowColorsInFileOrder)
{
  TWRec record;
  record.Name = QStringLiteral("t");
  record.Layout = 3;
  for (std::size_t role = 0; role < TemplateRoleCount; ++role)
    record.Colors[role] = ColorRef(role + 1); // THeader 1 ... TxtFooter 12
  FavoriteTemplateTree tree;
  tree.Append(nullptr, record);
  TemplateColors window{};
  for (std::size_t role = 0; role < TemplateRoleCount; ++role)
    window[role] = ColorRef(100 + role);

  QByteArray out;
  SaveTemplateTree(tree, window, out);
  QByteArray expected = Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x06, 0x01, 't'});
  for (const int value : {2, 3, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) // TMenu, Layout, THeader, ...
    expected += Int(value);
  for (const int role : {0, 1, 2, 3, 4, 5, 7, 8, 6, 9, 10, 11})
    expected += Int(100 + role);
  expected += Bytes({0x00});
  EXPECT_EQ(out.toHex(' '), expected.toHex(' '));

  FavoriteColorTree colors;
  FavoriteTemplateTree readBack;
  const FavoritesReadResult result = ReadFavoritesStream(EmptyColorList + out, colors, readBack);
  ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
  EXPECT_EQ(readBack, tree);
  ASSERT_TRUE(result.WindowColors.has_value());
  EXPECT_EQ(*result.WindowColors, window);
}

// Random trees of many shapes: names plain, long, empty and non-ASCII; colors over the whole range;
// kinds and layouts of every sign; deep chains and wide levels.
template <class Record, class MakeRecord>
FavoriteTree<Record> RandomTree(std::mt19937& random, int nodes, MakeRecord&& makeRecord)
{
  FavoriteTree<Record> tree;
  std::vector<FavoriteNode<Record>*> placed;
  for (int index = 0; index < nodes; ++index) {
    FavoriteNode<Record>* parent = nullptr;
    const int choice = int(random() % 4);
    if (!placed.empty() && choice == 1)
      parent = placed.back(); // deepen
    else if (!placed.empty() && choice >= 2)
      parent = placed[random() % placed.size()];
    placed.push_back(tree.Append(parent, makeRecord()));
  }
  return tree;
}

QString RandomName(std::mt19937& random)
{
  static const QString pieces[] = {QString(),
                                   QStringLiteral("Sky"),
                                   QStringLiteral("#3C7DD2"),
                                   QString(256, QChar(u'x')),
                                   QStringLiteral("Gr\u00FCn \u7D05"),
                                   QStringLiteral("\U0001F3A8 palette"),
                                   QString(255, QChar(u'y'))};
  return pieces[random() % std::size(pieces)];
}

ColorRef RandomValue(std::mt19937& random)
{
  switch (random() % 4) {
  case 0:
    return ColorRef(random() % 256);
  case 1:
    return ColorRef(random() % 65536) - 32768u;
  case 2:
    return ColorRef(random() & 0xFFFFFF);
  default:
    return ColorRef(random());
  }
}

TEST(FavoritesStream, SaveLoadSaveIsByteIdentical)
{
  std::mt19937 random(20261213);
  for (int round = 0; round < 60; ++round) {
    const int nodes = round < 3 ? round : int(random() % 200);
    FavoriteColorTree colors = RandomTree<TDRec>(random, nodes, [&random] {
      TDRec record;
      record.Name = RandomName(random);
      record.Color = RandomValue(random);
      record.Kind = static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 256 : random() % 2);
      return record;
    });
    FavoriteTemplateTree templates = RandomTree<TWRec>(random, int(random() % 50), [&random] {
      TWRec record;
      record.Name = RandomName(random);
      record.Layout = int(random() % 9) - 2;
      for (ColorRef& color : record.Colors)
        color = RandomValue(random);
      return record;
    });
    TemplateColors window{};
    for (ColorRef& color : window)
      color = RandomValue(random);

    const QByteArray first = WriteFavoritesStream(colors, templates, window);
    FavoriteColorTree colorsRead;
    FavoriteTemplateTree templatesRead;
    const FavoritesReadResult result = ReadFavoritesStream(first, colorsRead, templatesRead);
    ASSERT_TRUE(result.Ok) << "round " << round << ": " << result.ErrorText.toStdString();
    EXPECT_EQ(colorsRead, colors) << "round " << round;
    EXPECT_EQ(templatesRead, templates) << "round " << round;
    ASSERT_TRUE(result.WindowColors.has_value());
    EXPECT_EQ(*result.WindowColors, window);
    EXPECT_EQ(WriteFavoritesStream(colorsRead, templatesRead, *result.WindowColors), first)
        << "round " << round;
  }
}

TEST(FavoritesStream, DeviceWriteAndReadLeaveThePositionBehindTheLists)
{
  FavoriteColorTree colors;
  colors.Append(nullptr, Entry(QStringLiteral("Sky"), 0xD27D3C));
  const QByteArray lists = WriteFavoritesStream(colors, {}, DefaultTemplateColors);

  QByteArray storage;
  QBuffer buffer(&storage);
  ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
  ASSERT_TRUE(WriteFavoritesStream(buffer, colors, {}, DefaultTemplateColors));
  buffer.write("tail");
  EXPECT_EQ(storage, lists + "tail");

  buffer.seek(0);
  FavoriteColorTree colorsRead;
  FavoriteTemplateTree templatesRead;
  const FavoritesReadResult result = ReadFavoritesStream(buffer, colorsRead, templatesRead);
  ASSERT_TRUE(result.Ok);
  EXPECT_EQ(colorsRead, colors);
  EXPECT_EQ(buffer.pos(), lists.size());

  QBuffer readOnly(&storage);
  ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
  QString errorText;
  EXPECT_FALSE(WriteFavoritesStream(readOnly, colors, {}, DefaultTemplateColors, &errorText));
  EXPECT_FALSE(errorText.isEmpty());
}

// A pipe-like device: it cannot seek and hands out its bytes once, in small pieces.
class PipeDevice : public QIODevice
{
public:
  explicit PipeDevice(QByteArray bytes) : Bytes(std::move(bytes)) {}
  bool isSequential() const override { return true; }

protected:
  qint64 readData(char* data, qint64 maxSize) override
  {
    const qint64 size = std::min<qint64>({maxSize, 7, Bytes.size() - Offset});
    std::copy_n(Bytes.constData() + Offset, size, data);
    Offset += size;
    return size;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  QByteArray Bytes;
  qint64 Offset = 0;
};

TEST(FavoritesStream, SequentialDeviceReads)
{
  FavoriteColorTree colors;
  colors.Append(nullptr, Set(QStringLiteral("Blues")));
  PipeDevice device(WriteFavoritesStream(colors, {}, DefaultTemplateColors));
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  FavoriteColorTree colorsRead;
  FavoriteTemplateTree templatesRead;
  ASSERT_TRUE(ReadFavoritesStream(device, colorsRead, templatesRead).Ok);
  EXPECT_EQ(colorsRead, colors);
}

} // namespace

namespace {

// Devices are read a piece at a time: values that straddle pieces, and a text longer than a piece,
// read the same as from the bytes; whatever the device, a fault is found at the same byte.
TEST(FavoritesStream, DevicesReadInPiecesAsTheBytesRead)
{
  FavoriteColorTree colors;
  FavoriteNode<TDRec>* set = nullptr;
  for (int node = 0; node < 20'000; ++node) {
    if (node % 25 == 0)
      set = colors.Append(node % 100 == 0 ? nullptr : set, Set(QStringLiteral("Set %1").arg(node)));
    else
      colors.Append(set, Entry(HexColorName(ColorRef(node * 2654435761u) & 0xFFFFFF), ColorRef(node)));
  }
  colors.Append(nullptr, Entry(QString(200'000, QChar(u'\u00E9')), 0x123456)); // longer than a piece
  FavoriteTemplateTree templates;
  TWRec page;
  page.Name = QStringLiteral("page");
  page.Layout = 3;
  templates.Append(nullptr, page);
  const QByteArray whole = WriteFavoritesStream(colors, templates, DefaultTemplateColors);
  QByteArray cut = whole;
  cut.chop(40);

  for (const QByteArray& bytes : {whole, cut}) {
    FavoriteColorTree fromBytes;
    FavoriteTemplateTree templatesFromBytes;
    const FavoritesReadResult expected = ReadFavoritesStream(bytes, fromBytes, templatesFromBytes);

    QByteArray storage = bytes;
    QBuffer file(&storage);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    PipeDevice pipe(bytes);
    ASSERT_TRUE(pipe.open(QIODevice::ReadOnly));
    for (QIODevice* device : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&pipe)}) {
      SCOPED_TRACE(device->isSequential() ? "pipe" : "file");
      FavoriteColorTree colorsRead;
      FavoriteTemplateTree templatesRead;
      const FavoritesReadResult result = ReadFavoritesStream(*device, colorsRead, templatesRead);
      EXPECT_EQ(result.Ok, expected.Ok);
      EXPECT_EQ(result.ErrorOffset, expected.ErrorOffset);
      EXPECT_EQ(result.ErrorText, expected.ErrorText);
      EXPECT_EQ(colorsRead, fromBytes);
      EXPECT_EQ(templatesRead, templatesFromBytes);
    }
  }
}

// A pipe whose stream announces more than a favorites stream may hold is refused, and neither tree
// changes: nothing of the announced length is read or made room for.
TEST(FavoritesStream, APipeBeyondTheLimitIsRefusedAndChangesNothing)
{
  const QByteArray announced = Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x20});
  PipeDevice pipe(announced + QByteArray(1000, 'a'));
  ASSERT_TRUE(pipe.open(QIODevice::ReadOnly));
  FavoriteColorTree colors;
  colors.Append(nullptr, Entry(QStringLiteral("Kept"), 0x0000FF));
  const FavoriteColorTree before = colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesStream(pipe, colors, templates);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.ErrorOffset, -1);
  EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("larger than 256 MB")))
      << result.ErrorText.toStdString();
  EXPECT_EQ(colors, before);
}

} // namespace
