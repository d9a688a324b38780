#pragma once

#include "history/history_list.h"

#include <QComboBox>

/// The history box of the main toolbar: shows a HistoryList, newest first, each entry as a swatch and
/// its caption "RGB r:g:b". The list is the truth; the box follows every change made through it and
/// tells the list when the user picks an entry.
class HistoryBox : public QComboBox
{
  Q_OBJECT

public:
  explicit HistoryBox(const QString& name, QWidget* parent = nullptr);

  const HistoryList& List() const { return Entries; }
  /// For loading the stored history: change the list, then call ShowList.
  HistoryList& EditableList() { return Entries; }
  /// Rebuilds the box from the list, selection included.
  void ShowList();

  int EntryCount() const { return Entries.Count(); }
  ColorRef EntryColor(int position) const { return Entries.At(position).Color; }
  const QString& EntryCaption(int position) const { return Entries.At(position).Caption; }
  /// -1 when nothing is selected.
  int SelectedPosition() const { return Entries.SelectedPosition(); }
  /// Anything outside 0..count-1 leaves the box without a selection.
  void SelectPosition(int position);

  /// The refresh's step: selects the color's entry, or inserts it at the top (see HistoryList).
  void AddToHistory(ColorRef color);
  void ClearEntries();

private:
  void InsertItemFor(int position, const HistoryEntry& entry);

  HistoryList Entries;
  /// Set while the box follows the list, so the moves of its own selection are not taken as picks.
  bool Syncing = false;
};
