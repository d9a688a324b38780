#pragma once

#include "color/color_types.h"
#include "copyformat/copy_format_list.h"
#include "copyformat/copy_format_state.h"
#include "history/history_list.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

/// The state that several windows share, with its one owner: the main color, the color history, the
/// copy formats with the color armed for the next copy, and the color of the drag in progress (the open
/// project has an owner of its own, ProjectModel). Windows and views change it only through these
/// commands and follow it through the change signals; none of them keeps a copy that another window
/// reads.
class SessionModel : public QObject
{
  Q_OBJECT

public:
  static constexpr ColorRef DefaultMainColor = 0xD27D3C;

  explicit SessionModel(QObject* parent = nullptr);

  // The main color.
  RgbTriple MainColor() const { return Main; }
  ColorRef MainColorRef() const { return RgbToColorRef(Main); }
  /// Stores color (its top byte is ignored) and announces it: MainColorChanged runs every view's
  /// refresh, then the history takes the color (HistoryChanged). Runs also when the color is the same,
  /// so a view that the user left showing another value is put right.
  void SetMainColor(ColorRef color);

  // The color history: position 0 is the newest entry.
  const HistoryList& History() const { return HistoryEntries; }
  /// Replaces the whole list (loading at start); selects position 0 when the list is not empty.
  void ReplaceHistory(const HistoryList& list);
  /// Selects position (outside the list: no selection), then makes the selected entry's color the
  /// main color. A step past either end leaves no selection and the main color as it is.
  void SelectHistoryPosition(int position);
  void HistoryBack() { SelectHistoryPosition(HistoryEntries.BackPosition()); }
  void HistoryForward() { SelectHistoryPosition(HistoryEntries.ForwardPosition()); }
  void ClearHistory();

  // Copy formats and the armed copy.
  const CopyFormatList& Formats() const { return CopyFormats.Formats; }
  void SetFormats(const CopyFormatList& formats);
  /// Makes the next copy copy color instead of the main color; source tells which menu armed it. Returns
  /// the arming's number for TakeBackCopy.
  std::uint64_t ArmCopy(ColorRef color, CopySource source);
  /// Disarms, when arming is still the one in force (no copy and no other arming since).
  void TakeBackCopy(std::uint64_t arming);
  ColorRef PendingCopyColor() const { return CopyFormats.PendingCopyColor; }
  CopySource PendingCopySource() const { return CopyFormats.PendingCopySource; }
  /// The text that copying format index places on the clipboard, for the armed color or else the
  /// main color; disarms in every case. std::nullopt when nothing is to be copied.
  std::optional<QString> TakeCopyText(int index, QChar decimalSeparator);

  // The color drag in progress (every color drag of the program carries this color).
  ColorRef DragColor() const { return Drag; }
  void SetDragColor(ColorRef color) { Drag = color; }

signals:
  /// The main color was set; every view shows it. The history follows after this signal.
  void MainColorChanged(ColorRef color);
  /// The history list or its selection changed; added tells what an insertion did (Inserted false
  /// and Position -1 for any change that is not the refresh's insertion).
  void HistoryChanged(HistoryList::AddResult added);
  void FormatsChanged();

private:
  RgbTriple Main = ColorRefToRgb(DefaultMainColor);
  HistoryList HistoryEntries;
  CopyFormatState CopyFormats;
  ColorRef Drag = 0;
};
