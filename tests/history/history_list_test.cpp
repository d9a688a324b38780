#include "history/history_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

ColorRef Grey(int level)
{
  return MakeColorRef(level, level, level);
}

std::vector<ColorRef> Colors(const HistoryList& list)
{
  std::vector<ColorRef> colors;
  for (const HistoryEntry& entry : list.Entries()) {
    colors.push_back(entry.Color);
  }
  return colors;
}

TEST(HistoryList, FirstColorBecomesTheOnlySelectedEntry)
{
  HistoryList list;
  const HistoryList::AddResult result = list.AddToHistory(0xD27D3C);
  EXPECT_TRUE(result.Inserted);
  EXPECT_FALSE(result.RemovedLast);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(0).Caption.toStdString(), "RGB 60:125:210");
  EXPECT_EQ(list.At(0).Color, 0xD27D3Cu);
  EXPECT_EQ(list.SelectedPosition(), 0);
}

TEST(HistoryList, KnownColorIsSelectedWithoutReordering)
{
  HistoryList list;
  for (int level = 1; level <= 5; ++level) {
    list.AddToHistory(Grey(level));
  }
  const std::vector<ColorRef> before = Colors(list);
  const HistoryList::AddResult result = list.AddToHistory(Grey(2));
  EXPECT_FALSE(result.Inserted);
  EXPECT_EQ(result.Position, 3);
  EXPECT_EQ(list.SelectedPosition(), 3);
  EXPECT_EQ(Colors(list), before);
  // A top byte does not make another color.
  EXPECT_FALSE(list.AddToHistory(Grey(2) | 0x5A000000).Inserted);
}

TEST(HistoryList, HoldsAtMost26AfterInsertions)
{
  HistoryList list;
  for (int level = 0; level < 26; ++level) {
    EXPECT_FALSE(list.AddToHistory(Grey(level)).RemovedLast);
  }
  ASSERT_EQ(list.Count(), 26);
  const HistoryList::AddResult result = list.AddToHistory(Grey(100));
  EXPECT_TRUE(result.RemovedLast);
  ASSERT_EQ(list.Count(), 26);
  EXPECT_EQ(list.At(0).Color, Grey(100));
  EXPECT_EQ(list.At(25).Color, Grey(1)); // the oldest, grey 0, is gone
  EXPECT_EQ(list.Find(Grey(0)), -1);
}

TEST(HistoryList, LoadedLongListLosesOneEntryPerNewColor)
{
  HistoryList list;
  for (int level = 0; level < 40; ++level) {
    list.Append(Grey(level));
  }
  list.SelectPosition(0);
  list.AddToHistory(Grey(200));
  ASSERT_EQ(list.Count(), 40);
  EXPECT_EQ(list.At(0).Color, Grey(200));
  EXPECT_EQ(list.At(39).Color, Grey(38));
}

TEST(HistoryList, BackAndForwardAtTheEnds)
{
  HistoryList list;
  for (int level = 0; level < 5; ++level) {
    list.AddToHistory(Grey(level)); // position 0 is grey 4, position 4 grey 0
  }
  struct Step
  {
    int Selected;        // selection before the step
    bool Back;           // true: Back, false: Forward
    int Expected;        // selection after it
    bool BackEnabled;    // tbBack afterwards
    bool ForwardEnabled; // tbNext afterwards
  };
  const Step steps[] = {
      {0, true, 1, true, true},   {3, true, 4, false, true},   // older, then the oldest
      {4, true, -1, true, true},  {-1, true, 0, true, false},  // past the oldest: none; from none: newest
      {0, false, -1, true, true}, {-1, false, -1, true, true}, // past the newest: none; stays none
      {2, false, 1, true, true},
  };
  for (const Step& step : steps) {
    list.SelectPosition(step.Selected);
    list.SelectPosition(step.Back ? list.BackPosition() : list.ForwardPosition());
    EXPECT_EQ(list.SelectedPosition(), step.Expected) << step.Selected << (step.Back ? " back" : " forward");
    EXPECT_EQ(list.BackEnabled(), step.BackEnabled) << step.Selected;
    EXPECT_EQ(list.ForwardEnabled(), step.ForwardEnabled) << step.Selected;
  }
}

TEST(HistoryList, EnabledStatesOfAnEmptyList)
{
  HistoryList list;
  EXPECT_FALSE(list.BackEnabled()); // -1 + 1 == 0 entries
  EXPECT_TRUE(list.ForwardEnabled());
  list.SelectPosition(0); // outside 0..-1: no selection
  EXPECT_EQ(list.SelectedPosition(), -1);
}

TEST(HistoryList, GoingBackThenNewColorKeepsNewerEntries)
{
  HistoryList list;
  for (int level = 0; level < 8; ++level) {
    list.AddToHistory(Grey(level));
  }
  list.SelectPosition(3);
  const ColorRef picked = list.At(3).Color;
  list.AddToHistory(picked); // the refresh after picking finds the same entry
  EXPECT_EQ(list.SelectedPosition(), 3);
  EXPECT_TRUE(list.ForwardEnabled());
  EXPECT_TRUE(list.BackEnabled());
  list.AddToHistory(Grey(99));
  ASSERT_EQ(list.Count(), 9);
  EXPECT_EQ(list.At(0).Color, Grey(99));
  EXPECT_EQ(list.At(1).Color, Grey(7));
  EXPECT_EQ(list.At(4).Color, picked);
}

TEST(HistoryList, ClearThenAnyColorLeavesOneEntry)
{
  HistoryList list;
  for (int level = 0; level < 8; ++level) {
    list.AddToHistory(Grey(level));
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedPosition(), -1);
  list.AddToHistory(Grey(3));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.SelectedPosition(), 0);
}

} // namespace
