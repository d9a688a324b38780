#pragma once

#include "color/color_types.h"
#include "copyformat/copy_format_list.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

/// The menus that arm a color for the next copy, by the code each arms with. Only armed or not matters
/// to the copy; the code tells where the arming came from.
enum class CopySource : int
{
  None = 0,
  TemplateWindow = 10,
  FavoritesToolbar = 20,
  ColorContextMenu = 30,
  FavoritesContextMenu = 50,
  Wheel = 100,
};

/// The copy-format state the main window owns: the format lists and the color armed for the next copy.
struct CopyFormatState
{
  CopyFormatList Formats;
  ColorRef PendingCopyColor = 0;
  CopySource PendingCopySource = CopySource::None;
  /// How many armings there were, so that one arming can be taken back while it is still the one in
  /// force, and never a later one.
  std::uint64_t Armings = 0;
};

/// Makes the next copy-format command copy color instead of the main color (until that command runs).
/// Returns the arming's number (never 0), by which TakeBackPendingCopy knows it.
std::uint64_t ArmPendingCopy(CopyFormatState& state, ColorRef color, CopySource source);

/// Disarms when arming is still in force: no copy and no other arming came after it. Otherwise nothing
/// changes.
void TakeBackPendingCopy(CopyFormatState& state, std::uint64_t arming);

/// The color the next copy-format command copies: the armed color, or mainColor when nothing is armed.
/// Disarms.
RgbTriple TakeCopyColor(CopyFormatState& state, RgbTriple mainColor);

/// The text that copying format index places on the clipboard: chooses the color and disarms (also for
/// an invalid index), then renders the template. std::nullopt when the clipboard must stay as it is: an
/// index outside FormatTexts or an empty result.
std::optional<QString> FormattedCopyText(CopyFormatState& state, int index, RgbTriple mainColor,
                                         QChar decimalSeparator);
