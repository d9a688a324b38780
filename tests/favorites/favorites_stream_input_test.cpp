// Reading the favorites stream: level jumps, count mismatches, foreign texts and hostile input.
#include "favorites/favorites_stream.h"
#include "favorites/qt_printing.h"
#include "favorites/stream_bytes.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace stream_bytes;

namespace {

QStringList Outline(const FavoriteColorTree& tree)
{
  QStringList outline;
  tree.VisitAll([&outline](const FavoriteNode<TDRec>* node, int level) {
    outline << QStringLiteral("%1@%2").arg(node->Data.Name).arg(level);
  });
  return outline;
}

QStringList TemplateNames(const FavoriteTemplateTree& tree)
{
  QStringList names;
  tree.VisitAll([&names](const FavoriteNode<TWRec>* node, int) { names << node->Data.Name; });
  return names;
}

// A templates tree that already holds something, to see whether a read touched it.
FavoriteTemplateTree Untouched()
{
  FavoriteTemplateTree tree;
  TWRec record;
  record.Name = QStringLiteral("kept");
  tree.Append(nullptr, record);
  return tree;
}

TEST(FavoritesStreamInput, LevelJumps)
{
  const struct
  {
    std::vector<int> Levels;
    QStringList Expected;
  } cases[] = {
      {{2}, {"a@0"}},                                // the first node is top-level whatever its level
      {{0, 3}, {"a@0", "b@1"}},                      // a jump down goes one level only
      {{0, 1, 2, 0}, {"a@0", "b@1", "c@2", "d@0"}},  // climbing to the top
      {{0, 1, 2, 1}, {"a@0", "b@1", "c@2", "d@1"}},  // climbing one level
      {{0, 1, 2, -5}, {"a@0", "b@1", "c@2", "d@0"}}, // past the top: last top-level node
      {{0, 2000000000}, {"a@0", "b@1"}},             // a huge level is one level down
      {{5, 5, 0}, {"a@0", "b@1", "c@0"}},            // levels compare with the depth in the tree
      {{0, 1, 1, 3, 2}, {"a@0", "b@1", "c@1", "d@2", "e@2"}},
  };
  for (const auto& c : cases) {
    QByteArray entries;
    char name = 'a';
    for (const int level : c.Levels)
      entries += ColorNode(level, QByteArray(1, name++), 0, 0);
    FavoriteColorTree colors;
    FavoriteTemplateTree templates;
    const QByteArray stream = ColorList(int(c.Levels.size()), entries) + EmptyTemplateList;
    ASSERT_TRUE(ReadFavoritesStream(stream, colors, templates).Ok);
    EXPECT_EQ(Outline(colors), c.Expected) << c.Expected.join(' ').toStdString();
  }
}

TEST(FavoritesStreamInput, CountMismatches)
{
  const QByteArray two = ColorNode(0, "a", 0, 0) + ColorNode(0, "b", 0, 0);
  const QByteArray template2 = TemplateNode(0, "t1", 1) + TemplateNode(0, "t2", 2);
  const struct
  {
    const char* Case;
    QByteArray Stream;
    bool Ok;
    bool TemplatesReached;
    QStringList Colors;
    QStringList Templates;
    qint64 ErrorOffset;
  } cases[] = {
      // Count 0 with entries: fails at the end tag, where the first entry begins.
      {"colors count 0", ColorList(0, two) + EmptyTemplateList, false, false, {}, {"kept"}, 3},
      {"colors count negative", ColorList(-3, two) + EmptyTemplateList, false, false, {}, {"kept"}, 3},
      // Fewer counted than held: fails at the end tag, the counted node is kept.
      {"colors count short", ColorList(1, two) + EmptyTemplateList, false, false, {"a@0"}, {"kept"}, 3 + 9},
      // More counted than held: the end tag stops the loop.
      {"colors count long", ColorList(9, two) + EmptyTemplateList, true, true, {"a@0", "b@0"}, {}, -1},
      {"colors count two billion",
       ColorList(2000000000, two) + EmptyTemplateList,
       true,
       true,
       {"a@0", "b@0"},
       {},
       -1},
      // Templates: a short count reads a node's level and name where the window colors are.
      {"templates count short",
       ColorList(0, {}) + TemplateList(1, template2),
       false,
       true,
       {},
       {"t1"},
       4 + 3 + 32 + 2},
      // A long count reads the window colors as a node and fails at the name.
      {"templates count long",
       ColorList(0, {}) + TemplateList(3, template2),
       false,
       true,
       {},
       {"t1", "t2"},
       4 + 3 + 64 + 2},
      {"templates count right",
       ColorList(0, {}) + TemplateList(2, template2),
       true,
       true,
       {},
       {"t1", "t2"},
       -1},
  };
  for (const auto& c : cases) {
    FavoriteColorTree colors;
    colors.Append(nullptr, TDRec{});
    FavoriteTemplateTree templates = Untouched();
    const FavoritesReadResult result = ReadFavoritesStream(c.Stream, colors, templates);
    EXPECT_EQ(result.Ok, c.Ok) << c.Case;
    EXPECT_EQ(result.ColorsRead, c.TemplatesReached) << c.Case;
    EXPECT_EQ(result.TemplatesReached, c.TemplatesReached) << c.Case;
    EXPECT_EQ(Outline(colors), c.Colors) << c.Case;
    EXPECT_EQ(TemplateNames(templates), c.Templates) << c.Case;
    EXPECT_EQ(result.ErrorOffset, c.ErrorOffset) << c.Case << ": " << result.ErrorText.toStdString();
    EXPECT_EQ(result.ErrorText.isEmpty(), c.Ok) << c.Case;
  }
}

TEST(FavoritesStreamInput, TemplateImagesFollowLayoutAndWindowColorsNeedAllTwelve)
{
  const QByteArray list = TemplateNode(0, "set", -1) + TemplateNode(1, "page", 4, 0x33);
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  // The end tag is missing: the nodes and the twelve colors were read all the same.
  QByteArray stream = EmptyColorList + TemplateList(2, list);
  stream.chop(1);
  FavoritesReadResult result = ReadFavoritesStream(stream, colors, templates);
  EXPECT_FALSE(result.Ok);
  ASSERT_TRUE(result.WindowColors.has_value());
  ASSERT_EQ(templates.Count(), 2);
  const auto* set = templates.Root()->Child(0);
  EXPECT_TRUE(set->Data.IsSet());
  EXPECT_EQ(set->Child(0)->Data.Layout, 4);
  EXPECT_EQ(set->Child(0)->Data.Colors[TMenu], 0x33u);

  // Eleven colors only: none of them is handed on.
  stream = EmptyColorList + Bytes({0x01, 0x02, 0x00}) + WindowColors(7).left(22);
  result = ReadFavoritesStream(stream, colors, templates);
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.WindowColors.has_value());
  EXPECT_EQ(result.ErrorOffset, stream.size());
}

TEST(FavoritesStreamInput, KindIsTheLowByte)
{
  const QByteArray entries =
      ColorNode(0, "set", 0, 257) + ColorNode(0, "odd", 0, 5) + ColorNode(0, "neg", 0, -255);
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  ASSERT_TRUE(ReadFavoritesStream(ColorList(3, entries) + EmptyTemplateList, colors, templates).Ok);
  EXPECT_TRUE(colors.Root()->Child(0)->Data.IsSet());
  EXPECT_EQ(colors.Root()->Child(1)->Data.Kind, 5);
  EXPECT_FALSE(colors.Root()->Child(1)->Data.IsSet());
  EXPECT_TRUE(colors.Root()->Child(2)->Data.IsSet()); // -255 is ...01 in its low byte
}

TEST(FavoritesStreamInput, TextsFromOtherPrograms)
{
  const struct
  {
    const char* Case;
    QByteArray Text;
    QString Expected;
  } cases[] = {
      {"8-bit code page", Bytes({0x06, 0x04, 'C', 'a', 'f', 0xE9}), QStringLiteral("Caf\u00E9")},
      {"8-bit euro sign", Bytes({0x06, 0x01, 0x80}), QStringLiteral("\u20AC")},
      {"UTF-8 in a short text", Bytes({0x06, 0x05, 'C', 'a', 'f', 0xC3, 0xA9}), QStringLiteral("Caf\u00E9")},
      {"long 8-bit text", Bytes({0x0C, 0x02, 0x00, 0x00, 0x00, 0xC0, 'x'}), QStringLiteral("\u00C0x")},
      {"UTF-16", Bytes({0x12, 0x02, 0x00, 0x00, 0x00, 0x05, 0x7D, 'a', 0x00}), QStringLiteral("\u7D05a")},
      {"UTF-16 lone surrogate", Bytes({0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0xD8}), QStringLiteral("\uFFFD")},
      {"UTF-8", Bytes({0x14, 0x03, 0x00, 0x00, 0x00, 0xE7, 0xB4, 0x85}), QStringLiteral("\u7D05")},
      {"UTF-8 broken", Bytes({0x14, 0x02, 0x00, 0x00, 0x00, 0xC3, 'x'}), QStringLiteral("\uFFFDx")},
  };
  for (const auto& c : cases) {
    const QByteArray entry = Int(0) + c.Text + Int(0) + Int(0);
    FavoriteColorTree colors;
    FavoriteTemplateTree templates;
    const FavoritesReadResult result =
        ReadFavoritesStream(ColorList(1, entry) + EmptyTemplateList, colors, templates);
    ASSERT_TRUE(result.Ok) << c.Case << ": " << result.ErrorText.toStdString();
    EXPECT_EQ(colors.Root()->Child(0)->Data.Name, c.Expected) << c.Case;
  }
}

// Every prefix of a valid stream fails cleanly, keeps only whole nodes, and never leaves the colors
// list's failure touching the templates.
TEST(FavoritesStreamInput, TruncatedAnywhere)
{
  const QByteArray full = ColorList(3, ColorNode(0, "set", 0, 1) + ColorNode(1, "in", 0xFFFFFF, 0) +
                                           ColorNode(0, "out", 300, 0)) +
                          TemplateList(1, TemplateNode(0, "page", 2));
  for (qsizetype size = 0; size < full.size(); ++size) {
    FavoriteColorTree colors;
    FavoriteTemplateTree templates = Untouched();
    const FavoritesReadResult result = ReadFavoritesStream(full.left(size), colors, templates);
    EXPECT_FALSE(result.Ok) << size;
    EXPECT_GE(result.ErrorOffset, 0) << size;
    EXPECT_LE(result.ErrorOffset, size) << size;
    EXPECT_LE(colors.Count(), 3);
    if (!result.TemplatesReached) {
      EXPECT_EQ(TemplateNames(templates), QStringList{"kept"}) << size;
    }
    // A node is kept only once its kind, the last field, was read.
    EXPECT_EQ(colors.Count(), size >= 39 ? 3 : size >= 27 ? 2 : size >= 14 ? 1 : 0) << size;
  }
}

TEST(FavoritesStreamInput, WrongTags)
{
  const struct
  {
    const char* Case;
    QByteArray Stream;
    qint64 ErrorOffset;
  } cases[] = {
      {"no list start", Bytes({0x02, 0x00, 0x00}), 0},
      {"text where the count is", Bytes({0x01, 0x06, 0x00, 0x00}), 1},
      {"integer where the name is", ColorList(1, Int(0) + Int(0) + Int(0) + Int(0)), 5},
      {"unknown integer tag", Bytes({0x01, 0x05, 0x00}), 1},
      {"unknown text tag", Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x07, 0x00}), 5},
      {"list end missing", Bytes({0x01, 0x02, 0x00, 0x01}), 3},
      {"text past the end", Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), 5},
      {"UTF-16 past the end", Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), 5},
      {"UTF-8 past the end", Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x14, 0x02, 0x00, 0x00, 0x00, 'a'}), 5},
      {"short text past the end", Bytes({0x01, 0x02, 0x01, 0x02, 0x00, 0x06, 0x09, 'a'}), 5},
  };
  for (const auto& c : cases) {
    FavoriteColorTree colors;
    FavoriteTemplateTree templates = Untouched();
    const FavoritesReadResult result = ReadFavoritesStream(c.Stream, colors, templates);
    EXPECT_FALSE(result.Ok) << c.Case;
    EXPECT_EQ(result.ErrorOffset, c.ErrorOffset) << c.Case << ": " << result.ErrorText.toStdString();
    EXPECT_FALSE(result.ErrorText.isEmpty()) << c.Case;
    EXPECT_EQ(TemplateNames(templates), QStringList{"kept"}) << c.Case;
  }
}

// A million levels, each node one deeper than the one before: read, written back identically and
// torn down without exhausting the stack.
// Read sets hold just their children; they take more anywhere afterwards, and the tree writes back
// as read until then.
TEST(FavoritesStreamInput, ReadSetsTakeMoreChildren)
{
  const QByteArray stream =
      ColorList(6, ColorNode(0, "a", 0, 1) + ColorNode(1, "b", 0, 1) + ColorNode(2, "c", 0, 0) +
                       ColorNode(1, "e", 0, 0) + ColorNode(0, "f", 0, 1) + ColorNode(1, "g", 0, 0)) +
      EmptyTemplateList;
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesStream(stream, colors, templates);
  ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
  EXPECT_EQ(WriteFavoritesStream(colors, templates, *result.WindowColors), stream);

  auto* a = colors.Root()->Child(0);
  auto* b = a->Child(0);
  TDRec d;
  d.Name = QStringLiteral("d");
  colors.Insert(a, 1, d);
  TDRec c2;
  c2.Name = QStringLiteral("c2");
  colors.Append(b, c2);
  TDRec top;
  top.Name = QStringLiteral("top");
  colors.Insert(nullptr, 1, top);
  EXPECT_EQ(Outline(colors), QStringList({"a@0", "b@1", "c@2", "c2@2", "d@1", "e@1", "top@0", "f@0", "g@1"}));
  EXPECT_EQ(a->Child(2)->Row(), 2);
  EXPECT_EQ(colors.Root()->Child(2)->Row(), 2);
}

TEST(FavoritesStreamInput, MillionDeepNesting)
{
  constexpr int depth = 1'000'000;
  QByteArray entries;
  entries.reserve(qsizetype(depth) * 12);
  for (int level = 0; level < depth; ++level)
    entries += Int(level) + Bytes({0x06, 0x01, 'n', 0x02, 0x00, 0x02, 0x01});
  const QByteArray stream = ColorList(depth, entries) + EmptyTemplateList;
  FavoriteColorTree colors;
  FavoriteTemplateTree templates;
  const FavoritesReadResult result = ReadFavoritesStream(stream, colors, templates);
  ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
  EXPECT_EQ(colors.Count(), depth);
  EXPECT_EQ(colors.TopLevelCount(), 1);
  EXPECT_EQ(WriteFavoritesStream(colors, templates, *result.WindowColors), stream);
}

} // namespace
