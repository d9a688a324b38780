#include "copyformat/copy_format_state.h"

#include "copyformat/copy_format_renderer.h"

void ArmPendingCopy(CopyFormatState& state, ColorRef color, int source)
{
  state.PendingCopyColor = color;
  state.PendingCopySource = source;
}

RgbTriple TakeCopyColor(CopyFormatState& state, RgbTriple mainColor)
{
  const RgbTriple color =
      state.PendingCopySource != NotArmed ? ColorRefToRgb(state.PendingCopyColor) : mainColor;
  state.PendingCopySource = NotArmed;
  return color;
}

std::optional<QString> FormattedCopyText(CopyFormatState& state, int index, RgbTriple mainColor,
                                         QChar decimalSeparator)
{
  const RgbTriple color = TakeCopyColor(state, mainColor);
  if (index < 0 || index >= state.Formats.FormatTexts.size()) {
    return std::nullopt;
  }
  QString text = RenderCopyFormat(state.Formats.FormatTexts.at(index), color, decimalSeparator);
  if (text.isEmpty()) {
    return std::nullopt;
  }
  return text;
}
