#include "session/session_model.h"

SessionModel::SessionModel(QObject* parent) : QObject(parent)
{
  CopyFormats.Formats = DefaultCopyFormats();
}

void SessionModel::SetMainColor(ColorRef color)
{
  Main = ColorRefToRgb(color);
  emit MainColorChanged(MainColorRef());
  // The history comes last, after every view shows the color.
  const HistoryList::AddResult added = HistoryEntries.AddToHistory(MainColorRef());
  emit HistoryChanged(added);
}

void SessionModel::ReplaceHistory(const HistoryList& list)
{
  HistoryEntries = list;
  HistoryEntries.SelectPosition(HistoryEntries.Count() > 0 ? 0 : -1);
  emit HistoryChanged({});
}

void SessionModel::SelectHistoryPosition(int position)
{
  HistoryEntries.SelectPosition(position);
  emit HistoryChanged({});
  const int selected = HistoryEntries.SelectedPosition();
  if (selected >= 0)
    SetMainColor(HistoryEntries.At(selected).Color);
}

void SessionModel::ClearHistory()
{
  HistoryEntries.Clear();
  emit HistoryChanged({});
}

void SessionModel::SetFormats(const CopyFormatList& formats)
{
  CopyFormats.Formats = formats;
  emit FormatsChanged();
}

std::uint64_t SessionModel::ArmCopy(ColorRef color, CopySource source)
{
  return ArmPendingCopy(CopyFormats, color, source);
}

void SessionModel::TakeBackCopy(std::uint64_t arming)
{
  TakeBackPendingCopy(CopyFormats, arming);
}

std::optional<QString> SessionModel::TakeCopyText(int index, QChar decimalSeparator)
{
  return FormattedCopyText(CopyFormats, index, Main, decimalSeparator);
}
