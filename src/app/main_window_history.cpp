// The history box's selection, Back, Forward and Clear History.
#include "app/main_window.h"
#include "history/ui/history_box.h"

#include <QAction>

void TGetcol::SelectHistoryEntry()
{
  const HistoryList& list = HisColorBox->List();
  tbNext->setEnabled(list.ForwardEnabled());
  tbBack->setEnabled(list.BackEnabled());
  if (Refreshing)
    return;
  const int selected = list.SelectedPosition();
  if (selected < 0)
    return;
  SetMainColor(list.At(selected).Color);
}

void TGetcol::HistoryBack()
{
  SelectHistoryPosition(HisColorBox->List().BackPosition());
}

void TGetcol::HistoryForward()
{
  SelectHistoryPosition(HisColorBox->List().ForwardPosition());
}

// The handler runs exactly once per step, whether or not the box's selection really moved.
void TGetcol::SelectHistoryPosition(int position)
{
  {
    const QSignalBlocker blocker(HisColorBox);
    HisColorBox->SelectPosition(position);
  }
  SelectHistoryEntry();
}

void TGetcol::ClearHistory()
{
  HisColorBox->ClearEntries();
}
