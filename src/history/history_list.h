#pragma once

#include "color/color_types.h"

#include <QList>
#include <QString>

/// One entry of the color history: what the box shows and the color it stands for.
struct HistoryEntry
{
  QString Caption; ///< HistoryCaption of Color, "RGB 60:125:210"
  ColorRef Color = 0;
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

/// The list behind the history box: position 0 is the newest entry, the selection is one position or
/// none (-1). Holds no widget; the box shows Entries() and SelectedPosition() after each change.
///
/// Two entries are the same color exactly when their captions are equal; since a caption is made from
/// the red, green and blue of the color, colors are compared by those 24 bits (top byte ignored).
class HistoryList
{
public:
  /// An insertion first drops the last entry when more than this many are held: at most 26 after it.
  static constexpr int MaxCountBeforeInsert = 25;

  /// What AddToHistory did, so a view can follow without rebuilding itself.
  struct AddResult
  {
    bool Inserted = false;    ///< a new entry was put at position 0 (else an existing one was selected)
    bool RemovedLast = false; ///< the last entry was deleted before the insertion
    int Position = -1;        ///< the selected position afterwards
  };

  const QList<HistoryEntry>& Entries() const { return Items; }
  int Count() const { return static_cast<int>(Items.size()); }
  /// The entry at position (0..Count()-1).
  const HistoryEntry& At(int position) const { return Items.at(position); }
  /// -1 when nothing is selected.
  int SelectedPosition() const { return Selected; }

  /// The refresh's step: selects the entry of color when present (its position does not change);
  /// otherwise drops the last entry when more than 25 are held, inserts color at 0 and selects it.
  AddResult AddToHistory(ColorRef color);
  /// Appends an entry at the end without a limit and without changing the selection (loading).
  void Append(ColorRef color);
  /// Removes every entry and the selection.
  void Clear();
  /// Selects position; anything outside 0..Count()-1 leaves no selection.
  void SelectPosition(int position);

  /// The position Back selects: one step older; 0 from no selection; Count() (= none) at the oldest.
  int BackPosition() const { return Selected + 1; }
  /// The position Forward selects: one step newer; -1 (none) at the newest and from no selection.
  int ForwardPosition() const { return Selected < 0 ? -1 : Selected - 1; }
  /// tbBack is enabled exactly when the selected position plus one differs from the count.
  bool BackEnabled() const { return Selected + 1 != Count(); }
  /// tbNext is enabled exactly when the selected position is not 0 (so also with no selection).
  bool ForwardEnabled() const { return Selected != 0; }

  /// The position of the entry of color, or -1.
  int Find(ColorRef color) const;

private:
  QList<HistoryEntry> Items;
  int Selected = -1;
};
