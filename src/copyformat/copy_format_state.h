#pragma once

#include "color/color_types.h"
#include "copyformat/copy_format_list.h"

#include <QChar>
#include <QString>
#include <optional>

/// Codes of the menus that arm a color for the next copy. Only zero (not armed) against non-zero
/// matters to the copy; the codes tell where the arming came from.
enum PendingCopySourceCode : int
{
  NotArmed = 0,
  TemplateWindowCopySource = 10,
  FavoritesToolbarCopySource = 20,
  ColorContextMenuCopySource = 30,
  FavoritesContextMenuCopySource = 50,
  WheelCopySource = 100,
};

/// The copy-format state the main window owns: the format lists and the color armed for the next copy.
struct CopyFormatState
{
  CopyFormatList Formats;
  ColorRef PendingCopyColor = 0;
  int PendingCopySource = NotArmed;
};

/// Makes the next copy-format command copy color instead of the main color (until that command runs).
void ArmPendingCopy(CopyFormatState& state, ColorRef color, int source);

/// The color the next copy-format command copies: the armed color, or mainColor when nothing is armed.
/// Disarms.
RgbTriple TakeCopyColor(CopyFormatState& state, RgbTriple mainColor);

/// The text that copying format index places on the clipboard: chooses the color and disarms (also for
/// an invalid index), then renders the template. std::nullopt when the clipboard must stay as it is: an
/// index outside FormatTexts or an empty result.
std::optional<QString> FormattedCopyText(CopyFormatState& state, int index, RgbTriple mainColor,
                                         QChar decimalSeparator);
