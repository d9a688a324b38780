#include "history/history_list.h"

#include "color/color_text.h"

namespace {

constexpr ColorRef kRgbMask = 0xFFFFFF;

} // namespace

int HistoryList::Find(ColorRef color) const
{
  const ColorRef rgb = color & kRgbMask;
  for (int position = 0; position < Count(); ++position) {
    if ((Items.at(position).Color & kRgbMask) == rgb) {
      return position;
    }
  }
  return -1;
}

HistoryList::AddResult HistoryList::AddToHistory(ColorRef color)
{
  AddResult result;
  const int found = Find(color);
  if (found >= 0) {
    Selected = found;
    result.Position = found;
    return result;
  }
  if (Count() > MaxCountBeforeInsert) {
    Items.removeLast();
    result.RemovedLast = true;
  }
  Items.insert(0, HistoryEntry{HistoryCaption(color), color & kRgbMask});
  Selected = 0;
  result.Inserted = true;
  result.Position = 0;
  return result;
}

void HistoryList::Append(ColorRef color)
{
  // Stored colors keep only red, green and blue; a stray top byte from the settings is dropped.
  Items.append(HistoryEntry{HistoryCaption(color), color & kRgbMask});
}

void HistoryList::Clear()
{
  Items.clear();
  Selected = -1;
}

void HistoryList::SelectPosition(int position)
{
  Selected = position >= 0 && position < Count() ? position : -1;
}
