#include "favorites/palette_files.h"
#include "favorites/palette_printing.h"

#include <gtest/gtest.h>

namespace {

PaletteEntry Entry(const char* utf8Name, int red, int green, int blue)
{
  return PaletteEntry{QString::fromUtf8(utf8Name), MakeColorRef(red, green, blue)};
}

TDRec Color(const char* utf8Name, ColorRef color)
{
  TDRec record;
  record.Name = QString::fromUtf8(utf8Name);
  record.Color = color;
  return record;
}

TDRec Set(const char* utf8Name)
{
  TDRec record;
  record.Name = QString::fromUtf8(utf8Name);
  record.Kind = TDRec::SetKind;
  // A set's stored color is never exported.
  record.Color = 0x123456;
  return record;
}

/// Rot, Web { Sky ☁, Dunkel { Navy }, Grün }, Leer {}, Black (with a stray top byte).
FavoriteColorTree NestedTree()
{
  FavoriteColorTree tree;
  tree.Append(nullptr, Color("Rot", MakeColorRef(255, 0, 0)));
  auto* web = tree.Append(nullptr, Set("Web"));
  tree.Append(web, Color("Sky ☁", MakeColorRef(0x3C, 0x7D, 0xD2)));
  auto* dark = tree.Append(web, Set("Dunkel"));
  tree.Append(dark, Color("Navy", MakeColorRef(0, 0, 0x80)));
  tree.Append(web, Color("Grün", MakeColorRef(0, 0x80, 0)));
  tree.Append(nullptr, Set("Leer"));
  tree.Append(nullptr, Color("Black", 0xFF000000u));
  return tree;
}

TEST(PaletteFiles, FormatFollowsTheExtension)
{
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("/a/b/Harbor.gpl")), PaletteFormat::Gimp);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("x.GPL")), PaletteFormat::Gimp);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("site.colors.css")), PaletteFormat::Css);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("list.Txt")), PaletteFormat::HexList);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("FavData.tvd")), std::nullopt);
  EXPECT_EQ(PaletteFormatForPath(QStringLiteral("gpl")), std::nullopt);
  for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList})
    EXPECT_EQ(PaletteFormatForPath(QStringLiteral("a.") + PaletteExtension(format)), format);
}

TEST(PaletteFiles, FlattensNestedSetsWithTheirPath)
{
  const FavoriteColorTree tree = NestedTree();
  const std::vector<PaletteEntry> expected{Entry("Rot", 255, 0, 0), Entry("Web/Sky ☁", 0x3C, 0x7D, 0xD2),
                                           Entry("Web/Dunkel/Navy", 0, 0, 0x80),
                                           Entry("Web/Grün", 0, 0x80, 0), Entry("Black", 0, 0, 0)};
  EXPECT_EQ(FlattenColorTree(tree), expected);

  // One set: its own name is not part of the paths.
  const auto* web = tree.Root()->Child(1);
  const std::vector<PaletteEntry> inWeb{Entry("Sky ☁", 0x3C, 0x7D, 0xD2), Entry("Dunkel/Navy", 0, 0, 0x80),
                                        Entry("Grün", 0, 0x80, 0)};
  EXPECT_EQ(FlattenColorSubtree(web), inWeb);
  EXPECT_EQ(FlattenColorSubtree(tree.Root()->Child(0)), std::vector<PaletteEntry>{Entry("Rot", 255, 0, 0)});
  EXPECT_TRUE(FlattenColorSubtree(tree.Root()->Child(2)).empty());
  EXPECT_TRUE(FlattenColorSubtree(nullptr).empty());
  EXPECT_TRUE(FlattenColorTree(FavoriteColorTree()).empty());
}

TEST(PaletteFiles, FlattensDeepTreesWithoutRecursion)
{
  FavoriteColorTree tree;
  FavoriteColorTree::Node* parent = nullptr;
  constexpr int Depth = 20000;
  for (int level = 0; level < Depth; ++level)
    parent = tree.Append(parent, Set("s"));
  tree.Append(parent, Color("deep", 0x010203));
  const std::vector<PaletteEntry> entries = FlattenColorTree(tree);
  ASSERT_EQ(entries.size(), 1u);
  // The path keeps the innermost sets only.
  EXPECT_EQ(entries[0].Name, QStringLiteral("…/s/s/s/s/s/s/s/s/deep"));
}

TEST(PaletteFiles, DeeplyNestedSetsKeepTheirInnermostPathAndTheOutputStaysSmall)
{
  // A chain of sets 30,000 deep with a color at every level: named with whole paths, the names alone
  // would hold 30,000^2 set names. Sets are named by their depth, so the kept part of a path shows.
  FavoriteColorTree tree;
  FavoriteColorTree::Node* parent = nullptr;
  constexpr int Depth = 30000;
  for (int level = 0; level < Depth; ++level) {
    parent = tree.Append(parent, Set(QByteArray::number(level).constData()));
    tree.Append(parent, Color("c", MakeColorRef(level % 256, 0, 0)));
  }
  PaletteExportCuts cuts;
  const std::vector<PaletteEntry> entries = FlattenColorTree(tree, &cuts);
  ASSERT_EQ(entries.size(), std::size_t(Depth));
  EXPECT_EQ(entries[0].Name, QStringLiteral("0/c"));
  EXPECT_EQ(entries[7].Name, QStringLiteral("0/1/2/3/4/5/6/7/c"));
  EXPECT_EQ(entries[8].Name, QStringLiteral("…/1/2/3/4/5/6/7/8/c"));
  EXPECT_EQ(entries[Depth - 1].Name, QStringLiteral("…/29992/29993/29994/29995/29996/29997/29998/29999/c"));
  EXPECT_EQ(cuts.ShortenedNames, Depth - MaxPalettePathDepth);
  EXPECT_EQ(cuts.LeftOut, 0);
  qsizetype characters = 0;
  for (const PaletteEntry& entry : entries)
    characters += entry.Name.size();
  EXPECT_LE(characters, qsizetype(Depth) * (MaxPalettePathLength + 8));

  // Every format writes all of it, and it reads back.
  for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList}) {
    PaletteExportCuts written;
    const PaletteReadResult read =
        ReadPalette(format, WritePalette(format, QStringLiteral("deep"), entries, &written));
    ASSERT_TRUE(read.Ok()) << static_cast<int>(format) << ": " << read.Error.toStdString();
    EXPECT_EQ(read.Entries.size(), entries.size());
    EXPECT_EQ(written.ShortenedNames, 0);
    EXPECT_EQ(written.LeftOut, 0);
  }
}

TEST(PaletteFiles, LongSetNamesAreCutToTheLengthOfAPath)
{
  const QString longName(3 * MaxPalettePathLength, u'L');
  const QString medium(MaxPalettePathLength / 2 - 1, u'M'); // two of them with their "/" fill a path
  FavoriteColorTree tree;
  auto* outer = tree.Append(nullptr, Set("Web"));
  auto* middle = tree.Append(outer, Set(medium.toUtf8().constData()));
  auto* inner = tree.Append(middle, Set(medium.toUtf8().constData()));
  tree.Append(inner, Color("a", 1));
  auto* huge = tree.Append(outer, Set(longName.toUtf8().constData()));
  tree.Append(huge, Color("b", 2));
  auto* alone = tree.Append(nullptr, Set(longName.toUtf8().constData()));
  tree.Append(alone, Color(QString(2 * MaxPaletteNameLength, u'x').toUtf8().constData(), 3));

  PaletteExportCuts cuts;
  const std::vector<PaletteEntry> entries = FlattenColorTree(tree, &cuts);
  ASSERT_EQ(entries.size(), 3u);
  // Two medium names and "Web" do not fit together: the outer set goes.
  EXPECT_EQ(entries[0].Name, QStringLiteral("…/") + medium + u'/' + medium + QStringLiteral("/a"));
  // A set name longer than a whole path keeps its start.
  EXPECT_EQ(entries[1].Name,
            QStringLiteral("…/") + longName.left(MaxPalettePathLength - 2) + QStringLiteral("…/b"));
  // An own name too long for a line is cut at its end, after the path.
  EXPECT_EQ(entries[2].Name.size(), MaxPaletteNameLength);
  EXPECT_TRUE(entries[2].Name.startsWith(longName.left(MaxPalettePathLength - 2) + QStringLiteral("…/xxx")));
  EXPECT_EQ(cuts.ShortenedNames, 3);
}

TEST(PaletteFiles, WritesEachFormatAsOtherProgramsExpectIt)
{
  const std::vector<PaletteEntry> entries{Entry("Weiß", 255, 255, 255), Entry("Web/Sky ☁", 0x3C, 0x7D, 0xD2),
                                          Entry("two\nlines */", 0, 0, 0), Entry("", 1, 2, 3),
                                          Entry("Sky", 9, 9, 9)};
  struct Case
  {
    PaletteFormat Format;
    const char* Expected;
  };
  const Case cases[] = {
      {PaletteFormat::Gimp, "GIMP Palette\n"
                            "Name: Harbor Lane\n"
                            "Columns: 0\n"
                            "#\n"
                            "255 255 255\tWeiß\n"
                            " 60 125 210\tWeb/Sky ☁\n"
                            "  0   0   0\ttwo lines */\n"
                            "  1   2   3\t\n"
                            "  9   9   9\tSky\n"},
      {PaletteFormat::Css, "/* Harbor Lane */\n"
                           ":root {\n"
                           "  --weiß: #FFFFFF; /* Weiß */\n"
                           "  --web-sky: #3C7DD2; /* Web/Sky ☁ */\n"
                           "  --two-lines: #000000; /* two lines * / */\n"
                           "  --color: #010203;\n"
                           "  --sky: #090909; /* Sky */\n"
                           "}\n"},
      {PaletteFormat::HexList, "#FFFFFF Weiß\n"
                               "#3C7DD2 Web/Sky ☁\n"
                               "#000000 two lines */\n"
                               "#010203\n"
                               "#090909 Sky\n"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(WritePalette(test.Format, QStringLiteral("Harbor Lane"), entries), QByteArray(test.Expected))
        << static_cast<int>(test.Format);
}

TEST(PaletteFiles, CssPropertiesThatFoldAlikeStayApart)
{
  const std::vector<PaletteEntry> entries{Entry("Sky Blue", 1, 1, 1), Entry("sky-blue", 2, 2, 2),
                                          Entry("SKY  BLUE!", 3, 3, 3)};
  const QByteArray css = WritePalette(PaletteFormat::Css, QStringLiteral("p"), entries);
  EXPECT_TRUE(css.contains("--sky-blue: #010101;"));
  EXPECT_TRUE(css.contains("--sky-blue-2: #020202;"));
  EXPECT_TRUE(css.contains("--sky-blue-3: #030303;"));
  const PaletteReadResult read = ReadPalette(PaletteFormat::Css, css);
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  EXPECT_EQ(read.Entries, entries);
}

TEST(PaletteFiles, ReadsHandWrittenFiles)
{
  struct Case
  {
    PaletteFormat Format;
    QByteArray Bytes;
    std::vector<PaletteEntry> Expected;
  };
  const Case cases[] = {
      // As GIMP and Inkscape write them: a header, comments, aligned numbers, a tab before the name.
      {PaletteFormat::Gimp,
       "\xEF\xBB\xBFGIMP Palette\r\nName: Harbor\r\nColumns: 4\r\n# made by hand\r\n\r\n"
       "  0   0   0\tBlack\r\n255 255 255\tWei\xC3\x9F\r\n 60 125 210 Himmelblau \xE2\x98\x81 \r\n12 34 "
       "56\r\n",
       {Entry("Black", 0, 0, 0), Entry("Weiß", 255, 255, 255), Entry("Himmelblau ☁", 60, 125, 210),
        Entry("", 12, 34, 56)}},
      {PaletteFormat::Gimp, "GIMP Palette\n", {}},
      // Bytes that are no UTF-8 are read in the Windows Western code page.
      {PaletteFormat::Gimp, "GIMP Palette\n1 2 3 Caf\xE9\n", {Entry("Café", 1, 2, 3)}},
      {PaletteFormat::Css,
       "/* site colors\n   spread over lines */\n:root {\n  --brand: #3c7dd2;\n  --ink:#000; /* Tinte ✒ */\n"
       "  --paper : #FFFFFF ; /* */\n}\n",
       {Entry("brand", 0x3C, 0x7D, 0xD2), Entry("Tinte ✒", 0, 0, 0), Entry("paper", 255, 255, 255)}},
      {PaletteFormat::HexList,
       "#3C7DD2 Sky blue\n\n3c7dd2\n  #FFF   Weiß  \n#000000\tSchwarz\n",
       {Entry("Sky blue", 0x3C, 0x7D, 0xD2), Entry("", 0x3C, 0x7D, 0xD2), Entry("Weiß", 255, 255, 255),
        Entry("Schwarz", 0, 0, 0)}},
      {PaletteFormat::HexList, "", {}},
  };
  for (const Case& test : cases) {
    const PaletteReadResult read = ReadPalette(test.Format, test.Bytes);
    ASSERT_TRUE(read.Ok()) << test.Bytes.toStdString() << ": line " << read.ErrorLine << " "
                           << read.Error.toStdString();
    EXPECT_EQ(read.Entries, test.Expected) << test.Bytes.toStdString();
  }
}

TEST(PaletteFiles, MalformedFilesNameTheLineAtFault)
{
  struct Case
  {
    PaletteFormat Format;
    QByteArray Bytes;
    int Line;
  };
  const Case cases[] = {
      {PaletteFormat::Gimp, "", 1},
      {PaletteFormat::Gimp, "Palette\n1 2 3 Red\n", 1},
      {PaletteFormat::Gimp, "\nGIMP Palette\n", 1},
      {PaletteFormat::Gimp, "GIMP Palette\n1 2 3 ok\n1 2\n", 3},
      {PaletteFormat::Gimp, "GIMP Palette\n256 0 0 Red\n", 2},
      {PaletteFormat::Gimp, "GIMP Palette\n-1 0 0 Red\n", 2},
      {PaletteFormat::Gimp, "GIMP Palette\n1 2 3x Red\n", 2},
      {PaletteFormat::Gimp, "GIMP Palette\n0001 2 3 Red\n", 2},
      {PaletteFormat::Gimp, "GIMP Palette\nRed 1 2 3\n", 2},
      {PaletteFormat::Css, ":root {\n  --a: #12345;\n}\n", 2},
      {PaletteFormat::Css, ":root {\n  --a: #123456;\n  color: red;\n}\n", 3},
      {PaletteFormat::Css, ":root {\n  --a: rebeccapurple;\n}\n", 2},
      {PaletteFormat::Css, ":root {\n  --a: #123456\n}\n", 2},
      {PaletteFormat::Css, ":root {\n  --a: #123456; --b: #000000;\n}\n", 2},
      {PaletteFormat::Css, ":root {\n/* open\n  --a: #123456;\n}\n", 2},
      {PaletteFormat::HexList, "#3C7DD2 Sky\nblue\n", 2},
      {PaletteFormat::HexList, "#3C7DD2\n#GG0000 x\n", 2},
      {PaletteFormat::HexList, "#3C7DD2\n\n\n#3C7DD22\n", 4},
      {PaletteFormat::HexList, "#3C7DD2 Sky\n#3C7DD2 " + QByteArray(MaxPaletteLineBytes, 'x') + "\n", 2},
  };
  for (const Case& test : cases) {
    const PaletteReadResult read = ReadPalette(test.Format, test.Bytes);
    EXPECT_FALSE(read.Ok()) << test.Bytes.left(60).toStdString();
    EXPECT_FALSE(read.Error.isEmpty());
    EXPECT_EQ(read.ErrorLine, test.Line)
        << test.Bytes.left(60).toStdString() << ": " << read.Error.toStdString();
    EXPECT_TRUE(read.Entries.empty());
  }
}

TEST(PaletteFiles, CountsAndSizesAreBounded)
{
  QByteArray many;
  for (int entry = 0; entry <= MaxPaletteEntries; ++entry)
    many += "#010203\n";
  const PaletteReadResult tooMany = ReadPalette(PaletteFormat::HexList, many);
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_EQ(tooMany.ErrorLine, MaxPaletteEntries + 1);
  many.chop(8);
  EXPECT_EQ(ReadPalette(PaletteFormat::HexList, many).Entries.size(), std::size_t(MaxPaletteEntries));

  const QByteArray huge(MaxPaletteFileBytes + 1, '\n');
  const PaletteReadResult tooLarge = ReadPalette(PaletteFormat::HexList, huge);
  EXPECT_FALSE(tooLarge.Ok());
  EXPECT_EQ(tooLarge.ErrorLine, 0);
}

TEST(PaletteFiles, CssPropertyNumbersPassOverNamesOfOtherEntries)
{
  // "a 2" and "a-3" fold to names that numbering "a" would give: those stay theirs, whether they come
  // before or after, and the numbers of "a" go around them.
  const std::vector<PaletteEntry> entries{Entry("a", 1, 1, 1),   Entry("A", 2, 2, 2), Entry("a 2", 3, 3, 3),
                                          Entry("a!", 4, 4, 4),  Entry("a", 5, 5, 5), Entry("a-3", 6, 6, 6),
                                          Entry("a 2", 7, 7, 7), Entry("b", 8, 8, 8), Entry("a", 9, 9, 9)};
  const QByteArray css = WritePalette(PaletteFormat::Css, QStringLiteral("p"), entries);
  EXPECT_EQ(css, QByteArray("/* p */\n:root {\n"
                            "  --a: #010101; /* a */\n"
                            "  --a-4: #020202; /* A */\n"
                            "  --a-2: #030303; /* a 2 */\n"
                            "  --a-5: #040404; /* a! */\n"
                            "  --a-6: #050505; /* a */\n"
                            "  --a-3: #060606; /* a-3 */\n"
                            "  --a-2-2: #070707; /* a 2 */\n"
                            "  --b: #080808; /* b */\n"
                            "  --a-7: #090909; /* a */\n"
                            "}\n"));
  const PaletteReadResult read = ReadPalette(PaletteFormat::Css, css);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Entries, entries);

  // Letters of any script in lower case; "İ" lowers to "i" and a combining dot, which is no letter.
  EXPECT_EQ(WritePalette(PaletteFormat::Css, QStringLiteral("p"), {Entry("İstanbul ΣΑΣ 2", 1, 2, 3)}),
            QByteArray("/* p */\n:root {\n  --i-stanbul-σασ-2: #010203; /* İstanbul ΣΑΣ 2 */\n}\n"));
  // Long names give property names of a bounded length, still apart.
  const QString longName(300, u'q');
  const QByteArray longCss =
      WritePalette(PaletteFormat::Css, QStringLiteral("p"),
                   {{longName, MakeColorRef(0, 0, 1)}, {longName + u'r', MakeColorRef(0, 0, 2)}});
  EXPECT_TRUE(longCss.contains("  --" + QByteArray(64, 'q') + ": #000001;"));
  EXPECT_TRUE(longCss.contains("  --" + QByteArray(64, 'q') + "-2: #000002;"));
}

TEST(PaletteFiles, WrittenPalettesStayWithinWhatAPaletteMayHold)
{
  // More entries than a palette holds: the first ones are written, the rest counted.
  std::vector<PaletteEntry> many(MaxPaletteEntries + 5, PaletteEntry{QStringLiteral("same"), 0x102030});
  for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList}) {
    PaletteExportCuts cuts;
    const PaletteReadResult read =
        ReadPalette(format, WritePalette(format, QStringLiteral("many"), many, &cuts));
    ASSERT_TRUE(read.Ok()) << static_cast<int>(format) << ": " << read.Error.toStdString();
    EXPECT_EQ(read.Entries.size(), std::size_t(MaxPaletteEntries));
    EXPECT_EQ(cuts.LeftOut, 5);
  }

  // Long names in a script of three bytes a character: what fits in the largest file is written.
  const QString longName(3 * MaxPaletteNameLength, QChar(0x2601));
  const std::vector<PaletteEntry> heavy(MaxPaletteEntries / 4, PaletteEntry{longName, 0x0A0B0C});
  for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList}) {
    PaletteExportCuts cuts;
    const QByteArray written = WritePalette(format, longName, heavy, &cuts);
    EXPECT_LE(written.size(), MaxPaletteFileBytes);
    const PaletteReadResult read = ReadPalette(format, written);
    ASSERT_TRUE(read.Ok()) << static_cast<int>(format) << ": " << read.Error.toStdString();
    EXPECT_GT(read.Entries.size(), 0u);
    EXPECT_EQ(read.Entries.size() + std::size_t(cuts.LeftOut), heavy.size());
    EXPECT_EQ(cuts.ShortenedNames, int(read.Entries.size()));
    EXPECT_EQ(read.Entries.front().Name, longName.left(MaxPaletteNameLength));
  }
}

TEST(PaletteFiles, PalettesWithLongNamesWriteBackWhatReads)
{
  // Each file reads, with a name close to the longest line; what is written of it must read back to the
  // same colors, and once written the names stay as they are. The first is a palette the palette
  // fuzzer stops on (kept in its seed corpus as css-long-comment-roundtrip.css, after the byte that
  // picks the CSS reader): a comment of 2,040 letters names the entry, and the writer put the name both
  // into the property name and into the comment, on a line longer than any the reader takes.
  struct Case
  {
    PaletteFormat Format;
    QByteArray Bytes;
  };
  const QByteArray name(MaxPaletteLineBytes - 20, 'n');
  const Case cases[] = {
      {PaletteFormat::Css, ":root {\n  --a: #123; /*" + QByteArray(2040, 'n') + "*/\n}\n"},
      {PaletteFormat::Css, ":root {\n--a:#123;/*" + name + "*/\n}\n"},
      {PaletteFormat::Css, ":root {\n--" + name + ":#123;\n}\n"},
      // A name of "*/" over and over grows by half in a comment ("* /"), and is cut after that.
      {PaletteFormat::Css,
       ":root {\n--" + QByteArray("*/").repeated(MaxPaletteNameLength / 2 + 100) + ":#123;\n}\n"},
      {PaletteFormat::Gimp, "GIMP Palette\n17 34 51 " + name + "\n"},
      {PaletteFormat::HexList, "#123 " + name + "\n"},
  };
  for (const Case& test : cases) {
    const PaletteReadResult read = ReadPalette(test.Format, test.Bytes);
    ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
    ASSERT_EQ(read.Entries.size(), 1u);
    PaletteExportCuts cuts;
    const PaletteReadResult again =
        ReadPalette(test.Format, WritePalette(test.Format, QStringLiteral("p"), read.Entries, &cuts));
    ASSERT_TRUE(again.Ok()) << static_cast<int>(test.Format) << ": line " << again.ErrorLine << " "
                            << again.Error.toStdString();
    ASSERT_EQ(again.Entries.size(), 1u);
    EXPECT_EQ(again.Entries[0].Color, MakeColorRef(0x11, 0x22, 0x33));
    EXPECT_LE(again.Entries[0].Name.size(), MaxPaletteNameLength);
    EXPECT_EQ(cuts.ShortenedNames, 1);
    EXPECT_EQ(ReadPalette(test.Format, WritePalette(test.Format, QStringLiteral("p"), again.Entries)).Entries,
              again.Entries);
  }
}

TEST(PaletteFiles, EveryFormatReadsBackWhatItWrote)
{
  const std::vector<PaletteEntry> entries = FlattenColorTree(NestedTree());
  for (const PaletteFormat format : {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::HexList}) {
    const PaletteReadResult read =
        ReadPalette(format, WritePalette(format, QStringLiteral("Hafen ⚓"), entries));
    ASSERT_TRUE(read.Ok()) << static_cast<int>(format) << ": " << read.Error.toStdString();
    EXPECT_EQ(read.Entries, entries) << static_cast<int>(format);
  }
}

} // namespace
