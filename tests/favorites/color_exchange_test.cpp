// Colors between programs and the favorite colors tree: drops of the standard color type (as Qt hands it
// over, and as raw bytes) become entries like an internal drop, and a drag of an entry carries the
// color in the form other programs read.
#include "color/color_mime.h"
#include "favpanel/favorites_panel_fixture.h"

#include <QColor>

namespace {

using ColorExchangeTest = FavoritesPanelTest;

TEST_F(ColorExchangeTest, StandardColorDataFromAnotherProgramBecomesANewEntry)
{
  FavoritesTreeView& tree = *Panel->ColorTree();
  const QModelIndex set = AddColorNode(Set(QStringLiteral("Web")));
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), MakeColorRef(1, 1, 1)));
  Project.SetChanged(false);

  QMimeData asColor;
  asColor.setColorData(QColor(0x3C, 0x7D, 0xD2));
  ASSERT_TRUE(DragAndDrop(tree.viewport(), RowPoint(tree, set), asColor, Qt::CopyAction));
  EXPECT_TRUE(Project.Changed());
  EXPECT_EQ(Session.DragColor(), MakeColorRef(0x3C, 0x7D, 0xD2));

  QMimeData asBytes;
  asBytes.setData(QStringLiteral("application/x-color"), ColorMimeBytes(MakeColorRef(0xFF, 0x80, 0)));
  ASSERT_TRUE(DragAndDrop(tree.viewport(), RowPoint(tree, entry), asBytes, Qt::CopyAction));

  QMimeData asText;
  asText.setText(QStringLiteral("rgb(0, 128, 0)"));
  ASSERT_TRUE(DragAndDrop(tree.viewport(), BelowRows(tree), asText, Qt::CopyAction));

  // Placed by the rules of an internal drop: into the set, before the entry, at the end.
  EXPECT_EQ(Outline(Colors), QStringLiteral("Web[#3C7DD2] #FF8000 Sky #008000"));
  EXPECT_EQ(Colors.RecordAt(Colors.index(1, 0))->Color, MakeColorRef(0xFF, 0x80, 0));
  EXPECT_EQ(tree.SelectedIndex(), Colors.index(3, 0));

  QMimeData noColor;
  noColor.setText(QStringLiteral("just words"));
  EXPECT_FALSE(DragAndDrop(tree.viewport(), BelowRows(tree), noColor, Qt::CopyAction));
  EXPECT_EQ(Colors.rowCount(), 4);
}

TEST_F(ColorExchangeTest, ADraggedEntryCarriesItsColorForOtherPrograms)
{
  FavoritesTreeView& tree = *Panel->ColorTree();
  const QModelIndex entry = AddColorNode(Entry(QStringLiteral("Sky"), MakeColorRef(0x3C, 0x7D, 0xD2)));
  SelectByClick(tree, entry);
  const std::unique_ptr<QMimeData> mimeData(tree.CreateDragData());
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(mimeData->data(QStringLiteral("application/x-color")),
            ColorMimeBytes(MakeColorRef(0x3C, 0x7D, 0xD2)));
  EXPECT_EQ(qvariant_cast<QColor>(mimeData->colorData()), QColor(0x3C, 0x7D, 0xD2));
  EXPECT_EQ(mimeData->text(), QStringLiteral("#3C7DD2"));
  // Still a move inside the tree, not a new entry.
  EXPECT_TRUE(tree.IsOwnNodeDrag(mimeData.get()));
}

} // namespace
