// The two tree models as a view sees them: structure checked by QAbstractItemModelTester through
// every operation, placement rules, names, pictures and the change signal.
#include "color/adjustments.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_images.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/hex_color_name.h"
#include "favorites/qt_printing.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Names of the nodes in pre-order with their levels, read through the model as a view would.
QStringList Outline(const QAbstractItemModel& model, const QModelIndex& parent = {}, int level = 0)
{
  QStringList outline;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    outline << QStringLiteral("%1@%2").arg(index.data().toString()).arg(level);
    outline += Outline(model, index, level + 1); // small test trees only
  }
  return outline;
}

QImage Picture(const QModelIndex& index, QIcon::Mode mode = QIcon::Normal)
{
  return index.data(Qt::DecorationRole)
      .value<QIcon>()
      .pixmap(16, 16, mode)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

class ColorsModelTest : public ::testing::Test
{
protected:
  FavoriteColorsModel Model;
  QAbstractItemModelTester Tester{&Model, QAbstractItemModelTester::FailureReportingMode::Fatal};
  QSignalSpy ChangedSpy{&Model, &FavoritesModelBase::Changed};
};

TEST_F(ColorsModelTest, DroppedColorsFindTheirPlace)
{
  const QModelIndex red = Model.AddColor(0x0000FF, {});
  EXPECT_EQ(red.data().toString(), QStringLiteral("#FF0000"));
  const QModelIndex set = Model.CreateSet({}); // no selection: last top-level node
  Model.AddColor(0x00FF00, set);               // into a set (collapsed or not): its last child
  Model.AddColor(0xFF0000, set);
  Model.AddColor(0xFFFFFF, Model.index(1, 0, set)); // onto an entry: just before it
  EXPECT_EQ(Outline(Model), QStringList({"#FF0000@0", "New Set@0", "#00FF00@1", "#FFFFFF@1", "#0000FF@1"}));
  EXPECT_EQ(ChangedSpy.count(), 5);
  const TDRec* record = Model.RecordAt(Model.index(1, 0, set));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Color, 0xFFFFFFu);
  EXPECT_EQ(record->Kind, TDRec::ColorEntryKind);
  EXPECT_EQ(Model.index(0, 0).data(FavoriteColorsModel::ColorRole).toUInt(), 0x0000FFu);
}

TEST_F(ColorsModelTest, CreateSetFollowsTheExpandedState)
{
  const QModelIndex entry = Model.AddColor(1, {});
  Model.CreateSet({});
  Model.CreateSet(entry); // before an entry
  EXPECT_EQ(Outline(Model), QStringList({"New Set@0", "#010000@0", "New Set@0"}));
  Model.CreateSet(Model.index(2, 0)); // collapsed set: a sibling above it
  EXPECT_EQ(Model.rowCount(), 4);
  EXPECT_EQ(Model.rowCount(Model.index(3, 0)), 0);
  Model.SetExpanded(Model.index(3, 0), true);
  const QModelIndex nested = Model.CreateSet(Model.index(3, 0)); // expanded set: its last child
  EXPECT_EQ(nested.parent(), Model.index(3, 0));
  const TDRec* record = Model.RecordAt(nested);
  EXPECT_TRUE(record->IsSet());
  EXPECT_EQ(record->Color, 0u);
  EXPECT_EQ(record->Name, QStringLiteral("New Set"));
}

TEST_F(ColorsModelTest, MovesFollowTheDropRuleAndRefuseTheirOwnSubtree)
{
  const QModelIndex set = Model.CreateSet({});
  Model.AddColor(1, set);
  const QModelIndex inner = Model.CreateSet(Model.index(0, 0, set)); // before the entry, inside the set
  Model.AddColor(2, inner);
  Model.AddColor(3, {});
  Model.AddColor(4, {});
  ASSERT_EQ(Outline(Model),
            QStringList({"New Set@0", "New Set@1", "#020000@2", "#010000@1", "#030000@0", "#040000@0"}));
  const QStringList before = Outline(Model);
  ChangedSpy.clear();

  EXPECT_FALSE(Model.MoveNode(set, set));                    // onto itself
  EXPECT_FALSE(Model.MoveNode(set, Model.index(0, 0, set))); // into its own subtree
  EXPECT_FALSE(Model.MoveNode(set, Model.index(1, 0)));      // just before its next sibling: same place
  EXPECT_FALSE(Model.MoveNode(Model.index(2, 0), {}));       // already the last top-level node
  EXPECT_EQ(Outline(Model), before);
  EXPECT_EQ(ChangedSpy.count(), 0);

  EXPECT_TRUE(Model.MoveNode(Model.index(2, 0), Model.index(0, 0))); // onto a set: its last child
  EXPECT_EQ(Outline(Model),
            QStringList({"New Set@0", "New Set@1", "#020000@2", "#010000@1", "#040000@1", "#030000@0"}));
  EXPECT_TRUE(Model.MoveNode(Model.index(1, 0), Model.index(1, 0, Model.index(0, 0)))); // before an entry
  EXPECT_EQ(Outline(Model),
            QStringList({"New Set@0", "New Set@1", "#020000@2", "#030000@1", "#010000@1", "#040000@1"}));
  EXPECT_TRUE(Model.MoveNode(Model.index(0, 0, Model.index(0, 0)), {})); // a set with its subtree to the end
  EXPECT_EQ(Outline(Model),
            QStringList({"New Set@0", "#030000@1", "#010000@1", "#040000@1", "New Set@0", "#020000@1"}));
  EXPECT_TRUE(Model.MoveNode(Model.index(0, 0, Model.index(0, 0)), Model.index(2, 0, Model.index(0, 0))));
  EXPECT_EQ(Outline(Model),
            QStringList({"New Set@0", "#010000@1", "#030000@1", "#040000@1", "New Set@0", "#020000@1"}));
  EXPECT_EQ(ChangedSpy.count(), 4);
}

TEST_F(ColorsModelTest, RenameDeleteClearAndReplace)
{
  const QModelIndex set = Model.CreateSet({});
  Model.AddColor(1, set);
  Model.AddColor(2, {});
  ChangedSpy.clear();

  EXPECT_TRUE(Model.setData(set, QStringLiteral("Blues")));
  EXPECT_EQ(Model.RecordAt(set)->Name, QStringLiteral("Blues"));
  EXPECT_EQ(set.data(Qt::EditRole).toString(), QStringLiteral("Blues"));
  EXPECT_TRUE(Model.setData(set, QStringLiteral("Blues"))); // ending an edit counts even unchanged
  EXPECT_EQ(ChangedSpy.count(), 2);

  EXPECT_TRUE(Model.RemoveNode(set));
  EXPECT_EQ(Outline(Model), QStringList({"#020000@0"}));
  EXPECT_EQ(Model.Nodes().Count(), 1);
  EXPECT_EQ(ChangedSpy.count(), 3);

  FavoriteColorTree loaded;
  TDRec record;
  record.Name = QStringLiteral("loaded");
  loaded.Append(loaded.Append(nullptr, record), record);
  Model.ReplaceTree(loaded);
  EXPECT_EQ(Outline(Model), QStringList({"loaded@0", "loaded@1"}));
  EXPECT_EQ(ChangedSpy.count(), 4); // the old node was deleted

  Model.Clear();
  EXPECT_EQ(Model.rowCount(), 0);
  EXPECT_EQ(ChangedSpy.count(), 5);
  Model.Clear();
  Model.ReplaceTree(loaded); // nothing deleted: loading alone is no change
  EXPECT_EQ(ChangedSpy.count(), 5);
}

TEST_F(ColorsModelTest, MakeWebsafeConvertsTheSubtreeAndKeepsChosenNames)
{
  const QModelIndex set = Model.CreateSet({});
  Model.AddColor(0xD27D3C, set); // #3C7DD2
  const QModelIndex sky = Model.AddColor(0xD27D3C, set);
  Model.Rename(sky, QStringLiteral("Sky"));
  const QModelIndex nested = Model.CreateSet(sky);
  Model.AddColor(0x0A0A0A, nested);
  const QModelIndex outside = Model.AddColor(0xD27D3C, {});
  ChangedSpy.clear();

  EXPECT_EQ(Model.MakeWebsafe(set), 3);
  EXPECT_EQ(ChangedSpy.count(), 1);
  EXPECT_EQ(Outline(Model),
            QStringList({"New Set@0", "#3366CC@1", "New Set@1", "#000000@2", "Sky@1", "#3C7DD2@0"}));
  EXPECT_EQ(Model.RecordAt(Model.index(2, 0, set))->Color, WebsafeColor(0xD27D3C));
  EXPECT_EQ(Model.RecordAt(outside)->Color, 0xD27D3Cu);
  EXPECT_EQ(Model.MakeWebsafe(nested), 1);
  EXPECT_EQ(Model.MakeWebsafe({}), 0);

  // The converted entry's swatch has the grey-blue margin, the untouched one stays white.
  const QImage converted = Picture(Model.index(0, 0, set));
  EXPECT_EQ(converted.pixel(0, 0), qRgb(206, 211, 223));
  EXPECT_EQ(converted.pixel(5, 5), qRgb(0x33, 0x66, 0xCC));
  EXPECT_EQ(Picture(outside).pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(ColorsModelTest, PicturesFollowColorAndExpandedState)
{
  const QModelIndex set = Model.CreateSet({});
  const QModelIndex entry = Model.AddColor(0xD27D3C, {});
  const QImage swatch = Picture(entry);
  EXPECT_EQ(swatch, DrawFavoriteSwatch(0xD27D3C).convertToFormat(QImage::Format_ARGB32));

  const QImage closed = Picture(set);
  QSignalSpy dataSpy(&Model, &QAbstractItemModel::dataChanged);
  Model.SetExpanded(set, true);
  EXPECT_EQ(dataSpy.count(), 1);
  EXPECT_TRUE(Model.IsExpanded(set));
  EXPECT_NE(Picture(set), closed);
  Model.SetExpanded(set, false);
  EXPECT_EQ(Picture(set), closed);

  // On a high-density screen the tree gets the picture drawn for it, not the small one enlarged.
  const QImage sharp =
      Model.data(entry, Qt::DecorationRole).value<QIcon>().pixmap(QSize(16, 16), 2.0).toImage();
  EXPECT_EQ(sharp.size(), QSize(32, 32));
  EXPECT_EQ(sharp.convertToFormat(QImage::Format_ARGB32),
            DrawFavoriteSwatch(0xD27D3C, false, 2.0).convertToFormat(QImage::Format_ARGB32));
}

// A set loaded from a file may carry a color; Make Websafe leaves it as it is.
TEST_F(ColorsModelTest, MakeWebsafeLeavesSetsAlone)
{
  FavoriteColorTree tree;
  TDRec set;
  set.Kind = TDRec::SetKind;
  set.Color = 0x123456;
  set.Name = HexColorName(set.Color);
  TDRec entry;
  entry.Color = 0x123456;
  entry.Name = HexColorName(entry.Color);
  tree.Append(tree.Append(nullptr, set), entry);
  Model.ReplaceTree(tree);

  EXPECT_EQ(Model.MakeWebsafe(Model.index(0, 0)), 1);
  EXPECT_EQ(*Model.RecordAt(Model.index(0, 0)), set);
  EXPECT_EQ(Model.RecordAt(Model.index(0, 0, Model.index(0, 0)))->Color, WebsafeColor(0x123456));
}

// Swatches are kept for a limited number of colors; one shown again after many others is drawn anew
// and still shows its own color.
TEST_F(ColorsModelTest, SwatchesStayRightBeyondTheCache)
{
  for (int value = 0; value < 1500; ++value)
    Model.AddColor(ColorRef(value * 4099), {});
  for (int row = 0; row < Model.rowCount(); ++row)
    Picture(Model.index(row, 0));
  for (const int row : {0, 1, 700, 1499}) {
    const QImage swatch = Picture(Model.index(row, 0));
    const ColorRef color = ColorRef(row * 4099);
    EXPECT_EQ(swatch.pixel(7, 7), qRgb(RedOf(color), GreenOf(color), BlueOf(color))) << row;
  }
}

TEST(FavoriteSwatch, MarginFrameAndField)
{
  const struct
  {
    int X, Y;
    QRgb Plain, Websafe;
  } pixels[] = {
      {0, 0, qRgb(255, 255, 255), qRgb(206, 211, 223)},
      {15, 15, qRgb(255, 255, 255), qRgb(206, 211, 223)},
      {1, 1, qRgb(0, 0, 0), qRgb(0, 0, 0)},
      {14, 14, qRgb(0, 0, 0), qRgb(0, 0, 0)},
      {14, 7, qRgb(0, 0, 0), qRgb(0, 0, 0)},
      {2, 2, qRgb(60, 125, 210), qRgb(60, 125, 210)},
      {13, 13, qRgb(60, 125, 210), qRgb(60, 125, 210)},
      {7, 1, qRgb(0, 0, 0), qRgb(0, 0, 0)},
  };
  const QImage plain = DrawFavoriteSwatch(0xFFD27D3C); // the top byte is ignored
  const QImage websafe = DrawFavoriteSwatch(0xD27D3C, true);
  ASSERT_EQ(plain.size(), QSize(16, 16));
  for (const auto& p : pixels) {
    EXPECT_EQ(plain.pixel(p.X, p.Y), p.Plain) << p.X << "," << p.Y;
    EXPECT_EQ(websafe.pixel(p.X, p.Y), p.Websafe) << p.X << "," << p.Y;
  }
}

TEST(HexColorName, RedGreenBlueInCapitals)
{
  EXPECT_EQ(HexColorName(0x0000FF), QStringLiteral("#FF0000"));
  EXPECT_EQ(HexColorName(0xD27D3C), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(HexColorName(0xFF0A0B0C), QStringLiteral("#0C0B0A"));
  EXPECT_EQ(HexColorName(0), QStringLiteral("#000000"));
}

class TemplatesModelTest : public ::testing::Test
{
protected:
  FavoriteTemplatesModel Model;
  QAbstractItemModelTester Tester{&Model, QAbstractItemModelTester::FailureReportingMode::Fatal};
  QSignalSpy ChangedSpy{&Model, &FavoritesModelBase::Changed};
};

TEST_F(TemplatesModelTest, AddTemplatePlacesByTheSelection)
{
  TemplateColors colors = DefaultTemplateColors;
  colors[HoverLink] = 0x123456;
  const QModelIndex first = Model.AddTemplate(colors, 3, {});
  const QModelIndex set = Model.CreateSet({});
  Model.AddTemplate(colors, 5, set);   // a set, collapsed: its last child
  Model.AddTemplate(colors, 2, first); // a template: just before it
  EXPECT_EQ(Outline(Model), QStringList({"new template@0", "new template@0", "New Set@0", "new template@1"}));
  const TWRec* record = Model.RecordAt(Model.index(0, 0, Model.index(2, 0)));
  EXPECT_EQ(record->Layout, 5);
  EXPECT_EQ(record->Colors, colors);
  EXPECT_EQ(Model.RecordAt(Model.index(2, 0))->Layout, TWRec::SetLayout);
  EXPECT_EQ(Model.RecordAt(Model.index(2, 0))->Colors, TemplateColors{});
  EXPECT_EQ(ChangedSpy.count(), 4);
}

TEST_F(TemplatesModelTest, MakeWebsafeConvertsTemplatesInsideOnly)
{
  TemplateColors colors{};
  colors.fill(0xD27D3C);
  const QModelIndex set = Model.CreateSet({});
  Model.AddTemplate(colors, 1, set);
  Model.SetExpanded(set, true);
  const QModelIndex nested = Model.CreateSet(set);
  Model.AddTemplate(colors, 6, nested);
  const QModelIndex outside = Model.AddTemplate(colors, 2, {});

  EXPECT_EQ(Model.MakeWebsafe(set), 2);
  TemplateColors websafe{};
  websafe.fill(WebsafeColor(0xD27D3C));
  EXPECT_EQ(Model.RecordAt(Model.index(0, 0, set))->Colors, websafe);
  EXPECT_EQ(Model.RecordAt(Model.index(0, 0, nested))->Colors, websafe);
  EXPECT_EQ(Model.RecordAt(outside)->Colors, colors);
  EXPECT_EQ(Model.RecordAt(nested)->Colors, TemplateColors{});
}

TEST_F(TemplatesModelTest, SetsShowAnotherPictureWhenSelected)
{
  const QModelIndex set = Model.CreateSet({});
  const QModelIndex page = Model.AddTemplate(DefaultTemplateColors, 1, {});
  EXPECT_NE(Picture(set), Picture(set, QIcon::Selected));
  EXPECT_EQ(Picture(set, QIcon::Selected), DrawTemplateSetImage(true).convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(Picture(page), DrawTemplateImage().convertToFormat(QImage::Format_ARGB32));
  const QImage before = Picture(set);
  Model.SetExpanded(set, true); // the templates tree does not follow the expanded state
  EXPECT_EQ(Picture(set), before);
}

TEST_F(TemplatesModelTest, MovesAndLoadsKeepTheModelConsistent)
{
  const QModelIndex set = Model.CreateSet({});
  for (int layout = 1; layout <= 6; ++layout)
    Model.AddTemplate(DefaultTemplateColors, layout, layout % 2 ? set : QModelIndex());
  EXPECT_TRUE(Model.MoveNode(Model.index(1, 0), set));
  EXPECT_FALSE(Model.MoveNode(set, Model.index(1, 0))); // before its next sibling: where it is
  EXPECT_TRUE(Model.MoveNode(set, Model.index(2, 0)));
  EXPECT_EQ(Model.index(1, 0).data().toString(), QStringLiteral("New Set"));
  FavoriteTemplateTree copy = Model.Nodes();
  Model.Clear();
  Model.ReplaceTree(copy);
  EXPECT_EQ(Model.Nodes(), copy);
  EXPECT_TRUE(Model.RemoveNode(Model.index(0, 0)));
}

} // namespace
