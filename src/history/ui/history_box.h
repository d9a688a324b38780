#pragma once

#include "history/history_list.h"

#include <QComboBox>

/// The history box of the main toolbar: shows a HistoryList, newest first, each entry as a swatch and
/// its caption "RGB r:g:b", with the color's name and hex value as its tool tip ("steelblue, #4682B4"); the
/// closed box's tool tip names the selected entry. It holds no list of its own: it shows what it is given and
/// reports the user's pick (PositionPicked); whoever owns the list decides what the pick does.
class HistoryBox : public QComboBox
{
  Q_OBJECT

public:
  explicit HistoryBox(const QString& name, QWidget* parent = nullptr);

  /// Follows list after a change; added tells what an insertion did, so the usual step (a new entry at
  /// the top) costs one item and not a rebuild.
  void ShowHistory(const HistoryList& list, HistoryList::AddResult added = {});

signals:
  /// The user chose the entry at position.
  void PositionPicked(int position);

private:
  void InsertItemFor(int position, const HistoryEntry& entry);
  bool ShowsEntries(const HistoryList& list) const;

  /// Set while the box follows the list, so the moves of its own selection are not taken as picks.
  bool Syncing = false;
};
