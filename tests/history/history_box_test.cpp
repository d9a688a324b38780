// The history box names the color of every entry in its tool tip.
#include "history/history_list.h"
#include "history/ui/history_box.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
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

TEST(HistoryBox, TabReachesItAndTheArrowsPickTheEntryAboveOrBelow)
{
  HistoryBox box(QStringLiteral("HisColorBox"));
  HistoryList list;
  for (const ColorRef color : {MakeColorRef(255, 0, 0), MakeColorRef(0, 255, 0), MakeColorRef(0, 0, 255)})
    box.ShowHistory(list, list.AddToHistory(color));
  EXPECT_TRUE(box.focusPolicy() & Qt::TabFocus);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.setFocus(Qt::TabFocusReason);

  // The box only reports the pick; the owner's list moves its selection and the box follows it.
  QSignalSpy picked(&box, &HistoryBox::PositionPicked);
  QObject::connect(&box, &HistoryBox::PositionPicked, &box, [&](int position) {
    list.SelectPosition(position);
    box.ShowHistory(list);
  });
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
  for (const auto& [key, position] : steps)
    QTest::keyClick(&box, key);
  ASSERT_EQ(picked.count(), 3);
  for (size_t step = 0; step < std::size(steps); ++step)
    EXPECT_EQ(picked.at(int(step)).at(0).toInt(), steps[step].second) << step;
  EXPECT_EQ(list.SelectedPosition(), 1);
}

TEST(HistoryBox, AReaderReadsTheBoxNamedAndEachEntryWithItsColor)
{
  HistoryBox box(QStringLiteral("HisColorBox"));
  HistoryList list;
  for (const ColorRef color : {MakeColorRef(0x46, 0x82, 0xB4), MakeColorRef(0, 0xFF, 0xFF)})
    box.ShowHistory(list, list.AddToHistory(color));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
  EXPECT_EQ(box.accessibleName(), QStringLiteral("History"));
  EXPECT_EQ(box.itemData(0, Qt::AccessibleTextRole).toString(),
            QStringLiteral("RGB 0:255:255, aqua, #00FFFF"));
  EXPECT_EQ(box.itemData(1, Qt::AccessibleTextRole).toString(),
            QStringLiteral("RGB 70:130:180, steelblue, #4682B4"));
}

} // namespace
