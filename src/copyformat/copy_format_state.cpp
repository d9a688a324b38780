#include "copyformat/copy_format_state.h"

#include "copyformat/copy_format_renderer.h"

std::uint64_t ArmPendingCopy(CopyFormatState& state, ColorRef color, CopySource source)
{
  state.PendingCopyColor = color;
  state.PendingCopySource = source;
  return ++state.Armings;
}

void TakeBackPendingCopy(CopyFormatState& state, std::uint64_t arming)
{
  if (arming == state.Armings)
    state.PendingCopySource = CopySource::None;
}

RgbTriple TakeCopyColor(CopyFormatState& state, RgbTriple mainColor)
{
  const RgbTriple color =
      state.PendingCopySource != CopySource::None ? ColorRefToRgb(state.PendingCopyColor) : mainColor;
  state.PendingCopySource = CopySource::None;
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
