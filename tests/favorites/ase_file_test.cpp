#include "favorites/ase_file.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/palette_printing.h"

#include <QtEndian>
#include <bit>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Adobe swatch files are built here byte by byte, apart from the writer under test.
class AseBytes
{
public:
  /// The header with the number of blocks it announces.
  explicit AseBytes(quint32 blocks, quint16 major = 1)
  {
    Bytes.append("ASEF", 4);
    U16(major);
    U16(0);
    U32(blocks);
  }

  AseBytes& U16(quint16 value)
  {
    Bytes.append(char(value >> 8));
    Bytes.append(char(value & 0xFF));
    return *this;
  }

  AseBytes& U32(quint32 value)
  {
    U16(quint16(value >> 16));
    return U16(quint16(value & 0xFFFF));
  }

  AseBytes& F32(float value) { return U32(std::bit_cast<quint32>(value)); }

  AseBytes& Raw(QByteArrayView bytes)
  {
    Bytes.append(bytes);
    return *this;
  }

  /// A block of type with its content, its length counted from the content.
  AseBytes& Block(quint16 type, const QByteArray& content)
  {
    U16(type);
    U32(quint32(content.size()));
    return Raw(content);
  }

  QByteArray Bytes;
};

/// A name: its units with the terminator counted, UTF-16BE, the terminator.
QByteArray Name(const QString& name)
{
  AseBytes bytes(0);
  bytes.Bytes.clear();
  bytes.U16(quint16(name.size() + 1));
  for (const QChar character : name)
    bytes.U16(character.unicode());
  bytes.U16(0);
  return bytes.Bytes;
}

/// The content of a color entry block.
QByteArray EntryContent(const QString& name, const char* model, const std::vector<float>& values,
                        quint16 colorType = 2)
{
  AseBytes bytes(0);
  bytes.Bytes = Name(name);
  bytes.Raw(QByteArrayView(model, 4));
  for (const float value : values)
    bytes.F32(value);
  bytes.U16(colorType);
  return bytes.Bytes;
}

QByteArray OneEntryFile(const char* model, const std::vector<float>& values)
{
  return AseBytes(1).Block(0x0001, EntryContent(QStringLiteral("c"), model, values)).Bytes;
}

/// The color of a file holding one entry of model.
ColorRef ColorRead(const char* model, const std::vector<float>& values)
{
  const PaletteReadResult read = ReadAseFile(OneEntryFile(model, values));
  EXPECT_TRUE(read.Ok()) << read.Error.toStdString();
  EXPECT_EQ(read.Entries.size(), 1u);
  return read.Entries.empty() ? 0xFFFFFFFFu : read.Entries[0].Color;
}

PaletteEntry Entry(const QString& name, ColorRef color, const QString& group = QString())
{
  return PaletteEntry{name, color, group};
}

/// Two loose entries around a group of two, with a stray unknown block: every kind of block.
QByteArray GroupedFile()
{
  return AseBytes(6)
      .Block(0x0001, EntryContent(QStringLiteral("Before"), "RGB ", {1.0f, 0.0f, 0.0f}))
      .Block(0xC001, Name(QStringLiteral("Blues")))
      .Block(0x0001, EntryContent(QStringLiteral("Sky"), "RGB ", {0.0f, 0.5f, 1.0f}))
      .Block(0x0001, EntryContent(QStringLiteral("Ink"), "Gray", {0.0f}, 1))
      .Block(0xC002, {})
      .Block(0x0001, EntryContent(QStringLiteral("After"), "CMYK", {0.0f, 0.0f, 0.0f, 0.0f}, 0))
      .Bytes;
}

TEST(AseFile, RgbAndGrayChannelsAreTakenAsFractions)
{
  EXPECT_EQ(ColorRead("RGB ", {1.0f, 0.0f, 0.5f}), MakeColorRef(255, 0, 128));
  EXPECT_EQ(ColorRead("RGB ", {0.2f, 0.4f, 0.6f}), MakeColorRef(51, 102, 153));
  // Outside 0..1 is clamped, not wrapped.
  EXPECT_EQ(ColorRead("RGB ", {-3.0f, 7.0f, 1e30f}), MakeColorRef(0, 255, 255));
  EXPECT_EQ(ColorRead("Gray", {0.0f}), MakeColorRef(0, 0, 0));
  EXPECT_EQ(ColorRead("Gray", {1.0f}), MakeColorRef(255, 255, 255));
  EXPECT_EQ(ColorRead("Gray", {0.25f}), MakeColorRef(64, 64, 64));
  EXPECT_EQ(ColorRead("GRAY", {0.5f}), MakeColorRef(128, 128, 128));
}

TEST(AseFile, CmykTakesTheNaiveConversion)
{
  struct Case
  {
    std::vector<float> Cmyk;
    ColorRef Expected;
  };
  // red = 1 - min(1, cyan + black), and so on (values exact in binary, so no rounding hides a fault).
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f, 0.0f}, MakeColorRef(255, 255, 255)},
      {{1.0f, 0.0f, 0.0f, 0.0f}, MakeColorRef(0, 255, 255)},
      {{0.0f, 1.0f, 0.0f, 0.0f}, MakeColorRef(255, 0, 255)},
      {{0.0f, 0.0f, 1.0f, 0.0f}, MakeColorRef(255, 255, 0)},
      {{0.0f, 0.0f, 0.0f, 1.0f}, MakeColorRef(0, 0, 0)},
      {{0.25f, 0.5f, 0.125f, 0.25f}, MakeColorRef(128, 64, 159)},
      {{0.75f, 0.0f, 0.5f, 0.5f}, MakeColorRef(0, 128, 0)},
  };
  for (const Case& row : cases)
    EXPECT_EQ(ColorRead("CMYK", row.Cmyk), row.Expected) << std::hex << row.Expected;
}

TEST(AseFile, LabIsD50WithLightnessAsAFractionOrPercent)
{
  // lab(50 0 0) is CSS's rgb(119 119 119); red is lab(54.29 80.80 69.89) under D50.
  EXPECT_EQ(ColorRead("LAB ", {0.5f, 0.0f, 0.0f}), MakeColorRef(119, 119, 119));
  EXPECT_EQ(ColorRead("LAB ", {50.0f, 0.0f, 0.0f}), MakeColorRef(119, 119, 119));
  EXPECT_EQ(ColorRead("LAB ", {0.5429054f, 80.80493f, 69.89096f}), MakeColorRef(255, 0, 0));
  EXPECT_EQ(ColorRead("LAB ", {54.29054f, 80.80493f, 69.89096f}), MakeColorRef(255, 0, 0));
  // #3C7DD2 is lab(51.398 0.9007 -50.843).
  EXPECT_EQ(ColorRead("LAB ", {0.5139797f, 0.9006539f, -50.84286f}), MakeColorRef(0x3C, 0x7D, 0xD2));
  // 1 is white as a fraction; 0 black either way.
  EXPECT_EQ(ColorRead("LAB ", {1.0f, 0.0f, 0.0f}), MakeColorRef(255, 255, 255));
  EXPECT_EQ(ColorRead("LAB ", {0.0f, 0.0f, 0.0f}), MakeColorRef(0, 0, 0));
  // Beyond the screen: clamped.
  EXPECT_EQ(ColorRead("LAB ", {100.0f, -128.0f, 127.0f}), ColorRead("LAB ", {1.0f, -128.0f, 127.0f}));
}

TEST(AseFile, GroupsHoldTheirEntriesAndOtherBlocksArePassedOver)
{
  const std::vector<PaletteEntry> expected{
      Entry(QStringLiteral("Before"), MakeColorRef(255, 0, 0)),
      Entry(QStringLiteral("Sky"), MakeColorRef(0, 128, 255), QStringLiteral("Blues")),
      Entry(QStringLiteral("Ink"), MakeColorRef(0, 0, 0), QStringLiteral("Blues")),
      Entry(QStringLiteral("After"), MakeColorRef(255, 255, 255)),
  };
  const PaletteReadResult read = ReadAseFile(GroupedFile());
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  EXPECT_EQ(read.Entries, expected);

  // A block of another program's kind between them changes nothing; neither does data after what an
  // entry needs, inside its block.
  QByteArray extra = EntryContent(QStringLiteral("Sky"), "RGB ", {0.0f, 0.5f, 1.0f});
  extra.append("custom", 6);
  const QByteArray withOthers =
      AseBytes(8)
          .Block(0x0001, EntryContent(QStringLiteral("Before"), "RGB ", {1.0f, 0.0f, 0.0f}))
          .Block(0x4242, QByteArray("\x00\x01\x02", 3))
          .Block(0xC001, Name(QStringLiteral("Blues")))
          .Block(0x0001, extra)
          .Block(0x0000, {})
          .Block(0x0001, EntryContent(QStringLiteral("Ink"), "Gray", {0.0f}))
          .Block(0xC002, {})
          .Block(0x0001, EntryContent(QStringLiteral("After"), "CMYK", {0, 0, 0, 0}))
          .Bytes;
  const PaletteReadResult again = ReadAseFile(withOthers);
  ASSERT_TRUE(again.Ok()) << again.Error.toStdString();
  EXPECT_EQ(again.Entries, expected);
}

TEST(AseFile, AGroupStartEndsTheOpenGroupAndAStrayEndIsPassedOver)
{
  // Writers that leave the group end out; a group without a name.
  const QByteArray bytes = AseBytes(6)
                               .Block(0xC002, {})
                               .Block(0xC001, Name(QStringLiteral("One")))
                               .Block(0x0001, EntryContent(QStringLiteral("a"), "Gray", {0.0f}))
                               .Block(0xC001, Name(QString()))
                               .Block(0x0001, EntryContent(QStringLiteral("b"), "Gray", {1.0f}))
                               .Block(0xC002, {})
                               .Bytes;
  const PaletteReadResult read = ReadAseFile(bytes);
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  const std::vector<PaletteEntry> expected{
      Entry(QStringLiteral("a"), MakeColorRef(0, 0, 0), QStringLiteral("One")),
      Entry(QStringLiteral("b"), MakeColorRef(255, 255, 255), UnnamedAseGroupName()),
  };
  EXPECT_EQ(read.Entries, expected);
  EXPECT_FALSE(UnnamedAseGroupName().isEmpty());
}

TEST(AseFile, NamesAreUtf16BigEndian)
{
  // "Grün ☁" and a character beyond the first plane (a surrogate pair, D834 DD1E), and a name of 300
  // units, whose length and block length need both their bytes.
  const QString music = QString::fromUtf8("Noten \xF0\x9D\x84\x9E");
  ASSERT_EQ(music.size(), 8);
  const QString long300 = QString(299, u'x') + u'ß';
  const QByteArray bytes = AseBytes(4)
                               .Block(0xC001, Name(QString::fromUtf8("Grün ☁")))
                               .Block(0x0001, EntryContent(music, "Gray", {0.0f}))
                               .Block(0x0001, EntryContent(long300, "Gray", {0.0f}))
                               .Block(0x0001, EntryContent(QString(), "Gray", {0.0f}))
                               .Bytes;
  const PaletteReadResult read = ReadAseFile(bytes);
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  ASSERT_EQ(read.Entries.size(), 3u);
  EXPECT_EQ(read.Entries[0].Name, music);
  EXPECT_EQ(read.Entries[0].Group, QString::fromUtf8("Grün ☁"));
  EXPECT_EQ(read.Entries[1].Name, long300);
  EXPECT_EQ(read.Entries[2].Name, QString());

  // A name ends at its first 0 unit; what follows inside its length is passed over.
  AseBytes name(0);
  name.Bytes.clear();
  name.U16(4).U16(u'a').U16(0).U16(u'b').U16(0).Raw("RGB ").F32(0).F32(0).F32(0).U16(2);
  const PaletteReadResult cut = ReadAseFile(AseBytes(1).Block(0x0001, name.Bytes).Bytes);
  ASSERT_TRUE(cut.Ok()) << cut.Error.toStdString();
  EXPECT_EQ(cut.Entries.at(0).Name, QStringLiteral("a"));
}

TEST(AseFile, EveryTruncationIsAnErrorWithoutEntries)
{
  const QByteArray whole = GroupedFile();
  ASSERT_TRUE(ReadAseFile(whole).Ok());
  for (qsizetype size = 0; size < whole.size(); ++size) {
    const PaletteReadResult read = ReadAseFile(whole.left(size));
    EXPECT_FALSE(read.Ok()) << size;
    EXPECT_TRUE(read.Entries.empty()) << size;
    EXPECT_EQ(read.ErrorLine, 0) << size;
  }
}

TEST(AseFile, BadFilesSayWhatIsWrongAndWhere)
{
  struct Case
  {
    const char* Name;
    QByteArray Bytes;
    const char* Message;
  };
  const QByteArray entry = EntryContent(QStringLiteral("a"), "RGB ", {0, 0, 0});
  // A block whose length runs past the file by one byte, and one that claims four gigabytes.
  QByteArray pastEnd = AseBytes(1).Block(0x0001, entry).Bytes;
  qToBigEndian<quint32>(quint32(entry.size() + 1), pastEnd.data() + 14);
  QByteArray huge = pastEnd;
  qToBigEndian<quint32>(0xFFFFFFFFu, huge.data() + 14);
  // A name that claims more units than its block holds: the file goes on, the block does not.
  AseBytes longName(2);
  longName.U16(0x0001).U32(8).U16(100).Raw("RGB ").U16(2);
  longName.Block(0x0001, entry);
  const Case cases[] = {
      {"empty", QByteArray(), "empty"},
      {"another format", QByteArray("GIMP Palette\n"), "ASEF"},
      {"version 2", AseBytes(0, 2).Bytes, "version 2.0"},
      {"header cut", QByteArray("ASEF\0\1\0\0", 8), "header"},
      {"fewer blocks than announced", AseBytes(2).Block(0x0001, entry).Bytes, "block 2 of the 2"},
      {"block past the end", pastEnd, "At byte 12: The block is longer than the rest of the file."},
      {"block of 4 GB", huge, "longer than the rest of the file"},
      {"name past its block", longName.Bytes, "At byte 18: The name is longer than its block."},
      {"unknown model", OneEntryFile("HSB ", {0, 0, 0}), "“HSB ” is not a color model"},
      {"model of control bytes", OneEntryFile("\x01\x02\x03\x04", {0, 0, 0}), "“????”"},
      {"not a number", OneEntryFile("RGB ", {0, std::numeric_limits<float>::quiet_NaN(), 0}), "not a number"},
      {"infinite", OneEntryFile("Gray", {std::numeric_limits<float>::infinity()}), "not a number"},
      {"entry without its type", AseBytes(1).Block(0x0001, entry.left(entry.size() - 2)).Bytes,
       "before its color type"},
      {"entry without its values", AseBytes(1).Block(0x0001, entry.left(entry.size() - 6)).Bytes,
       "before its values"},
      {"group without its name", AseBytes(1).Block(0xC001, QByteArray("\0", 1)).Bytes, "length of its name"},
  };
  for (const Case& row : cases) {
    const PaletteReadResult read = ReadAseFile(row.Bytes);
    EXPECT_FALSE(read.Ok()) << row.Name;
    EXPECT_TRUE(read.Entries.empty()) << row.Name;
    EXPECT_TRUE(read.Error.contains(QString::fromUtf8(row.Message)))
        << row.Name << ": " << read.Error.toStdString();
  }
}

TEST(AseFile, CountsAndSizesAreBoundedAsForTheOtherPalettes)
{
  const QByteArray entry = EntryContent(QString(), "Gray", {0.5f});
  AseBytes many(quint32(MaxPaletteEntries + 1));
  for (int index = 0; index <= MaxPaletteEntries; ++index)
    many.Block(0x0001, entry);
  const PaletteReadResult tooMany = ReadAseFile(many.Bytes);
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_TRUE(tooMany.Error.contains(QString::number(MaxPaletteEntries))) << tooMany.Error.toStdString();

  // The most entries a palette may hold read; a block count far beyond the blocks ends at the file's end.
  many.Bytes.chop(6 + entry.size());
  qToBigEndian<quint32>(quint32(MaxPaletteEntries), many.Bytes.data() + 8);
  EXPECT_EQ(ReadAseFile(many.Bytes).Entries.size(), std::size_t(MaxPaletteEntries));
  qToBigEndian<quint32>(0xFFFFFFFFu, many.Bytes.data() + 8);
  EXPECT_FALSE(ReadAseFile(many.Bytes).Ok());

  QByteArray large = AseBytes(0).Bytes;
  large.resize(MaxPaletteFileBytes + 1);
  EXPECT_TRUE(ReadAseFile(large).Error.contains(QStringLiteral("too large")));
  EXPECT_EQ(ReadPalette(PaletteFormat::AdobeSwatchExchange, large).Entries.size(), 0u);
}

TEST(AseFile, WritesRgbEntriesInGroupsAsTheFormatLaysThemOut)
{
  const std::vector<PaletteEntry> entries{
      Entry(QStringLiteral("Red"), MakeColorRef(255, 0, 0)),
      Entry(QStringLiteral("Sky"), MakeColorRef(0x3C, 0x7D, 0xD2), QStringLiteral("Web")),
      Entry(QString(), MakeColorRef(1, 2, 3), QStringLiteral("Web")),
      Entry(QStringLiteral("Z"), MakeColorRef(0, 0, 0), QStringLiteral("Dark")),
  };
  const auto rgb = [](int red, int green, int blue) {
    return std::vector<float>{float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f};
  };
  const QByteArray expected =
      AseBytes(8)
          .Block(0x0001, EntryContent(QStringLiteral("Red"), "RGB ", rgb(255, 0, 0)))
          .Block(0xC001, Name(QStringLiteral("Web")))
          .Block(0x0001, EntryContent(QStringLiteral("Sky"), "RGB ", rgb(0x3C, 0x7D, 0xD2)))
          .Block(0x0001, EntryContent(QString(), "RGB ", rgb(1, 2, 3)))
          .Block(0xC002, {})
          .Block(0xC001, Name(QStringLiteral("Dark")))
          .Block(0x0001, EntryContent(QStringLiteral("Z"), "RGB ", rgb(0, 0, 0)))
          .Block(0xC002, {})
          .Bytes;
  EXPECT_EQ(WriteAseFile(entries), expected);
  EXPECT_EQ(WritePalette(PaletteFormat::AdobeSwatchExchange, QStringLiteral("ignored"), entries), expected);
  EXPECT_EQ(WriteAseFile({}), AseBytes(0).Bytes);
}

TEST(AseFile, WhatIsWrittenReadsBackTheSame)
{
  // Every channel value in every channel, names beyond ASCII and across planes, groups and loose entries.
  std::vector<PaletteEntry> entries;
  for (int value = 0; value < 256; ++value) {
    const QString group = value < 100   ? QString()
                          : value < 200 ? QStringLiteral("Grün")
                                        : QStringLiteral("☁");
    entries.push_back(Entry(QString::fromUtf8("Farbe \xF0\x9D\x84\x9E %1").arg(value),
                            MakeColorRef(value, 255 - value, (value * 7) % 256), group));
  }
  PaletteExportCuts cuts;
  const QByteArray bytes = WriteAseFile(entries, &cuts);
  EXPECT_EQ(cuts.LeftOut, 0);
  EXPECT_EQ(cuts.ShortenedNames, 0);
  const PaletteReadResult read = ReadPalette(PaletteFormat::AdobeSwatchExchange, bytes);
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  EXPECT_EQ(read.Entries, entries);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("/a/Swatches.ASE")), PaletteFormat::AdobeSwatchExchange);
  EXPECT_EQ(PaletteExtension(PaletteFormat::AdobeSwatchExchange), QStringLiteral("ase"));
}

TEST(AseFile, WrittenNamesStayWithinWhatAPaletteMayHold)
{
  // A 0 unit would end a name early: it becomes a space. A long name is cut, never inside a pair.
  const QString pairAtCut = QString(MaxPaletteNameLength - 1, u'a') + QString::fromUtf8("\xF0\x9D\x84\x9E");
  const std::vector<PaletteEntry> entries{
      Entry(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), 1),
      Entry(pairAtCut, 2, QString(MaxPaletteNameLength + 5, u'g')),
  };
  PaletteExportCuts cuts;
  const PaletteReadResult read = ReadAseFile(WriteAseFile(entries, &cuts));
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  ASSERT_EQ(read.Entries.size(), 2u);
  EXPECT_EQ(read.Entries[0].Name, QStringLiteral("a b"));
  EXPECT_EQ(read.Entries[1].Name, QString(MaxPaletteNameLength - 1, u'a'));
  EXPECT_EQ(read.Entries[1].Group, QString(MaxPaletteNameLength, u'g'));
  EXPECT_EQ(cuts.ShortenedNames, 1);

  // Entries past the most a palette holds, or past its largest size, are left out and counted, and
  // the file still reads.
  const std::vector<PaletteEntry> tooMany(std::size_t(MaxPaletteEntries) + 3, Entry(QStringLiteral("n"), 7));
  PaletteExportCuts countCuts;
  EXPECT_EQ(ReadAseFile(WriteAseFile(tooMany, &countCuts)).Entries.size(), std::size_t(MaxPaletteEntries));
  EXPECT_EQ(countCuts.LeftOut, 3);
  const QString longName(MaxPaletteNameLength, u'n');
  const std::vector<PaletteEntry> heavy(std::size_t(MaxPaletteEntries),
                                        Entry(longName, 7, QStringLiteral("G")));
  PaletteExportCuts sizeCuts;
  const QByteArray written = WriteAseFile(heavy, &sizeCuts);
  EXPECT_LE(written.size(), MaxPaletteFileBytes);
  EXPECT_GT(written.size(), MaxPaletteFileBytes - 2200);
  const PaletteReadResult heavyRead = ReadAseFile(written);
  ASSERT_TRUE(heavyRead.Ok()) << heavyRead.Error.toStdString();
  EXPECT_GT(sizeCuts.LeftOut, 0);
  EXPECT_EQ(heavyRead.Entries.size() + std::size_t(sizeCuts.LeftOut), heavy.size());
}

TDRec Record(const char* utf8Name, ColorRef color, bool set = false)
{
  TDRec record;
  record.Name = QString::fromUtf8(utf8Name);
  record.Color = color;
  if (set)
    record.Kind = TDRec::SetKind;
  return record;
}

TEST(AseFile, NestedSetsFlattenIntoTheirTopGroupWithPaths)
{
  // Rot, Web { Sky, Dunkel { Navy }, Grün }, Leer {}, "" { Grau }, Black (with a stray top byte).
  FavoriteColorTree tree;
  tree.Append(nullptr, Record("Rot", MakeColorRef(255, 0, 0)));
  auto* web = tree.Append(nullptr, Record("Web", 0x123456, true));
  tree.Append(web, Record("Sky", MakeColorRef(0x3C, 0x7D, 0xD2)));
  auto* dark = tree.Append(web, Record("Dunkel", 0, true));
  tree.Append(dark, Record("Navy", MakeColorRef(0, 0, 0x80)));
  tree.Append(web, Record("Grün", MakeColorRef(0, 0x80, 0)));
  tree.Append(nullptr, Record("Leer", 0, true));
  auto* unnamed = tree.Append(nullptr, Record("", 0, true));
  tree.Append(unnamed, Record("Grau", MakeColorRef(9, 9, 9)));
  tree.Append(nullptr, Record("Black", 0xFF000000u));

  const QString webName = QStringLiteral("Web");
  const std::vector<PaletteEntry> expected{
      Entry(QStringLiteral("Rot"), MakeColorRef(255, 0, 0)),
      Entry(QStringLiteral("Sky"), MakeColorRef(0x3C, 0x7D, 0xD2), webName),
      Entry(QStringLiteral("Dunkel/Navy"), MakeColorRef(0, 0, 0x80), webName),
      Entry(QString::fromUtf8("Grün"), MakeColorRef(0, 0x80, 0), webName),
      Entry(QStringLiteral("Grau"), MakeColorRef(9, 9, 9), UnnamedAseGroupName()),
      Entry(QStringLiteral("Black"), 0),
  };
  EXPECT_EQ(GroupColorTree(tree), expected);
  // Written and read, the groups come back with their entries.
  EXPECT_EQ(ReadAseFile(WriteAseFile(GroupColorTree(tree))).Entries, expected);

  // Inside one set: its entries stand alone, its sets become groups.
  const std::vector<PaletteEntry> inWeb{
      Entry(QStringLiteral("Sky"), MakeColorRef(0x3C, 0x7D, 0xD2)),
      Entry(QStringLiteral("Navy"), MakeColorRef(0, 0, 0x80), QStringLiteral("Dunkel")),
      Entry(QString::fromUtf8("Grün"), MakeColorRef(0, 0x80, 0)),
  };
  EXPECT_EQ(GroupColorSubtree(web), inWeb);
  EXPECT_EQ(GroupColorSubtree(tree.Root()->Child(0)),
            std::vector<PaletteEntry>{Entry(QStringLiteral("Rot"), MakeColorRef(255, 0, 0))});
  EXPECT_TRUE(GroupColorSubtree(tree.Root()->Child(2)).empty());
  EXPECT_TRUE(GroupColorSubtree(nullptr).empty());
}

TEST(AseFile, GroupedTreesKeepToTheLimitOfEntries)
{
  FavoriteColorTree tree;
  auto* first = tree.Append(nullptr, Record("A", 0, true));
  auto* second = tree.Append(nullptr, Record("B", 0, true));
  for (int index = 0; index < MaxPaletteEntries - 1; ++index)
    tree.Append(first, Record("a", 1));
  for (int index = 0; index < 5; ++index)
    tree.Append(second, Record("b", 2));
  tree.Append(nullptr, Record("c", 3));
  PaletteExportCuts cuts;
  const std::vector<PaletteEntry> entries = GroupColorTree(tree, &cuts);
  ASSERT_EQ(entries.size(), std::size_t(MaxPaletteEntries));
  EXPECT_EQ(entries.back(), Entry(QStringLiteral("b"), 2, QStringLiteral("B")));
  EXPECT_EQ(cuts.LeftOut, 5);
}

TEST(AseFile, AnImportedGroupBecomesASetInsideTheNewSet)
{
  FavoriteColorsModel model;
  const PaletteReadResult read = ReadAseFile(GroupedFile());
  ASSERT_TRUE(read.Ok());
  std::vector<PaletteEntry> entries = read.Entries;
  // Two groups of one name next to each other make one set; apart, two.
  entries.push_back(Entry(QStringLiteral("More"), 5, QStringLiteral("Blues")));
  entries.push_back(Entry(QStringLiteral("Other"), 6, QStringLiteral("Reds")));
  entries.push_back(Entry(QStringLiteral("Again"), 7, QStringLiteral("Blues")));
  const QModelIndex set = model.AppendSet(QStringLiteral("Swatches"), entries);
  const FavoriteColorTree::Node* node = model.NodeAt(set);
  ASSERT_NE(node, nullptr);
  QStringList shown;
  FavoriteColorTree::VisitSubtree(const_cast<FavoriteColorTree::Node*>(node),
                                  [&](FavoriteColorTree::Node* at, int depth) {
                                    shown.append(QString(depth * 2, u' ') + at->Data.Name +
                                                 (at->Data.IsSet() ? QStringLiteral("/") : QString()));
                                  });
  const QStringList expected{
      QStringLiteral("Swatches/"), QStringLiteral("  Before"), QStringLiteral("  Blues/"),
      QStringLiteral("    Sky"),   QStringLiteral("    Ink"),  QStringLiteral("  After"),
      QStringLiteral("  Blues/"),  QStringLiteral("    More"), QStringLiteral("  Reds/"),
      QStringLiteral("    Other"), QStringLiteral("  Blues/"), QStringLiteral("    Again"),
  };
  EXPECT_EQ(shown, expected);
}

} // namespace
