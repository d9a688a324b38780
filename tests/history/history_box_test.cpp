// The history box names the color of every entry in its tool tip.
#include "history/history_list.h"
#include "history/ui/history_box.h"

#include <gtest/gtest.h>

namespace {

TEST(HistoryBox, EveryEntryAndTheClosedBoxNameTheirColor)
{
  HistoryBox box(QStringLiteral("HisColorBox"));
  HistoryList list;
  const ColorRef steelblue = MakeColorRef(0x46, 0x82, 0xB4);
  const ColorRef nearSteelblue = MakeColorRef(0x4A, 0x80, 0xB0);
  const ColorRef aqua = MakeColorRef(0x00, 0xFF, 0xFF);

  // New entries one at a time, as the refresh adds them.
  for (const ColorRef color : {steelblue, nearSteelblue, aqua})
    box.ShowHistory(list, list.AddToHistory(color));
  ASSERT_EQ(box.count(), 3);
  const QString expected[] = {QStringLiteral("aqua, #00FFFF"), QStringLiteral("close to steelblue, #4A80B0"),
                              QStringLiteral("steelblue, #4682B4")};
  for (int position = 0; position < 3; ++position)
    EXPECT_EQ(box.itemData(position, Qt::ToolTipRole).toString(), expected[position]) << position;
  EXPECT_EQ(box.toolTip(), expected[0]);

  // Back to an older entry: the closed box now names that one.
  list.SelectPosition(2);
  box.ShowHistory(list);
  EXPECT_EQ(box.toolTip(), expected[2]);

  // A whole list shown at once (loading) names every entry too.
  HistoryList loaded;
  loaded.Append(MakeColorRef(0xFF, 0x00, 0x00));
  loaded.Append(MakeColorRef(0xFE, 0x00, 0x00));
  loaded.SelectPosition(1);
  box.ShowHistory(loaded);
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("red, #FF0000"));
  EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("close to red, #FE0000"));
  EXPECT_EQ(box.toolTip(), QStringLiteral("close to red, #FE0000"));
}

} // namespace
